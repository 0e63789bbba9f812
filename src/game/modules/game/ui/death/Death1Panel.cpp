/*
 * Fills the death panel with the count of lives and two buttons, both leaving for the map. The
 * count is written once while building and again on each LIFE_REFILL, so it stays right while the
 * panel is open.
 */
#include "game/modules/game/ui/death/Death1Panel.h"

#include "game/model/LevelProxy.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/view/canvas/CanvasMediator.h"
#include "ostrelui3d/Ostrel2DUI.h"

#include <fmt/format.h>

namespace game {

Death1Panel::Death1Panel(int reason)
    : DeathPanel(reason, {0.13, 0.11, 0.74, 0.77}), _lifesText(ui::label("", 75)) {
    const auto lifes = ui::picture("lifes");
    ui::centreAt(*_lifesText, 0.65);
    lifes->addChild(_lifesText);
    showLifes();
    _content->addChild(lifes);

    const auto replay = ui::button("replay");
    // Hands the level to the map along with the request; the other button sends none. The level is
    // looked up at the tap, not when the panel is built.
    replay->onTap.once({this, [this] { leaveFor({ModuleName::MAP, LevelProxy::instance()}); }});
    const auto toMap = ui::button("game_map");
    toMap->onTap.once({this, [this] { leaveFor(ModuleName::MAP); }});
    _content->addChild(ui::row({replay, toMap}, 1.1));

    CanvasMediator::instance()->showStill();
    ostrelui3d::Ostrel2DUI::updateAtlas();
    _subscriptions.add(Notification::LIFE_REFILL, {this, &Death1Panel::showLifes});
}

void Death1Panel::dispose() {
    // Once `_disposed` is set, a further call skips the atlas update too.
    if (_disposed) return;
    DeathPanel::dispose();
    ostrelui3d::Ostrel2DUI::updateAtlas();
}

void Death1Panel::showLifes() {
    const PlayerProgressionVO& progression = PlayerInfoProxy::instance()->progression();
    _lifesText->setText(fmt::format("{}/{}", progression.lifes, progression.slots));
}

}  // namespace game
