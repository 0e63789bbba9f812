#pragma once

#include "platform/base/Geometry.h"

#include <optional>

namespace game {

class ElementVO;
class LevelProxy;

/// A point that walks over a level's collision map. It slides along walls, and never steps from
/// floor into one. Directions are those of the screen and of the map: y runs down.
class FloorWalker {
public:
    /// The level must outlive every call.
    explicit FloorWalker(const LevelProxy& level) : _level(level) {}

    /// As x and z on the board.
    Point position() const;
    void setPosition(Point position);

    /// Only when a stone has risen at its feet, or a flight has ended badly.
    bool isInWall() const { return !isFloor(_pixel); }

    /// Goes up to `distance` tiles along a unit vector. Inside a wall it makes for the nearest
    /// floor instead, even without a direction.
    void step(Point direction, double distance);

private:
    bool isFloor(Point pixel) const;
    Point toBoard(Point pixel) const;
    const ElementVO* tileUnder(Point pixel) const;

    Point slide(Point direction, double stride) const;
    Point slideAlongTheGrid(Point direction, double stride) const;
    std::optional<Point> sidestep(Point direction, double stride) const;
    Point wallNormal(Point direction) const;
    Point firstFloorOnCircle(double angle, int sense) const;
    Point wayOut(Point preferred) const;
    std::optional<int> distanceToFloor(Point direction) const;

    const LevelProxy& _level;
    Point _pixel{0};
};

}  // namespace game
