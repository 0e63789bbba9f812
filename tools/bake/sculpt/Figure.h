#pragma once

#include "bake/sculpt/Coat.h"
#include "bake/sculpt/Skeleton.h"

namespace bake::sculpt {

/// One part of a figure. It is meshed apart from the others, so its edges stay crisp.
struct Piece {
    Shape shape;
    Coat coat;
    /// Each point follows the nearest of these, and both of two near their joint.
    std::vector<int> bones{ROOT};
    /// Above 1, it gets more than its share of triangles and pixels, as a face should.
    float detail = 1;
};

/// A sculpture, built around its skeleton. One that never moves leaves the skeleton alone.
struct Figure {
    Skeleton skeleton{};
    std::vector<Piece> pieces;

    void add(Piece piece) { pieces.push_back(std::move(piece)); }
    /// Adds a piece of the right side, and its mirror image on the left bones.
    void addPair(const Piece& right);

    /// The share of the sky that a point on the surface sees.
    float openness(vec3 point, vec3 normal) const;
};

}  // namespace bake::sculpt
