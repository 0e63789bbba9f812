#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/tween/Property.h"

namespace scene {
class Node;
}

namespace game {

/// Turns a node about the vertical, in degrees. A new turn replaces the running one.
class RotationComponent final : public virtual Object {
public:
    /// Starts from the node's present angles, and holds the node weakly.
    explicit RotationComponent(scene::Node& component);

    void dispose();
    void stop();

    /// Faces a grid direction, the shorter way. (0, 0) does nothing.
    void rotateY(double dirX, double dirY, double duration = 0.5);
    /// The shorter way, to whole degrees.
    void rotateYDeg(double deg, double duration = 0.5);
    /// Straight to that number, through as many full turns as it takes.
    void rotateYDeg2(double deg, double duration = 0.5);
    void rotateYTarget(const scene::Node& target, double duration = 0.5);
    /// Turns to the angle, counted from +x towards +z, at which the node lies from a point.
    void rotateYPos(double x, double z, double duration = 0.5);

    double rotX() const { return _angles.x; }
    double rotY() const { return _angles.y; }
    double rotZ() const { return _angles.z; }
    void setRotX(double degrees) { setAngles({degrees, rotY(), rotZ()}); }
    void setRotY(double degrees) { setAngles({rotX(), degrees, rotZ()}); }
    void setRotZ(double degrees) { setAngles({rotX(), rotY(), degrees}); }

private:
    void setAngles(Vec3 angles);

    Weak<scene::Node> _component;
    Vec3 _angles;
    int _targetAngle = 0;
};

/// For steady spins: `tween::to(*rotation, 2).set(ROT_Y, 360)`.
inline constexpr auto ROT_Y =
    tween::property<&RotationComponent::rotY, &RotationComponent::setRotY>;

}  // namespace game
