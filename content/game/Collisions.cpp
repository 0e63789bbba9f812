// The collision sheet: for every way that floor can surround a tile, where on it the figure's
// centre may go. White is floor, black is wall.
#include "bake/Bake.h"
#include "bake/Picture.h"
#include "src/game/model/CollisionCells.h"

#include <cmath>

namespace content {
namespace {

using namespace game::collision;

constexpr int COLUMNS = 10;
/// Pixels kept from every drop: the stone's bevel and half a stance. A corridor is left 16 wide.
constexpr double MARGIN = 7;
/// The rounding of a board's outer corners. Half a corridor, so that a dead end is a semicircle.
constexpr double CORNER_RADIUS = CELL_SIZE / 2.0 - MARGIN;

bool holdsFloor(Neighbours floor, int dx, int dy) {
    for (std::size_t i = 0; i < COLL_DEF.size(); ++i) {
        if (COLL_DEF[i].dx == dx && COLL_DEF[i].dy == dy) return (floor >> i & 1U) != 0;
    }
    return false;
}

/// Only the three neighbours that touch its quarter of the cell matter to a pixel.
bool isWalkable(Neighbours floor, int x, int y) {
    const int dx = x < CELL_SIZE / 2 ? -1 : 1;
    const int dy = y < CELL_SIZE / 2 ? 1 : -1;
    const double fromSide = std::min(x + 0.5, CELL_SIZE - x - 0.5);
    const double fromEnd = std::min(y + 0.5, CELL_SIZE - y - 0.5);
    const bool sideOpen = holdsFloor(floor, dx, 0);
    const bool endOpen = holdsFloor(floor, 0, dy);

    if (sideOpen && endOpen) {
        // Keeping the margin from the corner of a gap rounds the mouth of every corridor.
        return holdsFloor(floor, dx, dy) || std::hypot(fromSide, fromEnd) > MARGIN;
    }
    if (sideOpen) return fromEnd > MARGIN;
    if (endOpen) return fromSide > MARGIN;
    return std::hypot(CELL_SIZE / 2.0 - fromSide, CELL_SIZE / 2.0 - fromEnd) < CORNER_RADIUS;
}

void drawCell(bake::Picture& sheet, int cell, Neighbours floor) {
    const int left = cell % COLUMNS * CELL_SIZE;
    const int top = cell / COLUMNS * CELL_SIZE;
    for (int y = 0; y < CELL_SIZE; ++y) {
        for (int x = 0; x < CELL_SIZE; ++x) {
            if (isWalkable(floor, x, y)) sheet.at(left + x, top + y) = bake::Picture::Pixel{255};
        }
    }
}

void drawSheet(bake::Job& job) {
    bake::Picture sheet{COLUMNS * CELL_SIZE, CELL_COUNT / COLUMNS * CELL_SIZE, {0, 0, 0, 255}};
    for (const Row& row : COLLISIONS)
        drawCell(sheet, row.cell, row.floor);
    drawCell(sheet, OPEN_CELL, 0xFF);
    job.files["media/collisions1_2.png"] = sheet.png();
}

const bake::Recipe collisions{{.name = "game/collisions",
                               .sources = {__FILE__, "src/game/model/CollisionCells.h"},
                               .run = drawSheet}};

}  // namespace
}  // namespace content
