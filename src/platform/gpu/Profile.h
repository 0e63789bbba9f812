#pragma once

namespace gpu {

/// What a device can do, the most capable first.
enum class Profile { Extended, Baseline, Constrained };

/// How a premultiplied colour meets what is already drawn.
enum class Blend {
    Opaque,    ///< (1, 0)
    Alpha,     ///< (1, 1 - source alpha)
    Additive,  ///< (1, 1)
    Multiply,  ///< (destination colour, 1 - source alpha)
    Screen,    ///< (1, 1 - source colour)
    Erase,     ///< (0, 1 - source alpha)
};

enum class DepthTest { LessEqual, Always, Never };

}  // namespace gpu
