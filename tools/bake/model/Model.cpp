/*
 * Builds, searches and poses a tree of nodes. Posing rests on at(), which gives a node's local
 * transform at a frame; visit() multiplies these down the tree into world matrices. posed() uses
 * such matrices to bend a skin by its joints, and flattened() and freeze() build on it to bake a
 * pose into plain meshes.
 */
#include "bake/model/Model.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace bake {

namespace {

const Node* search(const Node& node, std::string_view name) {
    for (const Node& child : node.children) {
        // A child is tested before its descendants, and its whole subtree before the next sibling;
        // this order decides which of several equal names is found.
        if (child.name == name) return &child;
        if (const Node* found = search(child, name)) return found;
    }
    return nullptr;
}

/// The matrix of each of the skin's joints in the space of its node.
std::vector<mat4> jointMatrices(const Node& skin, std::optional<float> frame) {
    // The walk starts below the skin, so its own transform stays out. The result follows
    // skin.joints, which is how Vertex::joints can index it.
    std::map<const Node*, mat4> matrices;
    for (const Node& child : skin.children) {
        child.visit([&](const Node& node, const mat4& matrix) { matrices[&node] = matrix; }, frame);
    }
    std::vector<mat4> result;
    for (const std::string& joint : skin.joints)
        result.push_back(matrices.at(&skin.find(joint)));
    return result;
}

}  // namespace

Node& Node::add(std::string childName, Transform place) {
    return children.emplace_back(Node{.name = std::move(childName), .transform = place});
}

Node& Node::add(std::string childName, Mesh mesh, MaterialRef material) {
    Node& child = add(std::move(childName));
    child.surfaces.push_back({std::move(mesh), std::move(material)});
    return child;
}

Node& Node::add(Node child, Transform place) {
    // Replaces the rest transform but not the child's frames, which still decide its place once a
    // frame is given.
    child.transform = place;
    return children.emplace_back(std::move(child));
}

const Node& Node::find(std::string_view wanted) const {
    if (const Node* found = search(*this, wanted)) return *found;
    throw std::runtime_error("no node is named " + std::string(wanted));
}

Node& Node::find(std::string_view wanted) {
    return const_cast<Node&>(std::as_const(*this).find(wanted));
}

Transform Node::at(std::optional<float> frame) const {
    if (!frame || frames.empty()) return transform;
    // With three frames, 1.25 blends a quarter of the way from frame 1 to 2. A frame of 7 is held
    // at 2, where the successor is capped at 2 as well.
    const float held = std::clamp(*frame, 0.0f, static_cast<float>(frames.size() - 1));
    const auto whole = static_cast<std::size_t>(held);
    const Transform& from = frames[whole];
    const Transform& to = frames[std::min(whole + 1, frames.size() - 1)];
    const float share = glm::fract(held);
    return {glm::mix(from.position, to.position, share),
            glm::slerp(from.rotation, to.rotation, share), glm::mix(from.scale, to.scale, share)};
}

std::vector<Surface> Node::posed(std::optional<float> frame) const {
    if (joints.empty() || !frame) return surfaces;
    std::vector<mat4> bends = jointMatrices(*this, frame);
    // The inverse rest matrix takes a vertex into the joint's space, and the posed one brings it
    // back. A joint that rises from y = 1 to 3 lifts its vertices by 2, or by 1 at a weight of one
    // half.
    const std::vector<mat4> rest = jointMatrices(*this, {});
    for (std::size_t i = 0; i < bends.size(); ++i)
        bends[i] *= glm::inverse(rest[i]);

    std::vector<Surface> result = surfaces;
    for (Surface& surface : result) {
        surface.mesh.edit([&](Vertex& vertex) {
            mat4 bend{0};
            for (int i = 0; i < 4; ++i)
                bend += bends.at(vertex.joints[i]) * vertex.weights[i];
            vertex.position = bend * vec4{vertex.position, 1};
            const vec3 normal = glm::mat3{bend} * vertex.normal;
            if (glm::length(normal) > 0) vertex.normal = glm::normalize(normal);
        });
    }
    return result;
}

Node& Node::freeze(float frame) {
    // The order matters: posed() needs the joints and the frames of the descendants, and at()
    // needs this node's frames, so each is read before it is cleared.
    surfaces = posed(frame);
    joints.clear();
    transform = at(frame);
    frames.clear();
    for (Node& child : children)
        child.freeze(frame);
    return *this;
}

void Node::visit(const std::function<void(const Node&, const mat4&)>& visitor,
                 std::optional<float> frame, const mat4& parent) const {
    const mat4 world = parent * at(frame).matrix();
    visitor(*this, world);
    for (const Node& child : children)
        child.visit(visitor, frame, world);
}

Mesh Node::flattened(std::optional<float> frame) const {
    Mesh all;
    const auto gather = [&](const Node& node, const mat4& world) {
        // posed() returns copies, so placing them leaves the tree untouched. The skin bends in its
        // node's space before the world matrix is applied.
        for (Surface& surface : node.posed(frame))
            all += surface.mesh.transform(world);
    };
    visit(gather, frame);
    return all;
}

}  // namespace bake
