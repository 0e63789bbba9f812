#pragma once

#include "platform/scene/Node.h"

namespace scene {

/// Looks along its own +z.
class Camera final : public Node {
public:
    explicit Camera(std::string name = {});

    /// The tangent of half the horizontal field of view, so larger is wider.
    double zoom() const;
    void setZoom(double zoom);
    void setClipRange(double near, double far);

    /// Where a point of the world lies on the stage, in pixels.
    Point project(Vec3 world) const;
    /// The unit direction, in the world, of the ray through a pixel of the stage.
    Vec3 rayThrough(Point pixel) const;
    /// Whether any of a sphere in the world is in view.
    bool sees(Vec3 centre, double radius) const;
};

inline constexpr auto ZOOM = tween::property<&Camera::zoom, &Camera::setZoom>;

}  // namespace scene
