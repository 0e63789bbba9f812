#pragma once

#include "platform/gpu/Handle.h"
#include "platform/scene/Frustum.h"
#include "platform/scene/Resource.h"

#include <glm/gtc/type_precision.hpp>

#include <optional>
#include <vector>

namespace scene {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};
    glm::u8vec4 color{255};
};

/// What bends one vertex of a skin.
struct Influence {
    glm::u8vec4 joints{0};
    glm::vec4 weights{1, 0, 0, 0};
};

/// Triangles, shared by every copy of a mesh. Front faces wind anticlockwise on the screen.
class Geometry final : public Resource {
public:
    Geometry() = default;
    /// Every index must name a vertex. There is an influence for each vertex, or none.
    Geometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
             std::vector<Influence> influences = {});

    /// Adds another, at rest, as a piece that is left out whenever it is not in view. Only for a
    /// geometry that began empty and has not been given to a mesh yet.
    void append(const Geometry& other, const glm::mat4& transform);
    void reserve(int vertices, int indices);

    int vertexCount() const { return static_cast<int>(_vertices.size()); }
    int indexCount() const { return static_cast<int>(_indices.size()); }
    const Box& bounds() const { return _bounds; }
    bool isSkinned() const { return !_influences.empty(); }
    /// For each joint that its skin must have, about the vertices that it bends, at rest.
    const std::vector<Box>& jointBounds() const { return _jointBounds; }
    /// How many lengths of `direction` along a ray it is first hit, from either side.
    std::optional<double> intersect(glm::dvec3 origin, glm::dvec3 direction) const;

    /// Binds all of it, and says how many indices to draw.
    int bind();
    /// As above, for just the pieces in view, nearest first.
    int bind(const Frustum& frustum, const glm::mat4& world);
    void releaseGpuMemory() override;

private:
    struct Piece {
        std::size_t first = 0;
        std::size_t count = 0;
        Box bounds;
        bool shown = false;
        float depth = 0;
    };

    void bindVertices();
    void uploadIndices(const std::vector<std::uint32_t>& indices);

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Influence> _influences;
    std::vector<Box> _jointBounds;
    Box _bounds;
    std::vector<Piece> _pieces;
    std::vector<std::uint32_t> _shownIndices;

    enum class Uploaded { Nothing, All, ShownPieces };
    Uploaded _uploaded = Uploaded::Nothing;
    gpu::Handle _vertexArray;
    gpu::Handle _vertexBuffer;
    gpu::Handle _influenceBuffer;
    gpu::Handle _indexBuffer;
};

}  // namespace scene
