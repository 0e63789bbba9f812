/*
 * Keeps the mesh batches of a level under their ids, so that code knowing just an id can change
 * what a batch draws. A batch has to be made first: adding and removing share one lookup that
 * throws for an unknown id, while `getBatch` answers null. The manager made last is the one that
 * `instance` returns.
 */
#include "game/view/canvas/MeshBatchManager.h"

#include "framework/utils/ArrayUtilities.h"
#include "framework/utils/Trace.h"
#include "platform/runtime/PerRun.h"

#include <stdexcept>

namespace game {
namespace {

runtime::PerRun<Weak<MeshBatchManager>> theManager;

}  // namespace

MeshBatchManager::MeshBatchManager() {
    *theManager = this;
}

MeshBatchManager* MeshBatchManager::instance() {
    return *theManager;
}

scene::MeshBatch* MeshBatchManager::createMeshBatch(std::string_view id, const scene::Mesh& mesh,
                                                    bool rotation) {
    scene::MeshBatch* batch = _batches.put(std::string(id), make<scene::MeshBatch>(mesh, rotation));
    framework::trace("createMeshBatch {} {}", id, _batches.length());
    return batch;
}

Ref<scene::Instance> MeshBatchManager::addMesh(std::string_view id, double x, double y, double z) {
    return addMeshByVector(id, make<scene::Instance>(x, y, z));
}

Ref<scene::Instance> MeshBatchManager::addMeshByVector(std::string_view id,
                                                       Ref<scene::Instance> vector) {
    return instancesOf(id).emplace_back(std::move(vector));
}

void MeshBatchManager::removeMesh(std::string_view id, const scene::Instance* vector) {
    framework::ArrayUtilities::removeValueFromArray(instancesOf(id), vector);
}

void MeshBatchManager::clear() {
    // Empties the lists in place. The batches stay under their ids, so `addMesh` works again at
    // once.
    for (const auto& [id, batch] : _batches)
        batch->instances.clear();
}

void MeshBatchManager::dispose() {
    _batches.dispose(true);
    // A newer manager may already have taken over, and the end of an older one must not unregister
    // it.
    if (instance() == this) theManager->reset();
}

std::vector<Ref<scene::Instance>>& MeshBatchManager::instancesOf(std::string_view id) const {
    scene::MeshBatch* batch = getBatch(id);
    if (!batch) throw std::out_of_range(fmt::format("There is no batch \"{}\".", id));
    return batch->instances;
}

}  // namespace game
