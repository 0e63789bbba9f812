#pragma once

#include "game/model/JsonView.h"

namespace game {

/// The most recent completion of one level.
struct PlayerLevelInfoVO {
    static PlayerLevelInfoVO fromStored(JsonView stored);
    nlohmann::json exportData() const;

    double totalScore() const { return baseScore + timeBonus; }
    bool operator==(const PlayerLevelInfoVO&) const = default;

    std::string id;
    double baseScore = 0;
    double timeBonus = 0;
    double remainingTime = 0;  ///< whole seconds
    double playedTime = 0;     ///< whole seconds
    int stars = 0;
    bool got3StarsBonus = false;  ///< the gold for three stars is paid once
};

}  // namespace game
