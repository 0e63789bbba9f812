/*
 * Chooses between a life and a slot from the player's current counts and passes the matching name
 * and price to the gold offer. The choice and the price are taken once, at construction, so the
 * order sent later matches what was on show. The refill timer rests from construction to disposal,
 * and both life notifications lead to the same check, which closes the panel when the lives are
 * full.
 */
#include "game/modules/map/ui/BuyPlayerPanel.h"

#include "framework/utils/NumberUtilities.h"
#include "game/controller/BuyLifeCommand.h"
#include "game/model/GameDataProxy.h"
#include "game/model/Localize.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/model/Utf8.h"

namespace game {
namespace {

// Lives above the slots count as full too.
bool lifesAreFull() {
    const PlayerProgressionVO& progression = PlayerInfoProxy::instance()->progression();
    return progression.lifes >= progression.slots;
}

std::string_view modeNow() {
    return lifesAreFull() ? BuyPlayerPanel::BUY_SLOT : BuyPlayerPanel::BUY_LIFE;
}

int priceNow() {
    const GameDataProxy& data = *GameDataProxy::instance();
    return lifesAreFull() ? data.getNextSlotGoldPrice() : data.getLifeGoldPrice();
}

// Only the first mark is replaced, and a text without one stays as it is.
std::string lackOf(double gold) {
    constexpr std::string_view mark = "#value#";
    std::string text = Localize::apply("gold_lack");
    if (const std::size_t at = text.find(mark); at != std::string::npos) {
        text.replace(at, mark.size(), framework::NumberUtilities::format(gold));
    }
    return utf8::toUpper(text);
}

}  // namespace

BuyPlayerPanel::BuyPlayerPanel()
    : GoldOfferPanel("BuyPlayerPanel", modeNow(), priceNow()), _mode(modeNow()) {
    if (missingGold() > 0) warn(ui::caps("not_enough_gold") + "\n" + lackOf(missingGold()));
    PlayerInfoProxy::instance()->refillTimer()->pause();
    _subscriptions.add(Notification::LIFES_UPDATED, {this, &BuyPlayerPanel::closeWhenFull});
    // Time spent in the background still refills, and a life beyond the slots would be lost.
    _subscriptions.add(Notification::LIFE_REFILL, {this, &BuyPlayerPanel::closeWhenFull});
}

void BuyPlayerPanel::dispose() {
    // A second call must not resume the timer again.
    if (_disposed) return;
    PlayerInfoProxy::instance()->refillTimer()->resume();
    GoldOfferPanel::dispose();
}

void BuyPlayerPanel::buy() {
    const auto type = _mode == BUY_SLOT ? LifeOrder::Type::SLOT : LifeOrder::Type::LIFE;
    framework::Core::getInstance()->executeCommand<BuyLifeCommand>({type, _price});
}

void BuyPlayerPanel::closeWhenFull() {
    if (lifesAreFull()) close();
}

}  // namespace game
