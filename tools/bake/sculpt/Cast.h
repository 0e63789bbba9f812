#pragma once

#include "bake/sculpt/Figure.h"
#include "bake/sculpt/Motion.h"

namespace bake::sculpt {

struct Budget {
    std::size_t triangles;
    int textureSize;
};

/// A figure turned into triangles and one texture, with its shade and shine painted in.
class Cast {
public:
    /// Throws when a piece is empty, or when the figure cannot be made within the budget.
    Cast(Figure figure, Budget budget);

    /// Another texture for the same mesh, in which `repaint` chooses each piece's coat.
    Picture painted(const std::function<Coat(const Piece&)>& repaint) const;
    /// A normal map that sinks the dark lines of the paint a little, like seams.
    Picture normalMap() const;

    /// The skinned node "mesh", playing the clips. Its first surface has the material "mat";
    /// glowing pieces make a second.
    Node animated(const std::vector<Clip>& clips) const;
    /// The node "mesh" as one plain surface, fit for a batch.
    Node still() const;
    Node still(const Stance& stance) const;

private:
    struct Texel {
        std::size_t pixel;
        std::size_t piece;
        vec3 point;
        vec3 normal;
        float openness;
    };

    Vertex vertexAt(const Piece& piece, vec3 point) const;
    MaterialRef newMaterial() const;

    Figure _figure;
    int _textureSize;
    Mesh _lit;
    Mesh _glowing;
    std::vector<Texel> _texels;
    TextureRef _texture;
};

}  // namespace bake::sculpt
