#pragma once

#include "platform/scene/Mesh.h"

namespace scene {

/// An instance that is not a node. Its holder moves it by changing it in place.
class Instance final : public virtual Object {
public:
    Instance(double x, double y, double z, double w = 1) : x(x), y(y), z(z), w(w) {}

    double x, y, z;
    double w;  ///< the uniform scale
};

/// Draws one mesh many times in one draw, leaving out the instances that are not in view.
///
/// Every visible node below it is an instance: at that node's world position, with its x scale as
/// the uniform scale and, in a batch with rotation, its world orientation. The batch's surfaces
/// have their own copies of the mesh's materials.
class MeshBatch : public Mesh {
public:
    MeshBatch(const Mesh& mesh, bool rotation);

    /// Also drops its instances.
    void dispose() override;

    bool hasRotation() const { return _hasRotation; }

    /// Further instances, unrotated.
    std::vector<Ref<Instance>> instances;

protected:
    Ref<Node> cloneSelf() const override;

private:
    bool _hasRotation;
};

}  // namespace scene
