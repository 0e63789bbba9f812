#pragma once

#include "platform/scene/Node.h"

namespace scene {

/// Looks along its own +z.
class Camera final : public Node {
public:
    explicit Camera(std::string name = {});

    /// The tangent of half the horizontal field of view, so larger is wider.
    double zoom() const { return _zoom; }
    void setZoom(double zoom) { _zoom = zoom; }
    void setClipRange(double near, double far);

    /// Where a point of the world lies on the stage, in pixels.
    Point project(Vec3 world) const;
    /// The unit direction, in the world, of the ray through a pixel of the stage.
    Vec3 rayThrough(Point pixel) const;
    /// Whether any of a sphere in the world is in view.
    bool sees(Vec3 centre, double radius) const;
    /// From the world to clip space, for the shape of the stage.
    glm::dmat4 viewProjection() const;

private:
    Ref<Node> cloneSelf() const override;

    double _zoom = 0.5;
    double _near = 0.5;
    double _far = 500;
};

inline constexpr auto ZOOM = tween::property<&Camera::zoom, &Camera::setZoom>;

}  // namespace scene
