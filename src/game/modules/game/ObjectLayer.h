#pragma once

namespace game {

/// Draw layers, the lowest first. Everything solid is on layer 0.
struct ObjectLayer {
    static constexpr int SPOTS = 10;
    static constexpr int DANGER_MARKER = 11;
    static constexpr int TOUCH_MARKER = 12;
    static constexpr int BLOB_SHADOW = 13;
    static constexpr int ACTIVE = 20;
    static constexpr int TORCH_PARTICLE = 24;
    static constexpr int TORCH_PLANE = 25;
    static constexpr int EVA_BEAM = 26;
    static constexpr int BIRD_BULLET = 35;
    static constexpr int BEAMS = 37;
    static constexpr int AREA_LIGHT = 45;
    static constexpr int VIGNETTE = 50;
};

}  // namespace game
