#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

/// Which cell of the collision sheet a tile takes. The bake draws the sheet from this same table.
namespace game::collision {

constexpr int CELL_SIZE = 30;  ///< pixels
constexpr int CELL_COUNT = 50;
constexpr int SOLID_CELL = 36;
constexpr int OPEN_CELL = 48;  ///< of "tile34", whatever lies around it

struct Offset {
    int dx;
    int dy;
};

/// A tile's neighbours, row by row from the upper left:  0 1 2 / 3 . 4 / 5 6 7
constexpr std::array<Offset, 8> COLL_DEF{
    {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

/// Bit i stands for the neighbour COLL_DEF[i].
using Neighbours = std::uint8_t;

struct Row {
    constexpr Row(int number, std::initializer_list<int> indexes) : cell(number) {
        for (const int index : indexes)
            floor |= 1U << index;
    }

    int cell;
    Neighbours floor = 0;  ///< these must all hold floor
};

/// The first row that matches wins.
// clang-format off
constexpr std::array<Row, 46> COLLISIONS{{
    {0, {0, 1, 2, 3, 4, 5, 6, 7}},
    {38, {1, 2, 3, 4, 5, 6, 7}}, {39, {0, 1, 3, 4, 5, 6, 7}},
    {40, {0, 1, 2, 3, 4, 5, 6}}, {41, {0, 1, 2, 3, 4, 6, 7}},
    {46, {1, 2, 3, 4, 5, 6}}, {47, {0, 1, 3, 4, 6, 7}},
    {24, {1, 3, 4, 5, 6, 7}}, {25, {0, 1, 3, 4, 5, 6}},
    {26, {0, 1, 2, 3, 4, 6}}, {27, {1, 2, 3, 4, 6, 7}},
    {42, {1, 3, 4, 6, 7}}, {43, {1, 3, 4, 5, 6}}, {44, {1, 2, 3, 4, 6}}, {45, {0, 1, 3, 4, 6}},
    {20, {0, 1, 2, 3, 4}}, {21, {1, 2, 4, 6, 7}}, {22, {0, 1, 3, 5, 6}}, {23, {3, 4, 5, 6, 7}},
    {1, {1, 3, 4, 6}},
    {28, {1, 4, 6, 7}}, {29, {3, 4, 5, 6}}, {30, {0, 1, 3, 6}}, {31, {1, 2, 3, 4}},
    {32, {1, 2, 4, 6}}, {33, {3, 4, 6, 7}}, {34, {1, 3, 5, 6}}, {35, {0, 1, 3, 4}},
    {16, {0, 1, 3}}, {17, {3, 5, 6}}, {18, {1, 2, 4}}, {19, {4, 6, 7}},
    {4, {3, 4, 6}}, {5, {1, 3, 6}}, {6, {1, 3, 4}}, {7, {1, 4, 6}},
    {8, {4, 6}}, {9, {3, 6}}, {10, {1, 4}}, {11, {1, 3}}, {2, {3, 4}}, {3, {1, 6}},
    {12, {4}}, {13, {6}}, {14, {3}}, {15, {1}},
}};
// clang-format on

constexpr int cellFor(Neighbours floor) {
    for (const Row& row : COLLISIONS) {
        if ((row.floor & floor) == row.floor) return row.cell;
    }
    return SOLID_CELL;
}

}  // namespace game::collision
