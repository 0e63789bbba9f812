/*
 * Mirrors pieces for the left side and measures how open a surface point is, by probing the
 * distance fields of the pieces around it.
 */
#include "bake/sculpt/Figure.h"

#include <algorithm>

namespace bake::sculpt {

void Figure::addPair(const Piece& right) {
    Piece left = right;
    left.shape = right.shape.flipped();
    left.coat.color = [color = right.coat.color](vec3 p) { return color(onSide(LEFT, p)); };
    for (int& bone : left.bones)
        bone = leftOf(bone);
    add(right);
    add(std::move(left));
}

float Figure::openness(vec3 point, vec3 normal) const {
    float hidden = 0;
    for (const float reach : {0.02f, 0.06f, 0.15f}) {
        const vec3 probe = point + normal * reach;
        float room = reach;
        for (const Piece& piece : pieces)
            if (piece.shape.bounds().distance(probe) < room)
                room = std::min(room, std::max(piece.shape(probe), 0.0f));
        // Each reach hides up to a third: a probe at 0.06 with 0.03 of room adds 0.5 / 3. The
        // point's own piece counts too, so hollows within one piece darken.
        hidden += (1 - room / reach) / 3;
    }
    return 1 - hidden;
}

}  // namespace bake::sculpt
