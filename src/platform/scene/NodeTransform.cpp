/*
 * Keeps a node's pose and the world matrix worked out from it. Setters go through editPose, which
 * first samples a pending track pose, so that it cannot overwrite the edit later, and then marks
 * the world matrices of the node and its descendants stale. Getters go through pose, which samples
 * only when needed. updateWorld builds on the parent's world matrix. Rotations are quaternions
 * inside and degrees in the calls that take x, y and z.
 */
#include "platform/scene/Node.h"

#include "platform/base/Numbers.h"
#include "platform/scene/Playback.h"

namespace scene {

namespace {

constexpr Vec3 RIGHT{1, 0, 0};
constexpr Vec3 UP{0, 1, 0};
constexpr Vec3 FORWARD{0, 0, 1};
constexpr double TINY = 1e-9;

glm::dquat about(Vec3 axis, double degrees) {
    return glm::angleAxis(toRadians(degrees), axis);
}

void turn(Pose& pose, Vec3 axis, double degrees, bool local) {
    const glm::dquat by = about(axis, degrees);
    // Multiplying on the right turns about the node's own axes, on the left about its parent's.
    // Normalizing keeps rounding errors from piling up over many turns.
    pose.rotation = glm::normalize(local ? pose.rotation * by : by * pose.rotation);
}

}  // namespace

const Pose& Node::pose() const {
    if (_poseIsStale) {
        _playback->apply(_pose);
        _poseIsStale = false;
    }
    return _pose;
}

Pose& Node::editPose() {
    pose();
    invalidateWorld();
    return _pose;
}

void Node::invalidateWorld() {
    // A stale node has only stale descendants, which is what lets this stop early. A child must
    // therefore never be made fresh under a stale parent.
    if (_worldIsStale) return;
    _worldIsStale = true;
    for (const Ref<Node>& child : _children)
        child->invalidateWorld();
}

void Node::updateWorld() const {
    _world = _parent ? _parent->worldTransform() * transform() : transform();
    _worldIsStale = false;
}

double Node::x() const {
    return pose().position.x;
}

void Node::setX(double x) {
    editPose().position.x = x;
}

double Node::y() const {
    return pose().position.y;
}

void Node::setY(double y) {
    editPose().position.y = y;
}

double Node::z() const {
    return pose().position.z;
}

void Node::setZ(double z) {
    editPose().position.z = z;
}

double Node::scaleX() const {
    return pose().scale.x;
}

void Node::setScaleX(double scale) {
    editPose().scale.x = scale;
}

double Node::scaleY() const {
    return pose().scale.y;
}

void Node::setScaleY(double scale) {
    editPose().scale.y = scale;
}

double Node::scaleZ() const {
    return pose().scale.z;
}

void Node::setScaleZ(double scale) {
    editPose().scale.z = scale;
}

void Node::rotateX(double degrees, bool local) {
    turn(editPose(), RIGHT, degrees, local);
}

void Node::rotateY(double degrees, bool local) {
    turn(editPose(), UP, degrees, local);
}

void Node::rotateZ(double degrees, bool local) {
    turn(editPose(), FORWARD, degrees, local);
}

Vec3 Node::position() const {
    return pose().position;
}

void Node::setPosition(Vec3 position) {
    editPose().position = position;
}

void Node::setPosition(double x, double y, double z) {
    setPosition({x, y, z});
}

void Node::translateLocal(Vec3 offset) {
    // The offset is turned but not scaled: at a yaw of 90, (0, 0, 1) moves the node by 1 along its
    // parent's x.
    setPosition(position() + pose().rotation * offset);
}

void Node::setScale(double scale) {
    setScale(scale, scale, scale);
}

void Node::setScale(double x, double y, double z) {
    editPose().scale = {x, y, z};
}

Vec3 Node::rotation() const {
    const glm::dmat3 m = glm::mat3_cast(pose().rotation);
    const double level = std::hypot(m[0].x, m[0].y);
    // With y at 90 or -90, x and z turn about the same axis, so z is given as 0 and x takes the
    // whole turn.
    if (level < 1e-6) return {toDegrees(std::atan2(-m[2].y, m[1].y)), m[0].z < 0 ? 90 : -90, 0};

    // Two sets of angles give every rotation. Take the one that tilts less, so that a figure
    // turned right round reads as a yaw of 180 and not as two somersaults.
    const auto angles = [&](double sign) {
        return glm::degrees(Vec3{std::atan2(sign * m[1].z, sign * m[2].z),
                                 std::atan2(-m[0].z, sign * level),
                                 std::atan2(sign * m[0].y, sign * m[0].x)});
    };
    const Vec3 first = angles(1);
    // For a yaw of 150 the first set is (180, 30, 180), whose x and z add up to 360, so the
    // second, (0, 150, 0), is returned.
    return std::abs(first.x) + std::abs(first.z) <= 180 ? first : angles(-1);
}

void Node::setRotation(double x, double y, double z) {
    // Turns about x first, then y, then z, all on the parent's axes; rotation() relies on this
    // order.
    editPose().rotation = about(FORWARD, z) * about(UP, y) * about(RIGHT, x);
}

void Node::setOrientation(const glm::dquat& rotation) {
    editPose().rotation = rotation;
}

void Node::lookAt(Vec3 point, double share) {
    const Vec3 towards = point - position();
    if (!(glm::length(towards) > TINY)) return;
    // Forward is +z. A positive turn about x tips it down, hence the minus before y.
    const glm::dquat facing =
        glm::angleAxis(std::atan2(towards.x, towards.z), UP) *
        glm::angleAxis(std::atan2(-towards.y, std::hypot(towards.x, towards.z)), RIGHT);
    Pose& pose = editPose();
    pose.rotation = glm::normalize(glm::slerp(pose.rotation, facing, share));
}

void Node::resetTransform() {
    editPose() = {};
}

glm::mat4 Node::transform() const {
    const Pose& now = pose();
    const glm::mat3 axes = glm::mat3_cast(glm::quat{now.rotation});
    const glm::vec3 scale{now.scale};
    return {glm::vec4{axes[0] * scale.x, 0}, glm::vec4{axes[1] * scale.y, 0},
            glm::vec4{axes[2] * scale.z, 0}, glm::vec4{now.position, 1}};
}

void Node::setTransform(const glm::mat4& transform) {
    const glm::dmat3 axes{glm::dmat4{transform}};
    Pose& pose = editPose();
    pose.position = transform[3];
    pose.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    const double volume = glm::determinant(axes);
    if (!(std::abs(volume) > TINY * TINY)) return;  // flattened: it has no rotation to read
    // A mirrored matrix is put down to x: a scale of (1, -2, 1) comes back as (-1, 2, 1) with a
    // turn of 180 about z, which is the same matrix.
    if (volume < 0) pose.scale.x = -pose.scale.x;
    pose.rotation = glm::normalize(glm::quat_cast(
        glm::dmat3{axes[0] / pose.scale.x, axes[1] / pose.scale.y, axes[2] / pose.scale.z}));
}

Vec3 Node::worldPosition() const {
    return worldTransform()[3];
}

glm::dquat Node::worldOrientation() const {
    return _parent ? _parent->worldOrientation() * pose().rotation : pose().rotation;
}

}  // namespace scene
