#pragma once

#include "platform/base/Signal.h"

namespace game {

/// Where the stick points. All zero when it is let go.
struct StickDirection {
    /// From the analog stick, a unit vector on the screen (y down); from the four-way stick, a step
    /// on the board (y up the screen).
    double dirX = 0;
    double dirY = 0;
    /// The four-way stick's nearest of eight steps.
    int dirX2 = 0;
    int dirY2 = 0;
    /// The heading in whole degrees: 0 is up the screen, 90 right.
    double deg = 0;
};

/// Turns touches into requests to move.
class IControls : public virtual Object {
public:
    virtual Signal<const StickDirection&>& onDirection() = 0;
    /// Null for a scheme that does not ask for paths.
    virtual Signal<>* onPath() = 0;
    virtual Signal<>& onEnd() = 0;
    virtual Signal<>& onBegin() = 0;
    /// A second finger went down.
    virtual Signal<>& onJump() = 0;

    /// The board is complete.
    virtual void init() = 0;
    /// Off refuses new touches; one that is already down goes on steering.
    virtual void enable(bool on) = 0;
    virtual void dispose() = 0;
    /// Drops a touch in progress.
    virtual void reset() = 0;
};

}  // namespace game
