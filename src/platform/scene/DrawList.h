#pragma once

#include "platform/scene/Frustum.h"
#include "platform/scene/Mesh.h"

#include <vector>

namespace scene {

class Light;
class MeshBatch;
class Particles;

/// What one picture shows, culled and in drawing order. It keeps its memory from frame to frame,
/// and is valid until the game next touches the tree.
class DrawList {
public:
    /// The top three rows of a world transform.
    using Rows = glm::mat3x4;

    struct Item {
        const Node* node = nullptr;
        Geometry* geometry = nullptr;  ///< none for particles
        Material* material = nullptr;
        int firstInstance = 0;
        int instanceCount = 1;
        int firstBend = -1;  ///< where a skin's bends start, or none
        float depth = 0;
        std::size_t order = 0;
    };

    void gather(const Node& root, const Frustum& frustum);

    std::span<const Item> items() const { return _items; }
    std::span<const Rows> instances() const { return _instances; }
    /// The bends of the skin that an item's mesh has; empty when it has none.
    std::span<const glm::mat4> bends(const Item& item) const;
    /// The first visible one, or null.
    const Light* light() const { return _light; }

    static Rows rowsOf(const glm::mat4& transform) { return Rows{glm::transpose(transform)}; }

private:
    /// A batch while its instances are gathered.
    struct Crowd {
        const MeshBatch& batch;
        float radius;  ///< about the mesh's origin
        float depthSum = 0;
    };

    void visit(const Node& node);
    void addMesh(const Mesh& mesh);
    void addParticles(const Particles& particles);
    void addBatch(const MeshBatch& batch);
    void addInstancesBelow(const Node& parent, Crowd& crowd);
    void addInstance(glm::vec3 position, float scale, const Node* oriented, Crowd& crowd);
    void addSurfaces(const Mesh& mesh, std::size_t firstInstance, int firstBend, float depth);
    void add(Item item);

    Frustum _frustum;
    const Light* _light = nullptr;
    std::vector<Item> _items;
    std::vector<Rows> _instances;
    // Worked out once for each skin in view, for the culling and then for the draws of every
    // surface.
    std::vector<glm::mat4> _bends;
};

}  // namespace scene
