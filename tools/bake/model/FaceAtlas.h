#pragma once

#include "bake/model/Material.h"
#include "bake/model/Mesh.h"

namespace bake {

/// Gathers the faces that a model wears into one texture. A face is a drawing 100 units square in
/// one of the SVG files of a folder, named by its id; "a b" is face b drawn over face a.
class FaceAtlas {
public:
    /// Room for `cells` squared faces, each `cellSize` pixels wide.
    FaceAtlas(const Job& job, std::string folder, int cells, int cellSize);

    /// Puts the face where the mesh's own texture coordinates say, as on a lathe.
    Mesh wrap(Mesh mesh, const std::string& face);
    /// Projects one face from above and another from the four sides, each filling the bounds.
    Mesh project(const Mesh& mesh, const std::string& top, const std::string& side);
    Mesh project(const Mesh& mesh, const std::string& face) { return project(mesh, face, face); }
    /// An even colour with no grain.
    Mesh fill(Mesh mesh, vec3 color);

    /// Draws the faces used so far. `grain` of 1 weathers them like sandstone.
    TextureRef texture(float grain = 1) const;

private:
    vec2 place(const std::string& face, vec2 uv);

    const Job& _job;
    std::string _folder;
    int _cells;
    int _cellSize;
    std::vector<std::string> _faces;
};

}  // namespace bake
