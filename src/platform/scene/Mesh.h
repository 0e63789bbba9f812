#pragma once

#include "platform/scene/Material.h"
#include "platform/scene/Node.h"

namespace scene {

class Geometry;

struct Surface {
    Ref<Geometry> geometry;
    Ref<Material> material;

    int vertexCount() const;
};

/// A node that draws surfaces, bent by a skin when it has one.
class Mesh : public Node {
public:
    explicit Mesh(std::string name = {});

    /// A box about its origin.
    static Ref<Mesh> box(std::string name, Vec3 size, Ref<Material> material);
    /// One mesh with a surface for each material, from the meshes at and below the sources as
    /// their world transforms place them. The sources are detached.
    static Ref<Mesh> merge(std::span<const Ref<Node>> sources);

    Ref<Mesh> cloneMesh() const;

    std::span<const Surface> surfaces() const;
    /// For every surface.
    void setMaterial(const Ref<Material>& material);

    bool isSkinned() const;
    /// A joint of the skin, whose world transform follows the pose; null when there is none.
    Node* bone(std::string_view name) const;

    /// The pose of this frame is final and is about to be drawn: pin things to bones here.
    Signal<> onPosed;

    // Picking. Only meshes with listeners are picked, and the nearest under the pointer hears it.
    Signal<> onMouseDown;
    Signal<> onMouseUp;
};

}  // namespace scene
