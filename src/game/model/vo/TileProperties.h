#pragma once

#include "game/model/vo/LevelSettings.h"

#include <array>
#include <string>

namespace game {

/// What a level says about one tile. A missing key reads as 0 or false. Times are seconds, lengths
/// are cells, directions are 0 to 3 and `turnDir` is -1, 0 or 1; the reader has checked the ranges.
struct TileProperties {
    // Whatever is triggered
    bool triggerVisible = false;
    bool flipFlop = false;
    bool activated = false;
    int triggerCount = 0;           ///< 0 for no limit
    bool infiniteTriggers = false;  ///< set by the level build

    // Jump pad and bird trap
    int startDir = 0;
    int turnDir = 0;
    double interval = 0;
    double fireDelay = 0;
    double fireRange = 0;

    // Spike trap
    double inDuration = 0;
    double outDuration = 0;
    bool startOut = false;

    // Rolling ball
    int dir = 0;
    double timePerTile = 0;

    // Tutorial tip
    std::string id;
    std::string uiMarker;

    // Area light
    Rgb color;
    double alpha = 0;
    double radius = 0;
    LightBlend blendMode = LightBlend::ADD;
};

/// What a level says about one creature, under the same rules.
struct CreatureProperties {
    /// One way that the fat mummy walks from its start. With 0 tiles it is never walked.
    struct Arm {
        int tiles = 0;
        double wait = 0;
    };

    int startDir = 0;
    int turnDir = 0;

    // Fat mummy
    std::array<Arm, 4> arms;  ///< by direction: up, right, down, left

    // Thin mummy and Eva
    int attackTiles = 0;
    int pursuitTiles = 0;

    // Anubis, and Eva's sight
    int sight = 0;
    int tiles = 0;
    double wait1 = 0;
    double wait2 = 0;

    // Eva's summons
    bool triggerVisible = false;
    int triggerCount = 0;           ///< 0 for no limit
    bool infiniteTriggers = false;  ///< set by the level build
};

}  // namespace game
