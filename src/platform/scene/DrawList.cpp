/*
 * Flattens the visible part of a tree into a sorted list of draws. A walk from the root culls
 * meshes, batches and particles against the frustum; the meshes and batches that survive leave
 * their transforms in one shared array, and skins their matrices in another, and an item for each
 * surface refers to them by index. Sorting comes last and moves only the items, so those indices
 * stay good. Instances must be pushed before the surfaces that use them are added.
 */
#include "platform/scene/DrawList.h"

#include "platform/scene/Light.h"
#include "platform/scene/MeshBatch.h"
#include "platform/scene/Particles.h"

#include <algorithm>
#include <tuple>

namespace scene {

namespace {

constexpr float FIRST = std::numeric_limits<float>::lowest();
constexpr float LAST = std::numeric_limits<float>::max();

}  // namespace

void DrawList::gather(const Node& root, const Frustum& frustum) {
    _frustum = frustum;
    _light = nullptr;
    _items.clear();
    _instances.clear();
    _bends.clear();
    if (root._visible) visit(root);
    // The sort is not stable, so `order` is what keeps equals in the order of the tree.
    std::ranges::sort(_items, {}, [](const Item& item) {
        return std::tuple{item.node->layer(), item.depth, item.order};
    });
}

std::span<const glm::mat4> DrawList::bends(const Item& item) const {
    if (item.firstBend < 0) return {};
    const auto& mesh = static_cast<const Mesh&>(*item.node);
    return std::span{_bends}.subspan(static_cast<std::size_t>(item.firstBend),
                                     mesh.joints().size());
}

void DrawList::visit(const Node& node) {
    switch (node._role) {
    case Node::Role::Plain: break;
    case Node::Role::Mesh:
    case Node::Role::ScreenQuad: addMesh(static_cast<const Mesh&>(node)); break;
    // A batch's children are places to draw its mesh, not things to draw, so the walk stops here.
    case Node::Role::Batch: addBatch(static_cast<const MeshBatch&>(node)); return;
    case Node::Role::Particles: addParticles(static_cast<const Particles&>(node)); break;
    case Node::Role::Light:
        if (!_light) _light = static_cast<const Light*>(&node);
        break;
    }
    for (const Ref<Node>& child : node._children) {
        // A hidden node takes its whole subtree with it, while a mesh that is merely culled still
        // has its children visited.
        if (child->_visible) visit(*child);
    }
}

void DrawList::addMesh(const Mesh& mesh) {
    float depth = LAST;
    int firstBend = -1;
    if (mesh._role != Node::Role::ScreenQuad) {
        const Box bounds = mesh.worldBounds();
        if (!_frustum.sees(bounds)) return;
        if (mesh.isSkinned()) {
            const std::size_t first = _bends.size();
            // Growing may move the array, so the span is taken afterwards and the item keeps an
            // index.
            _bends.resize(first + mesh.joints().size());
            const std::span<glm::mat4> bends = std::span{_bends}.subspan(first);
            mesh.bendJoints(bends);
            // A figure just outside the picture would cost a software GPU all its vertices.
            if (!_frustum.sees(mesh.posedBounds(bends))) return _bends.resize(first);
            firstBend = static_cast<int>(first);
        }
        // By the near side, so that the board comes first: its pixels are then being filled while
        // the vertices of what stands on it are worked out.
        depth = _frustum.depth(bounds.centre()) - glm::length(bounds.halfSize());
    }
    _instances.push_back(rowsOf(mesh.worldTransform()));
    addSurfaces(mesh, _instances.size() - 1, firstBend, depth);
}

void DrawList::addParticles(const Particles& particles) {
    if (!particles.isAlive() || !_frustum.sees(particles.worldBounds())) return;
    add({.node = &particles, .material = &particles.particleMaterial()});
}

void DrawList::addBatch(const MeshBatch& batch) {
    const Box& bounds = batch.bounds();
    if (bounds.empty()) return;
    // The radius holds whichever way the mesh is turned: a box from (-1, 0, -1) to (1, 3, 1) gives
    // the length of (1, 3, 1), about 3.3.
    Crowd crowd{batch, glm::length(glm::max(glm::abs(bounds.low), glm::abs(bounds.high)))};
    const std::size_t first = _instances.size();
    addInstancesBelow(batch, crowd);
    for (const Ref<Instance>& at : batch.instances)
        addInstance({at->x, at->y, at->z}, static_cast<float>(at->w), nullptr, crowd);
    if (const std::size_t count = _instances.size() - first; count > 0) {
        addSurfaces(batch, first, -1, crowd.depthSum / static_cast<float>(count) + crowd.radius);
    }
}

void DrawList::addInstancesBelow(const Node& parent, Crowd& crowd) {
    for (const Ref<Node>& child : parent._children) {
        if (!child->_visible) continue;
        const glm::vec3 position{child->worldTransform()[3]};  // which also settles its pose
        addInstance(position, static_cast<float>(child->_pose.scale.x),
                    crowd.batch.hasRotation() ? child.get() : nullptr, crowd);
        // Descendants are visited even where the child itself was culled.
        if (!child->_children.empty()) addInstancesBelow(*child, crowd);
    }
}

void DrawList::addInstance(glm::vec3 position, float scale, const Node* oriented, Crowd& crowd) {
    // The sphere test needs no orientation, so it can come before the matrix is built.
    if (scale == 0 || !_frustum.sees(position, crowd.radius * std::abs(scale))) return;
    glm::mat4 transform{scale};
    if (oriented) transform = glm::mat4_cast(glm::quat{oriented->worldOrientation()}) * scale;
    // The scaling also touched the last column, so the position must be written after it.
    transform[3] = {position, 1};
    // A sphere about something as tall as a pillar is mostly air.
    const Box bounds = crowd.batch.bounds().transformed(transform);
    if (!_frustum.sees(bounds)) return;
    _instances.push_back(rowsOf(transform));
    crowd.depthSum += _frustum.depth(bounds.centre());
}

void DrawList::addSurfaces(const Mesh& mesh, std::size_t firstInstance, int firstBend,
                           float depth) {
    // An item's instances run from `firstInstance` to the end of the array: 10 with 14 stored
    // means a count of 4.
    for (const Surface& surface : mesh.surfaces()) {
        add({.node = &mesh,
             .geometry = surface.geometry,
             .material = surface.material,
             .firstInstance = static_cast<int>(firstInstance),
             .instanceCount = static_cast<int>(_instances.size() - firstInstance),
             .firstBend = firstBend,
             .depth = depth});
    }
}

// Within a layer: backdrops, then solid things from the front, then all else in the tree's order.
void DrawList::add(Item item) {
    const Material& material = *item.material;
    if (!material.shows()) return;
    // Blended things all get the same depth, which leaves them in tree order. A screen quad
    // already comes with LAST, and is not moved to the front for writing no depth.
    if (material.blend != gpu::Blend::Opaque || material.depthTest == gpu::DepthTest::Always) {
        item.depth = LAST;
    } else if (!material.depthWrite && item.depth != LAST) {
        item.depth = FIRST;
    }
    item.order = _items.size();
    _items.push_back(item);
}

}  // namespace scene
