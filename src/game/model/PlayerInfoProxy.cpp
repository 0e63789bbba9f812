#include "game/model/PlayerInfoProxy.h"

#include "game/Globals.h"
#include "game/Notification.h"
#include "game/controller/ApplySoundSettingsCommand.h"
#include "game/model/DuvantaPayment.h"
#include "game/model/FlurryProxy.h"
#include "game/model/GameDataProxy.h"
#include "game/model/JsonView.h"
#include "game/model/LocalStorageProxy.h"
#include "game/model/backend/Backend.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/System.h"
#include "platform/services/Store.h"
#include "platform/tween/Tween.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

constexpr double NO_REFILL = PlayerProgressionVO::NO_REFILL;
constexpr std::string_view NAME_OF_SAVE = LocalStorageProxy::TYPE_PLAYER_STATS;
/// A countdown cannot be restarted from inside its own completion.
constexpr double GRANT_DELAY = 0.2;
/// Bytes that one more purchase is expected to add to the stored text, at the least: its record
/// quotes the store's ids and signature, and the gold may gain a digit.
constexpr std::size_t ROOM_FOR_A_PURCHASE = 2048;

runtime::PerRun<Weak<PlayerInfoProxy>> current;

/// Seconds for one life.
double refillPeriod() {
    return std::max(1.0, GameDataProxy::instance()->playerRefillLifeTime());
}

/// Stands in for a time that the server could not tell. It lies before every real one.
double unknownTime() {
    return refillPeriod() * 1000;
}

std::set<std::string> ordersOf(const std::vector<PurchaseRecord>& purchases) {
    std::set<std::string> orders;
    for (const PurchaseRecord& purchase : purchases)
        orders.insert(purchase.transactionId);
    return orders;
}

std::string dateText(std::int64_t milliseconds) {
    return fmt::format("{:%FT%T}.{:03}Z", fmt::gmtime(std::time_t{milliseconds / 1000}),
                       milliseconds % 1000);
}

}  // namespace

PlayerInfoProxy::PlayerInfoProxy()
    : StartupProxy(NAME), _refillTimer(make<framework::CountdownTimer>()) {
    core()->registerProxy(this);
    *current = this;
    _refillTimer->onComplete.add({this, &PlayerInfoProxy::onRefillComplete});
    runtime::stage().onDeactivate.add({this, &PlayerInfoProxy::onDeactivate});
    runtime::stage().onActivate.add({this, &PlayerInfoProxy::onActivate});
}

PlayerInfoProxy* PlayerInfoProxy::instance() {
    return *current;
}

void PlayerInfoProxy::init() {
    Backend::instance()->loginWithDeviceID(Globals::deviceUID(), {this, &PlayerInfoProxy::onLogin});
}

void PlayerInfoProxy::onLogin(const Reply<Login>& reply) {
    if (reply.ok()) {
        _login = reply.payload;
        FlurryProxy::instance()->setUserId(playerId());
        FlurryProxy::instance()->logEvent("login");
    }
    loadProgressionLocal();
    executeCommand<ApplySoundSettingsCommand>();
    proceed();
}

void PlayerInfoProxy::loadProgressionLocal() {
    const auto stored =
        LocalStorageProxy::instance()->loadData(LocalStorageProxy::TYPE_PLAYER_STATS);
    if (stored) {
        _progression = PlayerProgressionVO::fromStored(*stored);
    } else {
        FlurryProxy::instance()->logEvent("install");
        _progression = PlayerProgressionVO::forNewPlayer(*GameDataProxy::instance());
    }
    _purchasesOnDisk = ordersOf(_progression.purchases);
    _loaded = true;
    checkRefill();
}

void PlayerInfoProxy::save(bool db) {
    if (!_loaded) return;
    _saveToServer = _saveToServer || db;
    LocalStorageProxy::instance()->saveSoon(LocalStorageProxy::TYPE_PLAYER_STATS,
                                            {this, &PlayerInfoProxy::write});
}

void PlayerInfoProxy::write() {
    // A purchase whose report may still be read at the next start stays, or it would be credited
    // again there.
    _progression.trimToFit(SaveCipher::LONGEST_TEXT, DuvantaPayment::reportedTransactions());
    LocalStorageProxy& storage = *LocalStorageProxy::instance();
    const std::set<std::string> purchases = ordersOf(_progression.purchases);
    // Gold whose report is not on the disk would be a purchase that no server ever hears of: it
    // waits in memory, and is tried again with each later save, the report's first.
    if (DuvantaPayment::awaitsTheDisk(purchases)) return storage.holdBack(NAME_OF_SAVE);
    if (storage.saveData(NAME_OF_SAVE, _progression.exportData())) {
        _purchasesOnDisk = purchases;
        DuvantaPayment::settle();
    }
    if (std::exchange(_saveToServer, false)) Backend::instance()->saveProgression(_progression);
}

bool PlayerInfoProxy::keepsPurchase(const std::string& transactionId) const {
    return _purchasesOnDisk.contains(transactionId);
}

bool PlayerInfoProxy::reserveRoomForPurchase() const {
    std::size_t largest = ROOM_FOR_A_PURCHASE;
    for (const PurchaseRecord& purchase : _progression.purchases) {
        largest =
            std::max(largest, purchase.productId.size() + purchase.transactionId.size() +
                                  purchase.transactionReceipt.size() + purchase.signature.size() +
                                  purchase.transactionDate.size() + ROOM_FOR_A_PURCHASE / 8);
    }
    return LocalStorageProxy::instance()->reserve(
        NAME_OF_SAVE, writeJson(_progression.exportData()).size() + largest);
}

