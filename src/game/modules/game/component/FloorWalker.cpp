#include "game/modules/game/component/FloorWalker.h"

#include "game/Globals.h"
#include "game/model/LevelProxy.h"
#include "platform/base/Numbers.h"
#include "platform/display/BitmapData.h"

#include <glm/geometric.hpp>

#include <array>
#include <limits>

namespace game {

namespace {

constexpr double CELL = Globals::COLLISION_TILE_SIZE;
constexpr double PROBE_RADIUS = 5;  // pixels
constexpr double PUSH = 0.1;
constexpr int MAX_PUSHES = 10;
/// Shares of a full stride that a slide gains along the stick's direction.
constexpr double HELD_UP = 0.25;
constexpr double NO_GAIN = 0.004;
/// An opening is found this many pixels to either side, if it is that many deep.
constexpr int SIDESTEP_REACH = 8;
constexpr double OPENING_DEPTH = 4;
constexpr double SIDESTEP_SPEED = 0.7;
/// How far a slide along a side of a corridor must find floor, in pixels.
constexpr double GRID_SLIDE_REACH = 10;
constexpr int FARTHEST_ESCAPE = 2 * Globals::COLLISION_TILE_SIZE;

Point unitAt(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

Point FloorWalker::position() const {
    return toBoard(_pixel);
}

void FloorWalker::setPosition(Point position) {
    _pixel = CELL * Point{position.x - _level.minX() + 0.5,
                          _level.height() - 0.5 - (position.y - _level.minY())};
}

void FloorWalker::step(Point direction, double distance) {
    const double stride = CELL * distance;
    if (isInWall()) {
        direction = wayOut(direction);
    } else if (!isFloor(_pixel + stride * direction)) {
        const Point along = slide(direction, stride);
        const bool isHeldUp = glm::dot(along, direction) < HELD_UP;
        direction = isHeldUp ? sidestep(direction, stride).value_or(along) : along;
    }
    _pixel += stride * direction;
}

bool FloorWalker::isFloor(Point pixel) const {
    if (pixel.x < 0 || pixel.y < 0) return false;
    return _level.collisionMap()->getPixel(toInt(pixel.x), toInt(pixel.y)) != 0;
}

Point FloorWalker::toBoard(Point pixel) const {
    return {pixel.x / CELL + _level.minX() - 0.5,
            _level.height() - 0.5 + _level.minY() - pixel.y / CELL};
}

const ElementVO* FloorWalker::tileUnder(Point pixel) const {
    const Point board = toBoard(pixel);
    return _level.getTile(roundHalfUp(board.x), roundHalfUp(board.y));
}

// What is left of the direction along the wall, eased off it until the step ends on floor.
Point FloorWalker::slide(Point direction, double stride) const {
    const Point normal = wallNormal(direction);
    Point along = direction - normal * glm::dot(direction, normal);
    for (int pushes = 0; pushes <= MAX_PUSHES; ++pushes, along += PUSH * normal) {
        // A step that gains no ground would be undone by the next, and he would tremble.
        if (glm::dot(along, direction) <= NO_GAIN) break;
        if (isFloor(_pixel + stride * along)) return along;
    }
    return slideAlongTheGrid(direction, stride);
}

// Where the side of a corridor runs into the rounding of its mouth, the circle takes the side for
// slanted, and what it leaves of the direction gains nothing. The sides run along the board's
// axes. Only a long way on counts: at the rounded end of a corridor he would go to and fro.
Point FloorWalker::slideAlongTheGrid(Point direction, double stride) const {
    std::array<Point, 2> shares{{{direction.x, 0}, {0, direction.y}}};
    if (std::abs(direction.y) > std::abs(direction.x)) std::swap(shares[0], shares[1]);
    for (const Point share : shares) {
        if (glm::dot(share, direction) <= NO_GAIN || !isFloor(_pixel + stride * share)) continue;
        const Point way = glm::normalize(share);
        bool isOpen = true;
        for (double distance = 2; isOpen && distance <= GRID_SLIDE_REACH; distance += 2)
            isOpen = isFloor(_pixel + distance * way);
        if (isOpen) return share;
    }
    return Point{0};
}

// Someone who only just misses a corridor, or clips a corner, means to get past it. The walls run
// along the board's axes, and a side that draws back from the one ahead goes along it instead:
// stepping back would find floor ahead where there is no opening, and the next step would take him
// back to the wall.
std::optional<Point> FloorWalker::sidestep(Point direction, double stride) const {
    const Point ahead = std::abs(direction.x) > std::abs(direction.y)
                            ? Point{std::copysign(1.0, direction.x), 0}
                            : Point{0, std::copysign(1.0, direction.y)};
    std::array<Point, 2> sides{{{-direction.y, direction.x}, {direction.y, -direction.x}}};
    for (Point& side : sides)
        if (glm::dot(side, ahead) < 0) side = glm::normalize(side - glm::dot(side, ahead) * ahead);
    for (int distance = 1; distance <= SIDESTEP_REACH; ++distance) {
        for (Point& side : sides) {
            const Point aside = _pixel + double(distance) * side;
            if (!isFloor(aside)) side = Point{0};
            if (side == Point{0} || !isFloor(aside + stride * direction) ||
                !isFloor(aside + OPENING_DEPTH * direction))
                continue;
            const Point way = side * std::min(SIDESTEP_SPEED, distance / stride);
            if (isFloor(_pixel + stride * way)) return way;
        }
    }
    return std::nullopt;
}

// The wall runs through the two points at which a small circle comes out of it.
Point FloorWalker::wallNormal(Point direction) const {
    const double ahead = std::atan2(direction.y, direction.x);
    const Point left = firstFloorOnCircle(ahead, -1);
    const Point right = firstFloorOnCircle(ahead, 1);
    if (left == right) return -direction;
    const Point tangent = glm::normalize(right - left);
    const Point normal{-tangent.y, tangent.x};
    return glm::dot(normal, direction) < 0 ? normal : -normal;
}

Point FloorWalker::firstFloorOnCircle(double angle, int sense) const {
    Point probe{0};
    for (int degrees = 1; degrees < 360; ++degrees) {
        probe = glm::floor(_pixel + PROBE_RADIUS * unitAt(angle + toRadians(sense * degrees)));
        if (isFloor(probe)) break;
    }
    return probe;
}

// The shortest of eight ways to floor, where one that the player steers along counts as far
// shorter: a stone that rises under him as he crosses it lets him pass.
Point FloorWalker::wayOut(Point preferred) const {
    Point best{0};
    double lowestCost = std::numeric_limits<double>::infinity();
    for (int degrees = 0; degrees < 360; degrees += 45) {
        const Point way = unitAt(toRadians(degrees));
        const std::optional<int> distance = distanceToFloor(way);
        if (!distance) continue;
        const double cost = *distance * (1 - 0.9 * glm::dot(way, preferred));
        if (cost < lowestCost) {
            lowestCost = cost;
            best = way;
        }
    }
    return best;
}

// Nothing when the way leads over a gap, or into something that he is not in already.
std::optional<int> FloorWalker::distanceToFloor(Point direction) const {
    const ElementVO* start = tileUnder(_pixel);
    for (int distance = 1; distance <= FARTHEST_ESCAPE; ++distance) {
        const Point probe = _pixel + double(distance) * direction;
        const ElementVO* tile = tileUnder(probe);
        if (!tile || (tile != start && tile->blocking)) break;
        // Two pixels more, so that a stride cannot carry him over a mere sliver of floor.
        if (isFloor(probe) && isFloor(probe + 2.0 * direction)) return distance;
    }
    return std::nullopt;
}

}  // namespace game
