#pragma once

#include "platform/display/Image.h"

namespace ostrelui3d {

/// The cover that `Element::showBlocker` lays over an element. Black until it is told otherwise.
class Blocker final : public display::Quad {
public:
    Blocker() : Quad(1, 1, 0x000000) {}
};

}  // namespace ostrelui3d
