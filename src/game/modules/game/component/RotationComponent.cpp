/*
 * Keeps a copy of a node's angles and writes each change through to the node. Turns are tweens on
 * this object rather than on the node, so stopping them leaves the node's other tweens alone.
 */
#include "game/modules/game/component/RotationComponent.h"

#include "platform/base/Numbers.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace game {
namespace {

int facing(double dirX, double dirY) {
    if (dirX == 0 && dirY == -1) return 180;
    if (dirX == 1 && dirY == 0) return 90;
    if (dirX == -1 && dirY == 0) return 270;
    // Stands for (0, 1), and for any direction not matched above, diagonals included.
    return 0;
}

}  // namespace

RotationComponent::RotationComponent(scene::Node& component)
    : _component(&component), _angles(component.rotation()) {}

void RotationComponent::dispose() {
    _component.reset();
    stop();
}

void RotationComponent::stop() {
    tween::killTweensOf(this);
}

void RotationComponent::rotateY(double dirX, double dirY, double duration) {
    if (dirX == 0 && dirY == 0) return;
    const int target = facing(dirX, dirY);
    // -90 is the same facing as 270, so the turn to 0 runs up through 90 degrees. The next line
    // does the like with 360 for the way back.
    if (target == 0 && _targetAngle == 270) setRotY(-90);
    if (target == 270 && _targetAngle == 0) setRotY(360);
    rotateYDeg(target, duration);
}

void RotationComponent::rotateYDeg(double deg, double duration) {
    _targetAngle = toInt(deg);
    tween::to(*this, duration).turn(ROT_Y, _targetAngle);
}

void RotationComponent::rotateYDeg2(double deg, double duration) {
    _targetAngle = toInt(deg);
    tween::to(*this, duration).set(ROT_Y, _targetAngle);
}

void RotationComponent::rotateYTarget(const scene::Node& target, double duration) {
    rotateYPos(target.x(), target.z(), duration);
}

void RotationComponent::rotateYPos(double x, double z, double duration) {
    if (!_component) return;
    const int dx = toInt(_component->x() - x);
    const int dz = toInt(_component->z() - z);
    // A node at (3, 2) seen from (3, 0) gives dx = 0 and dz = 2, hence 90 degrees.
    rotateYDeg(toDegrees(std::atan2(dz, dx)), duration);
}

void RotationComponent::setAngles(Vec3 angles) {
    // Once the node is gone the stored angles stay as they are.
    if (!_component) return;
    _angles = angles;
    _component->setRotation(angles.x, angles.y, angles.z);
}

}  // namespace game
