/*
 * Builds and copies batches: a batch shares the source mesh's geometry but clones its materials,
 * and a copied batch gets new Instance objects, so moving an instance in one leaves the other
 * alone.
 */
#include "platform/scene/MeshBatch.h"

namespace scene {

MeshBatch::MeshBatch(const Mesh& mesh, bool rotation)
    : Mesh(mesh.name(), Role::Batch), _hasRotation(rotation) {
    setLayer(mesh.layer());
    for (const Surface& surface : mesh.surfaces())
        addSurface({surface.geometry, surface.material->clone()});
}

void MeshBatch::dispose() {
    instances.clear();
    Mesh::dispose();
}

Ref<Node> MeshBatch::cloneSelf() const {
    const auto copy = make<MeshBatch>(*this, _hasRotation);
    for (const Ref<Instance>& at : instances)
        copy->instances.push_back(make<Instance>(at->x, at->y, at->z, at->w));
    return copy;
}

}  // namespace scene
