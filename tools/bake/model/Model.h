#pragma once

#include "bake/model/Material.h"
#include "bake/model/Mesh.h"

#include <list>
#include <optional>
#include <string_view>

namespace bake {

struct Surface {
    Mesh mesh;
    MaterialRef material;
};

/// Looks along its node's +z.
struct Camera {
    float zoom = 0.25f;  ///< the tangent of half the horizontal field of view
    float near = 5;
    float far = 80;
};

struct Light {
    vec3 color{1, 0.8f, 0.5f};
    float radius = 7;
    float multiplier = 1.4f;
    float attenuation = 1;
};

/// The keys are those of docs/model-format.md.
struct Particles {
    MaterialRef material;
    int count = 20;
    vec2 life{1, 1};
    bool loop = true;
    float emitTime = 0;
    vec3 spread{0};
    vec3 velocity{0};
    vec3 velocitySpread{0};
    vec2 radialSpeed{0};
    vec3 gravity{0};
    float drag = 0;
    float swirl = 0;
    vec2 size{0.2f, 0.2f};
    float sizeJitter = 0;
    float spin = 0;
    std::vector<vec4> colors{vec4{1}};
    bool worldSpace = false;
};

/// A tree of nodes, held by value: a copy can be posed and placed without touching the original,
/// though both share their materials. References to children stay valid as more are added.
struct Node {
    std::string name;
    Transform transform;  ///< at rest; a skin is bound in this pose
    /// The local transform at frame 0, 1, 2...; the last one holds. Empty for a still node.
    std::vector<Transform> frames;

    std::vector<Surface> surfaces;
    /// Makes the surfaces a skin: the names of the descendants that `Vertex::joints` counts.
    std::vector<std::string> joints;
    std::optional<Camera> camera;
    std::optional<Light> light;
    std::optional<Particles> particles;
    std::optional<int> layer;

    std::list<Node> children;

    /// Each returns the new child.
    Node& add(std::string childName, Transform place = {});
    Node& add(std::string childName, Mesh mesh, MaterialRef material);
    Node& add(Node child, Transform place);

    /// The first descendant of that name; throws when there is none.
    Node& find(std::string_view wanted);
    const Node& find(std::string_view wanted) const;

    /// Between whole frames it interpolates; without a frame it is the rest pose.
    Transform at(std::optional<float> frame) const;
    /// The surfaces as the skin bends them at a frame, in this node's space.
    std::vector<Surface> posed(std::optional<float> frame) const;
    /// Stops this node and all below it in the pose of one frame.
    Node& freeze(float frame);

    /// Calls `visitor` for this node and all below it, with each one's world matrix.
    void visit(const std::function<void(const Node&, const mat4&)>& visitor,
               std::optional<float> frame = {}, const mat4& parent = mat4{1}) const;
    /// Every surface of the tree, posed and placed, as one mesh.
    Mesh flattened(std::optional<float> frame = {}) const;
};

/// A model is the nameless root whose children become the nodes of a file.
using Model = Node;

}  // namespace bake
