/*
 * Builds, merges, bounds and hit-tests meshes, which are nodes that carry surfaces, each a
 * geometry with a material. Surfaces come in through addSurface(), which also widens the bounds at
 * rest that culling starts from. With joints set, the skinned surfaces follow the joints' nodes
 * instead of the mesh's own transform, so bounds are either guessed cheaply by worldBounds() or
 * worked out joint by joint in posedBounds().
 */
#include "platform/scene/Mesh.h"

#include "platform/scene/Geometry.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace scene {

namespace {

/// The surfaces of one material, each with the node that places it.
struct MergeGroup {
    Ref<Material> material;
    std::vector<std::pair<const Geometry*, const Node*>> parts;
    int vertices = 0;
    int indices = 0;
};

// Walks the tree depth first, so groups stand in the order in which their materials are first met.
// The parts are bare pointers: the nodes must stay alive until the groups are used.
void sortInto(std::vector<MergeGroup>& groups, const Node& node) {
    if (const auto* mesh = dynamic_cast<const Mesh*>(&node)) {
        for (const auto& [geometry, material] : mesh->surfaces()) {
            auto group = std::ranges::find(groups, material, &MergeGroup::material);
            if (group == groups.end()) group = groups.insert(group, {material});
            group->parts.emplace_back(geometry, &node);
            group->vertices += geometry->vertexCount();
            group->indices += geometry->indexCount();
        }
    }
    for (const Ref<Node>& child : node.children())
        sortInto(groups, *child);
}

}  // namespace

int Surface::vertexCount() const {
    return geometry->vertexCount();
}

// Read from the right: a vertex at rest goes into the joint's own space, then to where the joint
// now is in the world.
glm::mat4 Joint::bend() const {
    return node ? node->worldTransform() * inverseBind : glm::mat4{0};
}

Mesh::Mesh(std::string name) : Mesh(std::move(name), Role::Mesh) {}

Mesh::Mesh(std::string name, Role role) : Node(std::move(name), role) {}

void Mesh::dispose() {
    for (Signal<>* signal : {&onPosed, &onMouseDown, &onMouseUp})
        signal->dispose();
    Node::dispose();
}

Ref<Mesh> Mesh::box(std::string name, Vec3 size, Ref<Material> material) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Faces go -x, +x, -y, +y, -z, +z: face 3 has axis 3 / 2 = 1 and an odd number, so +y. Each
    // has four corners of its own, 24 in all, because neighbours differ in normal and uv.
    for (std::uint32_t face = 0; face < 6; ++face) {
        glm::vec3 normal{0};
        normal[static_cast<int>(face / 2)] = face % 2 ? 1 : -1;
        const glm::vec3 up = normal.y == 0 ? glm::vec3{0, 1, 0} : glm::vec3{0, 0, normal.y};
        const glm::vec3 right = glm::cross(normal, up);
        for (const glm::vec2 uv : {glm::vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            const glm::vec3 corner = normal * 0.5f + right * (uv.x - 0.5f) + up * (0.5f - uv.y);
            vertices.push_back({corner * glm::vec3{size}, normal, uv});
        }
        for (const std::uint32_t corner : {0, 2, 1, 1, 2, 3})
            indices.push_back(face * 4 + corner);
    }
    const auto mesh = make<Mesh>(std::move(name));
    mesh->addSurface(
        {make<Geometry>(std::move(vertices), std::move(indices)), std::move(material)});
    return mesh;
}

Ref<Mesh> Mesh::merge(std::span<const Ref<Node>> sources) {
    // The span may be a node's own children, which detaching changes.
    std::vector<Ref<Node>> kept(sources.begin(), sources.end());
    std::erase(kept, nullptr);
    std::vector<MergeGroup> groups;
    for (const Ref<Node>& source : kept)
        sortInto(groups, *source);

    const auto mesh = make<Mesh>("merged");
    for (const MergeGroup& group : groups) {
        // The geometry is filled before addSurface(), which reads its bounds just once. World
        // transforms are baked in here, while the sources still have their parents; detaching them
        // first would lose their places.
        const auto geometry = make<Geometry>();
        geometry->reserve(group.vertices, group.indices);
        for (const auto& [part, node] : group.parts)
            geometry->append(*part, node->worldTransform());
        mesh->addSurface({geometry, group.material});
    }
    for (const Ref<Node>& source : kept)
        source->detach();
    return mesh;
}

Ref<Mesh> Mesh::cloneMesh() const {
    // The temporary Ref keeps the clone alive until the returned one holds it.
    return static_cast<Mesh*>(clone().get());
}

