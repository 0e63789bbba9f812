/*
 * Copies a bone's world transform, combined with a stored offset, to the target node whenever the
 * mesh reports a new pose, from `added` until `removed`.
 */
#include "game/modules/game/component/BoneController.h"

#include "platform/scene/Mesh.h"

#include <stdexcept>

namespace game {

BoneController::BoneController(scene::Mesh& skinnedMesh, std::string_view boneName)
    : _mesh(&skinnedMesh), _bone(skinnedMesh.bone(boneName)) {
    if (!_bone) throw std::runtime_error(skinnedMesh.name() + " isn't a skinned mesh!");
}

bool BoneController::added(scene::Node& target) {
    if (!_mesh) return false;
    _target = &target;
    // Must be read before `follow` first overwrites the transform.
    _offset = target.worldTransform();
    target.setLayer(_mesh->layer() + 1);
    _mesh->onPosed.add({this, &BoneController::follow});
    // Or it would lie at the origin until the mesh is next drawn.
    follow();
    return true;
}

bool BoneController::removed() {
    if (_mesh) _mesh->onPosed.remove({this, &BoneController::follow});
    _target.reset();
    return true;
}

void BoneController::follow() {
    // The offset applies in the bone's own space, so it turns with the bone.
    if (_target && _bone) _target->setTransform(_bone->worldTransform() * _offset);
}

}  // namespace game
