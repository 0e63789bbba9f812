/*
 * Packs named drawings into the cells of one square texture and points mesh coordinates at them. A
 * face gets its cell the first time a mesh uses it, and the list of faces in that order is the
 * state that ties coordinates to pixels. The texture draws just the faces listed so far, so it
 * must be made after the last mesh has been mapped.
 */
#include "bake/model/FaceAtlas.h"

#include "bake/model/Noise.h"
#include "bake/picture/Svg.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace bake {

namespace {

// The margin on each side of a cell, as a share of its width, that coordinates stay out of, so
// that texture filtering does not pick up the neighbouring face.
constexpr float BLEED = 0.02f;

/// Blotches, faint strata and grit, as a factor about 1, at a point measured in faces.
vec3 weathering(vec2 at) {
    const float blotches = cloudNoise({at * 5.0f, 0}, 3) - 0.5f;
    // The noise runs much faster down the face than across it, which makes flat bands; the share
    // of x added to y tilts them.
    const float strata = valueNoise({at.x * 4, at.y * 26 + at.x * 5, 3}) - 0.5f;
    const float grit = valueNoise({at * 70.0f, 7}) - 0.5f;
    return 1.0f + vec3{0.13f, 0.17f, 0.22f} * blotches + 0.045f * strata + 0.075f * grit;
}

}  // namespace

FaceAtlas::FaceAtlas(const Job& job, std::string folder, int cells, int cellSize)
    : _job(job), _folder(std::move(folder)), _cells(cells), _cellSize(cellSize) {}

vec2 FaceAtlas::place(const std::string& face, vec2 uv) {
    const auto index = static_cast<int>(std::ranges::find(_faces, face) - _faces.begin());
    // A face already listed has a smaller index, so this fires only for a new face when all cells
    // are taken, before the list changes.
    if (index == _cells * _cells) throw std::runtime_error("the atlas has no room for " + face);
    if (index == std::ssize(_faces)) _faces.push_back(face);
    const vec2 inside = BLEED + glm::clamp(uv, 0.0f, 1.0f) * (1 - 2 * BLEED);
    // With 4 cells a side, index 6 is column 2, row 1, and the middle of its face lands at (0.625,
    // 0.375).
    return (vec2{index % _cells, index / _cells} + inside) / static_cast<float>(_cells);
}

Mesh FaceAtlas::wrap(Mesh mesh, const std::string& face) {
    return mesh.edit([&](Vertex& vertex) { vertex.uv = place(face, vertex.uv); });
}

Mesh FaceAtlas::project(const Mesh& mesh, const std::string& top, const std::string& side) {
    const auto [low, high] = mesh.bounds();
    Mesh result;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const auto corner = [&](int k) {
            // This finds corner k of the triangle that holds index i. Each index gets its own
            // vertex, as triangles that share a corner may need different faces or coordinates
            // there.
            return mesh.vertices[mesh.indices[i - i % 3 + k]].position;
        };
        const vec3 facing =
            glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
        Vertex vertex = mesh.vertices[mesh.indices[i]];
        // Position within the bounds, from 0 to 1; the minimum keeps a flat mesh from dividing by
        // zero.
        const vec3 at = (vertex.position - low) / glm::max(high - low, 1e-6f);
        // The top face takes slopes within about 53 degrees of straight up, but undersides only
        // within about 26 degrees of straight down.
        if (facing.y > 0.6f || facing.y < -0.9f) {
            vertex.uv = place(top, {at.x, 1 - at.z});
        } else if (std::abs(facing.z) + 0.01f > std::abs(facing.x)) {
            // Opposite sides run in opposite directions, so that the drawing is not mirrored on
            // one of them. The small bias above sends 45 degree corners consistently to this
            // branch.
            vertex.uv = place(side, {facing.z < 0 ? at.x : 1 - at.x, 1 - at.y});
        } else {
            vertex.uv = place(side, {facing.x > 0 ? at.z : 1 - at.z, 1 - at.y});
        }
        result.vertices.push_back(vertex);
        result.indices.push_back(static_cast<std::uint32_t>(i));
    }
    return result.weld();
}

Mesh FaceAtlas::fill(Mesh mesh, vec3 color) {
    // All fills share one cell, whatever their colour, as the tint carries it.
    return mesh.edit([&](Vertex& vertex) { vertex.uv = place("white", vec2{0.5f}); }).tint(color);
}

TextureRef FaceAtlas::texture(float grain) const {
    SvgRenderer renderer{{}};
    for (const std::string& path : _job.list(_folder, ".svg"))
        renderer.share(path, _job.readText(path));

    // One by one, as every clipped or see-through group costs a pass over the whole canvas.
    Picture picture{_cells * _cellSize, _cells * _cellSize, Picture::Pixel{255}};
    for (int i = 0; i < std::ssize(_faces); ++i) {
        std::string svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 100 100">)",
            _cellSize);
        std::istringstream layers{_faces[i]};
        // Later ids are drawn over earlier ones, all within the one cell.
        for (std::string id; layers >> id;)
            svg += fmt::format(R"(<use href="#{}"/>)", id);
        picture.draw(renderer.render(_folder, svg + "</svg>"), i % _cells * _cellSize,
                     i / _cells * _cellSize);
    }

    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int cell = y / _cellSize * _cells + x / _cellSize;
            // The bounds check comes first, as unused cells have no entry in the list. White stays
            // unweathered so that fills keep an even colour.
            if (cell >= std::ssize(_faces) || _faces[cell] == "white") continue;
            // The noise is sampled across the whole atlas, so the same drawing weathers
            // differently in each cell. A grain of 0 leaves the factor at 1.
            const vec3 factor = glm::mix(vec3{1}, weathering(vec2{x, y} / vec2(_cellSize)), grain);
            picture.at(x, y) = {glm::min(vec3{picture.at(x, y)} * factor, 255.0f), 255};
        }
    }
    return bake::texture(std::move(picture), 88);
}

}  // namespace bake
