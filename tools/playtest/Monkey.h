#pragma once

#include "playtest/Game.h"

#include <random>

namespace playtest {

/// Taps, drags, adds second fingers, types and takes the focus away, all at random. It draws from
/// a source of its own, so that it does not disturb the game's.
class Monkey {
public:
    Monkey(Game& game, std::uint64_t seed) : _game(game), _chance(seed) {}

    /// Ends with no finger down and the game in front.
    void play(double seconds);

private:
    double between(double least, double most);
    Point anywhere();
    Point onSomeControl();

    void act();
    void wander(bool withSecondFinger);
    void doubleTap();
    void loseFocus();

    Game& _game;
    std::mt19937_64 _chance;
};

}  // namespace playtest
