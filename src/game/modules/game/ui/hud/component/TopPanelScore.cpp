/*
 * Rewrites its label with the formatted score whenever SCORE_UPDATE arrives, while STEAL_SCORE
 * switches a blinker on that same label on and off.
 */
#include "game/modules/game/ui/hud/component/TopPanelScore.h"

#include "framework/utils/NumberUtilities.h"
#include "game/view/ui/Blinker.h"

namespace game {

TopPanelScore::TopPanelScore()
    : TopPanel("toppanel_score"), _label(addLabel()), _blinker(make<Blinker>(_label)) {
    _subscriptions.add(Notification::SCORE_UPDATE, {this, &TopPanelScore::show});
    _subscriptions.add(Notification::STEAL_SCORE, {this, &TopPanelScore::onStealScore});
}

void TopPanelScore::dispose() {
    // The blinker goes first, while the label it works on still belongs to an undisposed panel.
    _blinker->dispose();
    TopPanel::dispose();
}

void TopPanelScore::show(int score) {
    _label->setText(framework::NumberUtilities::format(score));
}

void TopPanelScore::onStealScore(bool stealing) {
    stealing ? _blinker->start() : _blinker->stop();
}

}  // namespace game
