/*
 * Counts collected treasures against the level's goal, which is read once at construction.
 * Reaching the goal turns the counter into a lasting time bonus sign.
 */
#include "game/modules/game/ui/hud/component/TopPanelGems.h"

#include "game/model/LevelProxy.h"
#include "game/model/Localize.h"
#include "game/modules/game/component/Player.h"
#include "game/sound/Sound.h"
#include "game/view/ui/ButtonFlash.h"
#include "game/view/ui/Widgets.h"

#include <fmt/format.h>

namespace game {

namespace {

/// The index of the level that explains the time bonus.
constexpr int TEACHING_LEVEL = 1;

}  // namespace

TopPanelGems::TopPanelGems()
    : TopPanel("toppanel_gems"),
      _goal(LevelProxy::instance()->treasuresGoal()),
      _label(ui::label("")),
      _flash(make<ButtonFlash>(this)) {
    ui::align(*_label, ui::HAlign::FACTOR, ui::VAlign::CENTER);
    _label->setXPosFactor(0.4);
    _label->setMarginBottom(toInt(0.05 * height()));
    addChild(_label);
    // The count starts at 0 of the goal without waiting for a notification.
    show(0);
    _subscriptions.add(Notification::TREASURE_COLLECTED,
                       {this, &TopPanelGems::onTreasureCollected});
}

void TopPanelGems::dispose() {
    _flash->dispose();
    TopPanel::dispose();
}

void TopPanelGems::onTreasureCollected(int collected) {
    // Exactly the goal sets off the bonus: with a goal of 10, 9 shows "9/10" and 10 announces it.
    collected == _goal ? announceTimeBonus() : show(collected);
}

void TopPanelGems::show(int collected) {
    _label->setText(fmt::format("{}/{}", collected, _goal));
}

void TopPanelGems::announceTimeBonus() {
    Sound::play(Sound::RECEIVE_STAR);
    _label->setFontSize(45);
    _label->setXPosFactor(0.31);
    _label->setText(Localize::apply("time_bonus"));
    // Ends the counting, or the next treasure would write a number over the bonus text.
    _subscriptions.clear();
    _flash->show(false, 0, 6);
    if (LevelProxy::instance()->index == TEACHING_LEVEL)
        Player::instance()->showHelpText("time_bonus_activated", 4);
}

}  // namespace game
