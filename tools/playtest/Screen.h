#pragma once

#include "platform/base/Geometry.h"

#include <string>
#include <vector>

/// What a player sees of the GPU 2D layer.
namespace playtest::screen {

struct Sighting {
    Point centre;
    /// A touch at its centre would be heard by the control that it belongs to.
    bool reachable;
};

/// Where a texture, the text of a key, or a literal text shows, from left to right.
std::vector<Sighting> find(const std::string& name);

/// The centres of everything on the stage that listens for touches.
std::vector<Point> controls();

}  // namespace playtest::screen
