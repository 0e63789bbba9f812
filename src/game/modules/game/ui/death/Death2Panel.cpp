/*
 * Offers a player without lives a purchase, an invitation or the wait for the next refill, and
 * goes to the map once a life is there. Taps, life notifications and the refill timer owned by
 * PlayerInfoProxy all end in leave(). A refill that completes while a dialog is open is only
 * remembered in _refilled, and onDialogClosed() acts on it. dispose() must unhook the timer
 * listeners itself, since they are not in _subscriptions.
 */
#include "game/modules/game/ui/death/Death2Panel.h"

#include "game/controller/TellAFriendCommand.h"
#include "game/model/GameDataProxy.h"
#include "game/model/Localize.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/model/Utf8.h"
#include "game/modules/ModuleManager.h"
#include "game/modules/map/ui/BuyPlayerPanel.h"
#include "game/view/canvas/CanvasMediator.h"
#include "game/view/ui/AlertPanel.h"
#include "ostrelui3d/Ostrel2DUI.h"

#include <fmt/format.h>

namespace game {

namespace {

// False as well when no module is current.
bool isShowing(std::string_view moduleName) {
    const IModule* module = ModuleManager::instance()->currentModule();
    return module && module->name() == moduleName;
}

framework::CountdownTimer& refillTimer() {
    return *PlayerInfoProxy::instance()->refillTimer();
}

// The number goes in before the upper-casing, because "#COUNT#" would no longer match the mark.
// Only the first mark is replaced, and a text without one passes through unchanged.
std::string invitationText() {
    constexpr std::string_view mark = "#count#";
    std::string text = Localize::apply("info_invite");
    if (const std::size_t at = text.find(mark); at != std::string::npos) {
        text.replace(at, mark.size(),
                     std::to_string(GameDataProxy::instance()->tellAFriendLifesBonus()));
    }
    return utf8::toUpper(text);
}

}  // namespace

Death2Panel::Death2Panel(int reason) : DeathPanel(reason, {0.1, 0.05, 0.8, 0.85}) {
    _content->addChild(makeBuyButton());
    _content->addChild(makeButtons());

    if (isShowing(ModuleName::GAME)) CanvasMediator::instance()->showStill();
    ostrelui3d::Ostrel2DUI::updateAtlas();
    _subscriptions.add(Notification::LIFES_UPDATED, {this, &Death2Panel::leave});
    _subscriptions.add(Notification::LIFE_REFILL, {this, &Death2Panel::onLifeRefill});
    refillTimer().onTimer.add({this, &Death2Panel::showCountdown});
    refillTimer().onComplete.add({this, &Death2Panel::onRefillComplete});
}

void Death2Panel::dispose() {
    if (_disposed) return;
    // Keeps the panel alive to the end of this method, as onClose is still used after the base
    // class has let go of everything.
    const Ref<Death2Panel> self = this;
    refillTimer().onTimer.removeAllOf(this);
    refillTimer().onComplete.removeAllOf(this);
    DeathPanel::dispose();
    // Listeners hear this after the teardown. The _disposed check above keeps a second dispose()
    // from triggering it again.
    onClose.trigger();
    onClose.dispose();
}

Ref<ui::Element> Death2Panel::makeBuyButton() {
    _buyButton = make<HudButton>("button_buy_life");
    _buyButton->onTap.add({this, &Death2Panel::buyLife});

    const auto plus = ui::picture("buy_plus");
    ui::align(*plus, ui::HAlign::RIGHT, ui::VAlign::TOP);
    _buyButton->addChild(plus);

    _buyText = ui::label(ui::caps("get_lifes"), 50);
    ui::centreAt(*_buyText, 0.71);
    _buyButton->addChild(_buyText);
    return _buyButton;
}

Ref<ui::Element> Death2Panel::makeButtons() {
    Ref<ui::Button> inviteButton;
    // Once friends have been invited, inviteButton stays null and is handed to the row like that.
    if (!PlayerInfoProxy::instance()->progression().friendsInvited) {
        inviteButton = ui::button("invite");
        inviteButton->onTap.add({this, &Death2Panel::invite});
    }
    _waitButton = ui::button("game_map");
    _waitButton->onTap.once({this, &Death2Panel::leave});
    return ui::row({inviteButton, _waitButton}, 1.1);
}

void Death2Panel::onInit() {
    DeathPanel::onInit();
    // Fills in the remaining time at once instead of waiting for the timer's next tick.
    showCountdown();
}

void Death2Panel::showCountdown() {
    _waitButton->label()->setText(
        fmt::format("{} ({})", ui::caps("wait"), refillTimer().timeString()));
}

void Death2Panel::onRefillComplete() {
    // Leaving from under a dialog would strand that on the next screen.
    _refilled = true;
    if (!_dialogOpen) leave();
}

void Death2Panel::onLifeRefill() {
    const PlayerProgressionVO& progression = PlayerInfoProxy::instance()->progression();
    // Only a full set of lives closes the shop: 4 lives in 5 slots leave the button usable, 5 in 5
    // disable it.
    if (progression.lifes != progression.slots) return;
    _buyText->setText(ui::caps("lifes_full"));
    _buyButton->setTouchable(false);
}

void Death2Panel::leave() {
    // On the map the panel only has to slide away and dispose itself. From elsewhere the module
    // changes, and the MODULE_DEACTIVATED subscription of DeathPanel disposes it.
    if (isShowing(ModuleName::MAP)) return slideOut({this, &Death2Panel::dispose});
    leaveFor(ModuleName::MAP);
}

void Death2Panel::buyLife() {
    openDialog(*make<BuyPlayerPanel>());
}

void Death2Panel::invite() {
    const auto alert =
        make<AlertPanel>(ui::caps("invite"), invitationText(), ui::caps("ok"), ui::caps("cancel"));
    alert->onResult.once([](bool accepted) {
        if (accepted) framework::Core::getInstance()->executeCommand<TellAFriendCommand>();
    });
    openDialog(*alert);
}

// The panel stays untouchable until the dialog's onCancel, the one signal that leads to
// onDialogClosed().
void Death2Panel::openDialog(BasePanel& dialog) {
    _dialogOpen = true;
    setTouchable(false);
    dialog.onCancel.once({this, &Death2Panel::onDialogClosed});
    dialog.open();
}

void Death2Panel::onDialogClosed() {
    _dialogOpen = false;
    // Makes up for a refill that came during the dialog. It goes before the next line, so that a
    // panel that has begun to leave is not made touchable again.
    if (_refilled) leave();
    setTouchable(!isLeaving());
}

}  // namespace game
