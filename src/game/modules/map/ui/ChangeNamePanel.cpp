/*
 * Takes a name from a native text field, has it confirmed in an alert, and sends it to the
 * backend. The local player changes only after an answer that is ok, and any answer closes the
 * panel. The panel cannot be touched while the alert is open.
 */
#include "game/modules/map/ui/ChangeNamePanel.h"

#include "game/Globals.h"
#include "game/model/FlurryProxy.h"
#include "game/model/Localize.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/model/backend/Backend.h"
#include "game/view/ui/AlertPanel.h"
#include "ostrelui3d/Ostrel2DUI.h"
#include "ostrelui3d/element/NativeText.h"

namespace game {
namespace {

// The field accepts at most 24 characters from the restricted set, so a name is limited while it
// is typed and not when it is sent.
Ref<ostrelui3d::NativeText> makeNameField() {
    auto field = make<ostrelui3d::NativeText>(MainTextStyle::instance());
    field->setFont("Chalkboard SE");
    field->setFontSize(80);
    field->setWidthRelative(0.7);
    field->setMaxChars(24);
    field->setRestrict("a-z A-Z0-9_-");
    field->setPlaceHolderTextColor(MainTextStyle::instance()->fontColor());
    field->setPlaceHolderText(Localize::apply("enter_name"));
    ui::addPlate(*field, Styles::BACKDROP_COLOR, 0.25);
    return field;
}

// The flag and the name are both set before save(), so they are stored together. The notification
// comes last, so its listeners find the new name.
void keepName(const std::string& name) {
    PlayerInfoProxy& player = *PlayerInfoProxy::instance();
    player.progression().nameChanged = true;
    player.setPlayerName(name);
    player.save();
    framework::Core::getInstance()->sendNotification(Notification::PLAYER_NAME_UPDATED);
    FlurryProxy::instance()->logEvent("changePlayerName");
}

}  // namespace

ChangeNamePanel::ChangeNamePanel()
    : BasePanel("big_panel", "changeName"),
      _info(ui::paragraph(74, Styles::HIGHLIGHT_COLOR)),
      _name(makeNameField()) {
    _title->setText(Localize::apply("title_change_name"));
    const auto ok = ui::button("ok");
    ok->onTap.add({this, &ChangeNamePanel::askToConfirm});

    ui::setArea(*_content, {0.1, 0.12, 0.8, 0.8});
    _content->addChild(_info);
    _content->addChild(_name);
    _content->addChild(ok);
    ostrelui3d::Ostrel2DUI::updateAtlas();
}

void ChangeNamePanel::onInit() {
    BasePanel::onInit();
    _info->setText(Localize::apply("info_change_name"));
    _content->validate();
}

void ChangeNamePanel::askToConfirm() {
    const auto alert =
        make<AlertPanel>(Localize::apply("attention"), Localize::apply("are_you_sure"),
                         Localize::apply("yep"), Localize::apply("nope"));
    alert->onResult.once({this, &ChangeNamePanel::onConfirmed});
    // Touch comes back after a cancel, but not when the panel is already on its way out.
    alert->onCancel.once({this, [this] { setTouchable(!isLeaving()); }});
    setTouchable(false);
    alert->open();
}

void ChangeNamePanel::onConfirmed(bool confirmed) {
    // A refusal sends nothing. Otherwise the reply handler holds its own copy of the name, so the
    // one kept is the one that was sent, whatever the field contains by then.
    if (!confirmed) return;
    // The request keeps the panel alive, so an answer counts even after it has been closed.
    const auto onReply = [this, name = _name->text()](const Reply<NoPayload>& reply) {
        if (reply.ok()) keepName(name);
        close();
    };
    Backend::instance()->changeName(Globals::deviceUID(), _name->text(), {this, onReply});
}

}  // namespace game
