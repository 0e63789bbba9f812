#pragma once

#include "framework/utils/AdvancedDictionary.h"
#include "platform/scene/MeshBatch.h"

#include <string_view>

namespace game {

/// The instanced batches of one level, one for each kind of thing, so that every object can find
/// the batch of its kind. Most add a node of their own to it as a child.
class MeshBatchManager final : public virtual Object {
public:
    /// Becomes the instance. Its maker holds it.
    MeshBatchManager();
    /// Null between levels.
    static MeshBatchManager* instance();

    /// The caller adds the batch to the scene. An earlier one of that id is only forgotten.
    scene::MeshBatch* createMeshBatch(std::string_view id, const scene::Mesh& mesh,
                                      bool rotation = true);
    bool hasBatch(std::string_view id) const { return getBatch(id) != nullptr; }
    scene::MeshBatch* getBatch(std::string_view id) const { return _batches.get(std::string(id)); }

    /// Instances that are not nodes. These throw for an id without a batch.
    Ref<scene::Instance> addMesh(std::string_view id, double x, double y, double z);
    Ref<scene::Instance> addMeshByVector(std::string_view id, Ref<scene::Instance> vector);
    void removeMesh(std::string_view id, const scene::Instance* vector);
    /// Drops those instances from every batch. Child nodes stay.
    void clear();

    void dispose();

private:
    std::vector<Ref<scene::Instance>>& instancesOf(std::string_view id) const;

    framework::AdvancedDictionary<std::string, Ref<scene::MeshBatch>> _batches;
};

}  // namespace game
