#pragma once

#include "bake/sculpt/Hull.h"

#include <optional>

namespace bake::sculpt {

/// Lays hulls out flat in one square picture, so that each pixel stands for one place on them.
class Atlas {
public:
    /// Triangles of one hull that hang together and face much the same way.
    struct Chart {
        std::size_t hull = 0;
        std::vector<vec3> points;
        std::vector<vec2> flat;  ///< each point's place in the picture, in pixels
        std::vector<std::uint32_t> indices;
    };

    struct Place {
        std::size_t hull;
        vec3 point;
    };

    /// `details` says for each hull how large it is drawn beside the others. Throws when the
    /// picture is too small to hold the charts at any scale.
    Atlas(const std::vector<Hull>& hulls, const std::vector<float>& details, int size);

    const std::vector<Chart>& charts() const { return _charts; }
    /// What each pixel shows, row by row. Charts run on a little past their edges.
    std::vector<std::optional<Place>> places() const;

private:
    void pack();

    std::vector<Chart> _charts;
    int _size;
};

}  // namespace bake::sculpt
