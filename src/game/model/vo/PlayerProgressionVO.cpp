/*
 * Creates the player's progression, loads it from a save, exports it and shortens it to a size.
 * `fromStored` and `exportData` mirror each other key by key, so a new field belongs in both. The
 * `exported` overloads turn the records into JSON, both for the whole export and for measuring
 * single records. `trimToFit` relies on that: it measures the export once and then subtracts what
 * each dropped record took up.
 */
#include "game/model/vo/PlayerProgressionVO.h"

#include "framework/utils/Rnd.h"
#include "game/model/GameDataProxy.h"
#include "platform/base/Numbers.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>

namespace game {
namespace {

using nlohmann::json;

json exported(const PlayerLevelInfoVO& result) {
    return result.exportData();
}

json exported(const PurchaseRecord& purchase) {
    return {{"productId", purchase.productId},
            {"quantity", purchase.quantity},
            {"transactionId", purchase.transactionId},
            {"transactionReceipt", purchase.transactionReceipt},
            {"signature", purchase.signature},
            {"transactionDate", purchase.transactionDate}};
}

json exported(const GoldSpending& spending) {
    return {{"type", spending.type}, {"amount", spending.amount}, {"date", spending.date}};
}

template <class Record>
json exported(const std::vector<Record>& records) {
    // Starts as an array so that an empty list is written as [] and not as null.
    json list = json::array();
    for (const Record& record : records)
        list.push_back(exported(record));
    return list;
}

/// Stores differ in whether their ids and dates are texts or numbers.
std::string textOf(JsonView value) {
    // A transaction id stored as the number 123 becomes "123", the form in which `trimToFit` looks
    // it up.
    return value.isNumber() ? value.written() : value.text();
}

/// Takes records from the front, but those that `keep`, until the text has shrunk from `size` to
/// `wanted`.
template <class Record>
void dropOldest(std::vector<Record>& records, std::size_t& size, std::size_t wanted,
                const std::function<bool(const Record&)>& keep = {}) {
    // Counts the records still in the list, kept ones included, to know whether a comma goes too.
    // Three records of 50 characters take 154 with two commas and the brackets; dropping them one
    // by one leaves 103, 52 and 2.
    std::size_t left = records.size();
    std::vector<Record> kept;
    for (Record& record : records) {
        // Once the size fits, all later records are kept, in their old order.
        if (size <= wanted || (keep && keep(record))) {
            kept.push_back(std::move(record));
            continue;
        }
        // Holds only while `writeJson` gives a record the same text alone as inside the list.
        size -= writeJson(exported(record)).size();
        if (--left > 0) --size;  // its comma
    }
    records = std::move(kept);
}

}  // namespace

// Fields not set here keep their defaults: no refill running, sound and music on, no records.
PlayerProgressionVO PlayerProgressionVO::forNewPlayer(const GameDataProxy& gameData) {
    return {.lifes = toInt(gameData.playerMaxLifes()),
            .slots = gameData.initialSlots(),
            .mapSeed = double(framework::Rnd::integer(5000, 100000)),
            .gold = double(gameData.initialGold())};
}

// The fallback NAN keeps a missing number apart from a stored 0 and from `NO_REFILL`. NaN differs
// from itself, so a progression that holds one is unequal even to its copy.
PlayerProgressionVO PlayerProgressionVO::fromStored(JsonView stored) {
    PlayerProgressionVO progression{.currentLevelIndex = stored["currentLevelIndex"].whole(),
                                    .lifes = stored["lifes"].whole(),
                                    .slots = stored["slots"].whole(),
                                    .lifeRefillStartTime =
                                        stored["lifeRefillStartTime"].number(NAN),
                                    .mapSeed = stored["mapSeed"].number(NAN),
                                    .soundOn = stored["soundOn"].flag(),
                                    .musicOn = stored["musicOn"].flag(),
                                    .nameChanged = stored["nameChanged"].flag(),
                                    .friendsInvited = stored["friendsInvited"].flag(),
                                    .gold = stored["gold"].number(NAN)};
    for (const PowerUpType type : POWER_UP_LIST) {
        progression.count(type) = stored[keyOf(type)].whole();
    }
    // The order must survive, because an entry's position tells which level it belongs to.
    for (const JsonView result : stored["levelInfo"].items()) {
        progression.levelInfo.push_back(PlayerLevelInfoVO::fromStored(result));
    }
    for (const JsonView purchase : stored["purchases"].items()) {
        progression.purchases.push_back(
            {purchase["productId"].text(), purchase["quantity"].whole(),
             textOf(purchase["transactionId"]), purchase["transactionReceipt"].text(),
             purchase["signature"].text(), textOf(purchase["transactionDate"])});
    }
    for (const JsonView spending : stored["goldSpendings"].items()) {
        progression.goldSpendings.push_back(
            {spending["type"].text(), spending["amount"].whole(), textOf(spending["date"])});
    }
    return progression;
}

json PlayerProgressionVO::exportData() const {
    json data{{"currentLevelIndex", currentLevelIndex},
              {"lifes", lifes},
              {"slots", slots},
              {"lifeRefillStartTime", jsonNumber(lifeRefillStartTime)},
              {"mapSeed", jsonNumber(mapSeed)},
              {"soundOn", soundOn},
              {"musicOn", musicOn},
              {"nameChanged", nameChanged},
              {"friendsInvited", friendsInvited},
              {"gold", jsonNumber(gold)},
              {"levelInfo", exported(levelInfo)},
              {"purchases", exported(purchases)},
              {"goldSpendings", exported(goldSpendings)}};
    // The counts lie beside the other keys, not in an object of their own, just where `fromStored`
    // looks for them.
    for (const PowerUpType type : POWER_UP_LIST)
        data[keyOf(type)] = count(type);
    return data;
}

// Level results and kept purchases are not dropped, so the text can stay longer than `bytes` when
// they alone exceed it.
void PlayerProgressionVO::trimToFit(std::size_t bytes, const std::set<std::string>& kept) {
    std::size_t size = writeJson(exportData()).size();
    // `size` is passed by reference, so the purchases are touched only if dropping spendings was
    // not enough.
    dropOldest(goldSpendings, size, bytes);
    // The record type is named because it cannot be deduced from a lambda passed as
    // `std::function`.
    dropOldest<PurchaseRecord>(purchases, size, bytes, [&](const PurchaseRecord& purchase) {
        return kept.contains(purchase.transactionId);
    });
}

}  // namespace game
