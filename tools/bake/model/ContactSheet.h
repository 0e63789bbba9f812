#pragma once

#include "bake/model/Render.h"

namespace bake {

struct Portrait {
    int size = 320;
    float yaw = 180;      ///< turns the model; at 180 a figure faces the camera
    float pitch = 47.5f;  ///< how steeply the camera looks down; this is the game's angle
    std::optional<float> frame;
    float time = 0.4f;
};

/// The model alone under a warm light, framed by its rest pose.
Picture portrait(const Model& model, const Portrait& view = {});
/// Portraits from all round, from the game's angle and from level with it.
Picture turntable(const Model& model);
/// `count` portraits in a row, spread evenly from one frame to another.
Picture filmStrip(const Model& model, float first, float last, int count, Portrait view = {});

/// Pictures in rows, in cells the size of the largest.
Picture grid(const std::vector<Picture>& pictures, int columns);

}  // namespace bake
