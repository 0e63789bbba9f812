#pragma once

#include "platform/scene/Box.h"
#include "platform/scene/Material.h"
#include "platform/scene/Node.h"

#include <optional>

namespace scene {

class Geometry;

struct Surface {
    Ref<Geometry> geometry;
    Ref<Material> material;

    int vertexCount() const;
};

struct Joint {
    Weak<Node> node;
    glm::mat4 inverseBind{1};  ///< from the mesh's space to the joint's, at rest

    /// From the mesh's space at rest to the world.
    glm::mat4 bend() const;
};

/// A node that draws surfaces, bent by a skin when it has one.
class Mesh : public Node {
public:
    static constexpr std::size_t MOST_JOINTS = 32;

    explicit Mesh(std::string name = {});

    /// Also drops its listeners.
    void dispose() override;

    /// A box about its origin.
    static Ref<Mesh> box(std::string name, Vec3 size, Ref<Material> material);
    /// One mesh with a surface for each material, from the meshes at and below the sources as
    /// their world transforms place them. The sources are detached.
    static Ref<Mesh> merge(std::span<const Ref<Node>> sources);

    Ref<Mesh> cloneMesh() const;

    std::span<const Surface> surfaces() const { return _surfaces; }
    /// Without a material it gets a plain white one.
    void addSurface(Surface surface);
    /// For every surface.
    void setMaterial(const Ref<Material>& material);

    /// About its surfaces at rest, in its own space.
    const Box& bounds() const { return _bounds; }
    /// In the world, with room for a skin to move.
    Box worldBounds() const;
    /// Closer than the above, but it has the whole skeleton posed.
    Box posedBounds() const;
    /// As above, from the bends of all its joints, in the skin's order.
    Box posedBounds(std::span<const glm::mat4> bends) const;
    /// Whether it is in a scene whose camera sees any of its bounds.
    bool inView() const;
    /// How many lengths of `direction` along a ray in the world it is first hit, at rest.
    std::optional<double> intersect(Vec3 origin, Vec3 direction) const;

    bool isSkinned() const { return !_joints.empty(); }
    std::span<const Joint> joints() const { return _joints; }
    void setJoints(std::vector<Joint> joints);
    /// Poses the skeleton and writes each joint's bend, in the skin's order; `into` has room for
    /// them all.
    void bendJoints(std::span<glm::mat4> into) const;
    /// A joint of the skin, whose world transform follows the pose; null when there is none.
    Node* bone(std::string_view name) const;

    /// The pose of this frame is final and is about to be drawn: pin things to bones here.
    Signal<> onPosed;

    // Picking. Only meshes with listeners are picked, and the nearest under the pointer hears it.
    Signal<> onMouseDown;
    Signal<> onMouseUp;

protected:
    Mesh(std::string name, Role role);
    Ref<Node> cloneSelf() const override;

private:
    std::vector<Surface> _surfaces;
    std::vector<Joint> _joints;
    Box _bounds;
};

}  // namespace scene
