/*
 * Cuts the collision sheet into separate square bitmaps, placed so that the number `cellFor`
 * returns is the index into the list.
 */
#include "game/model/CollisionSheet.h"

#include "game/model/CollisionCells.h"

namespace game {

std::vector<Ref<display::BitmapData>> cutCollisionCells(const display::BitmapData& sheet) {
    using collision::CELL_SIZE;
    // A sheet narrower than one cell would give 0 columns, and the loop divides by this number.
    const int columns = std::max(1, sheet.width() / CELL_SIZE);
    std::vector<Ref<display::BitmapData>> cells;
    for (int i = 0; i < collision::CELL_COUNT; ++i) {
        const Point corner = glm::ivec2{i % columns, i / columns} * CELL_SIZE;
        cells.push_back(make<display::BitmapData>(CELL_SIZE, CELL_SIZE, false, 0xFF000000));
        cells.back()->copyPixels(sheet, {corner.x, corner.y, CELL_SIZE, CELL_SIZE}, {0, 0});
    }
    return cells;
}

}  // namespace game
