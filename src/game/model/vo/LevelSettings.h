#pragma once

#include "game/model/vo/PowerUpType.h"
#include "platform/base/Geometry.h"

#include <optional>

namespace game {

/// Channels from 0 to 255.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;

    /// As 0xRRGGBB.
    std::uint32_t packed() const { return packColor(r, g, b); }
    /// Channels from 0 to 1.
    Vec3 unit() const { return unpackColor(packed()); }
    bool operator==(const Rgb&) const = default;
};

/// How spots and area lights lie over the picture.
enum class LightBlend { ADD, MULTIPLY, SCREEN };
/// How the pillars take their tint.
enum class PillarBlend { SUBTRACT, DIFFERENCE, ADD, SCREEN };

struct SpotSettings {
    int amount = 0;
    int seed = 0;
    Rgb color;
    LightBlend blendMode = LightBlend::ADD;
    int texture = 0;  ///< 0 to 2
    double minY = 0;
    double maxY = 0;
    double minScale = 0;
    double maxScale = 0;
    double alpha = 0;
    int border = 0;       ///< tiles beyond the board
    double rotation = 0;  ///< degrees a tick
};

struct LevelSettings {
    struct Fog {
        double near = 0;
        double far = 0;
        Rgb color;
    };
    struct FogTop {
        Rgb color;
        double alpha = 0;
        /// The vignette's scale; with the dynamic overlay, the player's light in stage widths.
        double playerLightRadius = 1;
        double playerLightAlpha = 1;
    };
    struct Pillars {
        Rgb color;
        PillarBlend blendMode = PillarBlend::SUBTRACT;
    };

    int time = 60;           ///< seconds
    PowerUpCounts powerups;  ///< the free allotment
    /// Replaces the game's `baseValueFactor`. Empty unless the level has it and it is active.
    std::optional<double> baseScoreMod;
    Fog fog;
    FogTop fogTop;
    Rgb ambient;
    std::optional<Pillars> pillars;
    std::optional<SpotSettings> spots;
};

}  // namespace game
