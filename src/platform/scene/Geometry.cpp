/*
 * Holds triangles in main memory and sends them to the GPU when first bound. `append` merges
 * geometries and remembers each part as a piece with its own bounds; `bind` with a frustum then
 * readies just the pieces in view, and without one readies everything. Both fill the same index
 * buffer, so `_uploaded` records which list it holds. Vertices are sent once for each vertex
 * array, so merging has to be over before the first `bind`, or be followed by `releaseGpuMemory`.
 */
#include "platform/scene/Geometry.h"

#include "platform/scene/Renderer.h"
#include "platform/scene/Shader.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cassert>

namespace scene {

namespace {

template <class Item>
gpu::Handle uploadBuffer(const std::vector<Item>& items) {
    // The buffer stays bound on return, and `describe` depends on that: an attribute takes its
    // source from whatever is bound to GL_ARRAY_BUFFER at the time.
    gpu::Handle buffer{gpu::Handle::Kind::Buffer};
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(items) * sizeof(Item), items.data(), GL_STATIC_DRAW);
    return buffer;
}

template <class Item>
void describe(Attribute attribute, std::size_t offset, int size, GLenum type = GL_FLOAT) {
    const auto location = static_cast<GLuint>(attribute);
    glEnableVertexAttribArray(location);
    // Only the colour is normalised, so its byte 255 reads as 1.0, while a joint number of 7 reads
    // as 7.0.
    glVertexAttribPointer(location, size, type, attribute == Attribute::Color, sizeof(Item),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

Geometry::Geometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
                   std::vector<Influence> influences)
    : _vertices(std::move(vertices)),
      _indices(std::move(indices)),
      _influences(std::move(influences)) {
    assert(_indices.size() % 3 == 0 && (!isSkinned() || _influences.size() == _vertices.size()));
    for (const Vertex& vertex : _vertices)
        _bounds.add(vertex.position);
    for (std::size_t i = 0; i < _influences.size(); ++i) {
        const auto& [joints, weights] = _influences[i];
        for (int k = 0; k < 4; ++k) {
            // The list grows for joints without weight too, but a joint's box stays empty unless
            // some vertex follows it.
            if (joints[k] >= _jointBounds.size()) _jointBounds.resize(joints[k] + 1);
            if (weights[k] > 0) _jointBounds[joints[k]].add(_vertices[i].position);
        }
    }
}

void Geometry::reserve(int vertices, int indices) {
    _vertices.reserve(vertices);
    _indices.reserve(indices);
}

void Geometry::append(const Geometry& other, const glm::mat4& transform) {
    const auto firstVertex = static_cast<std::uint32_t>(_vertices.size());
    const std::size_t firstIndex = _indices.size();
    _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
    _indices.insert(_indices.end(), other._indices.begin(), other._indices.end());
    if (firstVertex > 0) {
        // The added indices counted from zero: after 100 earlier vertices, 2 has to become 102.
        for (std::size_t i = firstIndex; i < _indices.size(); ++i)
            _indices[i] += firstVertex;
    }

    // A mesh that grows by merging stays where it is, so most of it is only copied.
    if (transform != glm::mat4{1}) {
        const glm::mat3 axes{transform};
        const float volume = glm::determinant(axes);
        // Under uneven scaling the inverse transpose keeps normals at right angles to the surface.
        // A flattening transform has no inverse, so its axes are used as they are.
        const glm::mat3 forNormals = volume == 0 ? axes : glm::transpose(glm::inverse(axes));
        for (Vertex& vertex : std::span{_vertices}.subspan(firstVertex)) {
            vertex.position = transform * glm::vec4{vertex.position, 1};
            vertex.normal = forNormals * vertex.normal;
        }
        // A mirroring transform reverses the winding of triangles, so two corners trade places:
        // (0, 1, 2) becomes (0, 2, 1).
        for (std::size_t i = firstIndex; volume < 0 && i < _indices.size(); i += 3)
            std::swap(_indices[i + 1], _indices[i + 2]);
    }

    const auto addPiece = [&](const Piece& piece) {
        _pieces.push_back(
            {firstIndex + piece.first, piece.count, piece.bounds.transformed(transform)});
        _bounds.add(_pieces.back().bounds);
    };
    // A geometry that was never merged into counts as one single piece.
    if (other._pieces.empty()) addPiece({0, other._indices.size(), other._bounds});
    std::ranges::for_each(other._pieces, addPiece);
}

// Finds where the ray meets each triangle's plane, as corner 0 plus u times `a` plus v times `b`.
// For corners (0, 0, 0), (1, 0, 0) and (0, 1, 0), a ray from (0.25, 0.25, 2) along (0, 0, -1) has
// u and v of 0.25 and a distance of 2. Distances are in lengths of `direction`, and both sides of
// a triangle count.
std::optional<double> Geometry::intersect(glm::dvec3 origin, glm::dvec3 direction) const {
    constexpr double SEAM = 1e-9;  // so that no ray slips between two triangles
    std::optional<double> nearest;
    for (std::size_t i = 0; i < _indices.size(); i += 3) {
        const auto corner = [&](int k) { return glm::dvec3{_vertices[_indices[i + k]].position}; };
        const glm::dvec3 a = corner(1) - corner(0);
        const glm::dvec3 b = corner(2) - corner(0);
        const glm::dvec3 normal = glm::cross(a, b);
        const double facing = -glm::dot(direction, normal);
        // The ray runs parallel to the plane, or the triangle has no area.
        if (facing == 0) continue;
        const glm::dvec3 offset = origin - corner(0);
        const glm::dvec3 sweep = glm::cross(offset, direction);
        const double u = glm::dot(b, sweep) / facing;
        const double v = -glm::dot(a, sweep) / facing;
        const double distance = glm::dot(offset, normal) / facing;
        const bool hit = u >= -SEAM && v >= -SEAM && u + v <= 1 + SEAM && distance >= 0;
        if (hit && (!nearest || distance < *nearest)) nearest = distance;
    }
    return nearest;
}

int Geometry::bind() {
    bindVertices();
    // The index buffer is bound as part of the vertex array, so `bindVertices` has to come first.
    if (std::exchange(_uploaded, Uploaded::All) != Uploaded::All) uploadIndices(_indices);
    return indexCount();
}

int Geometry::bind(const Frustum& frustum, const glm::mat4& world) {
    if (_pieces.empty()) return bind();
    bindVertices();
    bool changed = std::exchange(_uploaded, Uploaded::ShownPieces) != Uploaded::ShownPieces;
    const bool moved = world != glm::mat4{1};
    for (Piece& piece : _pieces) {
        const Box bounds = moved ? piece.bounds.transformed(world) : piece.bounds;
        const bool shown = frustum.sees(bounds);
        changed |= shown != piece.shown;
        piece.shown = shown;
        piece.depth = shown ? frustum.depth(bounds.centre()) : 0;
    }

    // The indices are sent again only when a piece comes or goes, and the level is still one draw.
    if (changed) {
        // Near pieces go first. They may be reordered because each carries its own range, and the
        // order is not renewed while the same pieces stay in view.
        std::ranges::sort(_pieces, {}, &Piece::depth);
        _shownIndices.clear();
        _shownIndices.reserve(_indices.size());
        for (const Piece& piece : _pieces) {
            const auto indices =
                std::span{_indices}.subspan(piece.first, piece.shown ? piece.count : 0);
            _shownIndices.insert(_shownIndices.end(), indices.begin(), indices.end());
        }
        uploadIndices(_shownIndices);
    }
    return static_cast<int>(_shownIndices.size());
}

void Geometry::bindVertices() {
    if (_vertexArray) {
        glBindVertexArray(_vertexArray);
        return;
    }
    _vertices.shrink_to_fit();  // a merged one has stopped growing
    _indices.shrink_to_fit();
    _vertexArray = gpu::Handle{gpu::Handle::Kind::VertexArray};
    glBindVertexArray(_vertexArray);
    _vertexBuffer = uploadBuffer(_vertices);
    describe<Vertex>(Attribute::Position, offsetof(Vertex, position), 3);
    describe<Vertex>(Attribute::Normal, offsetof(Vertex, normal), 3);
    describe<Vertex>(Attribute::Uv, offsetof(Vertex, uv), 2);
    describe<Vertex>(Attribute::Color, offsetof(Vertex, color), 4, GL_UNSIGNED_BYTE);
    if (isSkinned()) {
        _influenceBuffer = uploadBuffer(_influences);
        describe<Influence>(Attribute::Joints, offsetof(Influence, joints), 4, GL_UNSIGNED_BYTE);
        describe<Influence>(Attribute::Weights, offsetof(Influence, weights), 4);
    }
    // Made while the vertex array is bound, which therefore remembers it. It has no contents until
    // `uploadIndices`.
    _indexBuffer = gpu::Handle{gpu::Handle::Kind::Buffer};
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    Renderer::noteUpload(*this);
}

void Geometry::uploadIndices(const std::vector<std::uint32_t>& indices) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(std::uint32_t),
                 indices.data(), _pieces.empty() ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
}

void Geometry::releaseGpuMemory() {
    // The arrays in main memory remain, so the next `bind` can rebuild everything.
    _uploaded = Uploaded::Nothing;
    for (gpu::Handle* handle : {&_vertexArray, &_vertexBuffer, &_influenceBuffer, &_indexBuffer})
        *handle = {};
}

}  // namespace scene
