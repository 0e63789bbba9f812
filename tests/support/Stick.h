#pragma once

#include "platform/base/Numbers.h"
#include "playtest/Game.h"

namespace support {

/// A finger on the floating stick, from its making until it is lifted or goes out of scope.
class Stick {
public:
    static constexpr Point CENTRE{640, 400};

    explicit Stick(playtest::Game& game) : _game(game) {
        _game.runtime().pointer(Phase::Began, CENTRE);
    }
    Stick(const Stick&) = delete;
    ~Stick() { lift(); }

    /// 0 is up the screen, 90 right.
    void point(double heading) {
        const double angle = toRadians(heading);
        _game.runtime().pointer(Phase::Moved,
                                CENTRE + 40.0 * Point{std::sin(angle), -std::cos(angle)});
    }

    void hold(double heading, double seconds) {
        point(heading);
        _game.wait(seconds);
    }

    void lift() {
        if (std::exchange(_down, false)) _game.runtime().pointer(Phase::Ended, CENTRE);
    }

private:
    using Phase = runtime::PointerEvent::Phase;

    playtest::Game& _game;
    bool _down = true;
};

}  // namespace support
