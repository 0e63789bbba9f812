/*
 * Turns the rest time of the game module's timer into points on each onTimer signal, and once on
 * construction so that the label is filled before the first signal.
 */
#include "game/modules/game/ui/hud/component/TopPanelTimeBonus.h"

#include "framework/utils/CountdownTimer.h"
#include "framework/utils/NumberUtilities.h"
#include "game/model/GameDataProxy.h"
#include "game/modules/game/GameModule.h"

namespace game {

TopPanelTimeBonus::TopPanelTimeBonus()
    : TopPanel("toppanel_time_bonus"),
      _timer(GameModule::instance()->timer()),
      _pointsPerSecond(GameDataProxy::instance()->bonusPointsPerSecond()),
      _label(addLabel()) {
    _timer->onTimer.add({this, &TopPanelTimeBonus::show});
    show();
}

void TopPanelTimeBonus::dispose() {
    _timer->onTimer.removeAllOf(this);
    TopPanel::dispose();
}

void TopPanelTimeBonus::show() {
    // Dividing before toInt and multiplying afterwards keeps the display on multiples of 100: 40
    // seconds at 30 points are 1200, thus 12 hundreds.
    const int hundreds = toInt(_timer->restTime() * _pointsPerSecond / 100);
    _label->setText(framework::NumberUtilities::format(hundreds * 100));
}

}  // namespace game