Ref<Node> Mesh::cloneSelf() const {
    const auto copy = make<Mesh>(name());
    // Copies the lists, not what they point to: materials are shared with the source, and the
    // joints still name the source's nodes.
    copy->_surfaces = _surfaces;
    copy->_joints = _joints;
    copy->_bounds = _bounds;
    return copy;
}

void Mesh::addSurface(Surface surface) {
    if (!surface.material) surface.material = make<Material>();
    _bounds.add(surface.geometry->bounds());
    _surfaces.push_back(std::move(surface));
}

void Mesh::setMaterial(const Ref<Material>& material) {
    const Ref<Material> shared = material ? material : make<Material>();
    for (Surface& surface : _surfaces)
        surface.material = shared;
}

Box Mesh::worldBounds() const {
    if (!isSkinned() || _bounds.empty()) return _bounds.transformed(worldTransform());
    // Following the root joint alone leaves the rest of an unseen skeleton unposed.
    const Box roomy = _bounds.grown(glm::length(_bounds.halfSize()) / 2);
    // The margin is half the length of the half size: (2, 2, 1) has length 3, so 1.5. It allows
    // for limbs that reach beyond the box at rest.
    Box bounds = roomy.transformed(_joints[0].bend());
    bounds.add(roomy.transformed(worldTransform()));
    return bounds;
}

Box Mesh::posedBounds() const {
    std::array<glm::mat4, MOST_JOINTS> bends;
    const std::span<glm::mat4> used = std::span{bends}.first(_joints.size());
    bendJoints(used);
    return posedBounds(used);
}

Box Mesh::posedBounds(std::span<const glm::mat4> bends) const {
    assert(bends.size() == _joints.size());
    Box bounds;
    // Each joint's boxes are joined at rest, then bent once. If a vertex's weights are not
    // negative and add up to one, it lies between the places its joints would put it, so their
    // boxes together enclose it.
    for (std::size_t joint = 0; joint < _joints.size(); ++joint) {
        Box bent;
        for (const Surface& surface : _surfaces) {
            const std::vector<Box>& boxes = surface.geometry->jointBounds();
            // A geometry may have boxes for fewer joints than the mesh has.
            if (joint < boxes.size()) bent.add(boxes[joint]);
        }
        if (!bent.empty()) bounds.add(bent.transformed(bends[joint]));
    }
    for (const Surface& surface : _surfaces) {
        // Rigid surfaces, even on a skinned mesh, follow the node itself.
        if (isSkinned() && surface.geometry->isSkinned()) continue;
        bounds.add(surface.geometry->bounds().transformed(worldTransform()));
    }
    return bounds;
}

bool Mesh::inView() const {
    const Node* root = this;
    while (root->parent())
        root = root->parent();
    const auto* scene = dynamic_cast<const Scene*>(root);
    // A mesh whose topmost ancestor is not a Scene has no camera, so it counts as out of view.
    return scene && Frustum{scene->camera().viewProjection()}.sees(worldBounds());
}

std::optional<double> Mesh::intersect(Vec3 origin, Vec3 direction) const {
    // The local direction is not normalized, so hits stay in lengths of the caller's direction. At
    // scale 2, a surface 10 units off along a unit ray is 5 local units away, but the local
    // direction is 0.5 long, giving 10 again.
    const glm::dmat4 toLocal = glm::inverse(glm::dmat4{worldTransform()});
    std::optional<double> nearest;
    for (const Surface& surface : _surfaces) {
        const auto hit = surface.geometry->intersect(toLocal * glm::dvec4{origin, 1},
                                                     toLocal * glm::dvec4{direction, 0});
        if (hit && (!nearest || *hit < *nearest)) nearest = hit;
    }
    return nearest;
}

void Mesh::setJoints(std::vector<Joint> joints) {
    assert(joints.size() <= MOST_JOINTS);
    _joints = std::move(joints);
}

// `into` may be longer than the joint list; entries past it are left as they were.
void Mesh::bendJoints(std::span<glm::mat4> into) const {
    assert(into.size() >= _joints.size());
    for (std::size_t joint = 0; joint < _joints.size(); ++joint)
        into[joint] = _joints[joint].bend();
}

Node* Mesh::bone(std::string_view name) const {
    for (const Joint& joint : _joints) {
        if (joint.node && joint.node->name() == name) return joint.node;
    }
    // A bone that only holds things bends no vertex, so a skin need not list it.
    return isSkinned() ? getChildByName(name) : nullptr;
}

}  // namespace scene