PlayerLevelInfoVO* PlayerInfoProxy::getCurrentLevel() {
    const int index = currentLevelIndex();
    auto& results = getPlayedLevels();
    return index >= 0 && index < std::ssize(results) ? &results[index] : nullptr;
}

void PlayerInfoProxy::updateLevel(const std::string& id, double baseScore, double timeBonus,
                                  int stars, double remainingTime, double playedTime) {
    auto& results = getPlayedLevels();
    auto result = std::ranges::find(results, id, &PlayerLevelInfoVO::id);
    if (result == results.end()) result = results.insert(result, {.id = id});
    result->baseScore = baseScore;
    result->timeBonus = timeBonus;
    result->stars = stars;
    result->remainingTime = toInt(remainingTime);
    result->playedTime = toInt(playedTime);
    save();
}

void PlayerInfoProxy::addPurchase(PurchaseRecord record) {
    _progression.purchases.push_back(std::move(record));
    save(true);
}

void PlayerInfoProxy::addGoldSpending(std::string_view type, int amount) {
    _progression.goldSpendings.push_back(
        {std::string{type}, amount, dateText(runtime::calendarTime())});
    save(true);
}

void PlayerInfoProxy::creditPurchase(const services::Purchase& purchase, int gold) {
    // A sale has taken the save's room for it (`reserveRoomForPurchase`); a purchase credited at
    // the start has none.
    LocalStorageProxy::instance()->spendRoom(NAME_OF_SAVE);
    _progression.gold += gold;
    addPurchase({.productId = purchase.productId,
                 .quantity = purchase.quantity,
                 .transactionId = purchase.transactionId,
                 .transactionReceipt = purchase.transactionReceipt,
                 .signature = purchase.signature,
                 .transactionDate = std::to_string(purchase.transactionDate)});
}

bool PlayerInfoProxy::holdsPurchase(std::string_view transactionId) const {
    return std::ranges::find(_progression.purchases, transactionId,
                             &PurchaseRecord::transactionId) != _progression.purchases.end();
}

int PlayerInfoProxy::addLife(int value) {
    changeLifes(value);
    if (isFull()) {
        _refillTimer->stop();
        _progression.lifeRefillStartTime = NO_REFILL;
    } else if (!isRefilling()) {
        _refillTimer->setTime(refillPeriod());
        Backend::instance()->getServerTime({this, &PlayerInfoProxy::onRefillStarted});
    }
    save();
    return lifes();
}

void PlayerInfoProxy::changeLifes(double change) {
    _progression.lifes =
        toInt(std::max(0.0, std::min<double>(lifes() + change, _progression.slots)));
}

void PlayerInfoProxy::onRefillStarted(const Reply<ServerTime>& reply) {
    // Filled up meanwhile. A start left standing would keep the next refill from ever beginning.
    if (isFull()) return;
    _progression.lifeRefillStartTime = reply.ok() ? reply.payload.time : unknownTime();
    // The save before this one said that no refill runs: a kill now would start the period over.
    save();
}

void PlayerInfoProxy::onRefillComplete() {
    const Callback grant{this, &PlayerInfoProxy::grantRefilledLife};
    tween::killDelayedCallsTo(grant);
    tween::delayedCall(GRANT_DELAY, grant);
}

void PlayerInfoProxy::grantRefilledLife() {
    _progression.lifeRefillStartTime = NO_REFILL;
    addLife(1);
    sendNotification(Notification::LIFE_REFILL);
    FlurryProxy::instance()->logEvent("lifeRefill", {{"lifes", lifes()}});
}

void PlayerInfoProxy::checkRefill(bool wakeUp) {
    const auto onTime = [this, wakeUp](const Reply<ServerTime>& reply) {
        if (!isFull()) {
            catchUpRefill(reply.ok() ? std::optional{reply.payload.time} : std::nullopt, wakeUp);
        }
        save();
    };
    Backend::instance()->getServerTime({this, onTime});
}

void PlayerInfoProxy::catchUpRefill(std::optional<double> serverTime, bool wakeUp) {
    const double period = refillPeriod();
    const double now = serverTime.value_or(unknownTime());
    double& start = _progression.lifeRefillStartTime;
    const bool startIsKnown = start > unknownTime();
    // A clock that has gone backwards neither gives nor takes: the period begins again now, so
    // that time away counts from here on rather than from when the clock passes the old start.
    if (!serverTime || !startIsKnown || start > now) start = now;

    const double elapsed = (now - start) / 1000;
    const double periods = std::floor(elapsed / period);
    changeLifes(periods);

    if (isFull()) {
        start = NO_REFILL;
    } else if (!serverTime && wakeUp) {
        _refillTimer->resume();
    } else {
        if (periods > 0) start = now;
        _refillTimer->setTime(std::trunc(period - (elapsed - periods * period)));
    }
    if (periods > 0) sendNotification(Notification::LIFE_REFILL);
}

void PlayerInfoProxy::onDeactivate() {
    _refillTimer->pause();
    save();
    // This may be the last the game hears before it ends.
    LocalStorageProxy::instance()->flush();
}

void PlayerInfoProxy::onActivate() {
    if (_loaded) checkRefill(true);
}

}  // namespace game
