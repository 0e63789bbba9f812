#pragma once

namespace scene {
class Node;
}

namespace game {

/// The scuffle of a mummy with the player that it has caught.
class Brawl {
public:
    void begin(scene::Node& mummy, const scene::Node& player);
    /// Once a frame, with the part of the mummy that is to spin.
    void step(scene::Node& body);

private:
    double _spin = 0;  // degrees a frame
    int _nextPunch = 0;
};

}  // namespace game
