#pragma once

#include "platform/scene/Node.h"

namespace game {

/// One instance of a `BatsManager`: it circles for ever, gliding and flapping by turns.
class Bat final : public scene::Node {
public:
    enum State { STATE_FLY, STATE_FLAP };

    Bat() : Node("bat") {}

    /// Starts a loop around the area from (x, z) to (ex, ez).
    void init(double x, double z, double ex, double ez);
    void dispose() override;

    State state() const { return _state; }

    /// Degrees from +x towards +z. The flight writes it every frame, which also drives the wings.
    double heading() const { return _heading; }
    void setHeading(double degrees);

private:
    void changeState(State state);
    void beatWings();

    double _size = 1;
    double _heading = 0;
    State _state = STATE_FLY;
    int _endTime = 0;
    int _flapTime = 0;
    bool _folded = false;
};

}  // namespace game
