/*
 * Reads the result of one completed level from a save and writes it back under the same keys, so a
 * renamed or added field has to change in both functions.
 */
#include "game/model/vo/PlayerLevelInfoVO.h"

#include <nlohmann/json.hpp>

namespace game {

PlayerLevelInfoVO PlayerLevelInfoVO::fromStored(JsonView stored) {
    return {.id = stored["id"].text(),
            .baseScore = stored["baseScore"].number(),
            .timeBonus = stored["timeBonus"].number(),
            .remainingTime = stored["remainingTime"].number(),
            .playedTime = stored["playedTime"].number(),
            .stars = stored["stars"].whole(),
            .got3StarsBonus = stored["got3StarsBonus"].flag()};
}

// `totalScore` is left out because it is the sum of two stored fields.
nlohmann::json PlayerLevelInfoVO::exportData() const {
    return {{"id", id},
            {"baseScore", jsonNumber(baseScore)},
            {"timeBonus", jsonNumber(timeBonus)},
            {"stars", stars},
            {"remainingTime", jsonNumber(remainingTime)},
            {"got3StarsBonus", got3StarsBonus},
            {"playedTime", jsonNumber(playedTime)}};
}

}  // namespace game
