/*
 * Maps between the world and the pixels of the stage, whose size is read anew at each call, so
 * there is nothing to refresh when the stage changes shape.
 */
#include "platform/scene/Camera.h"

#include "platform/runtime/Stage.h"
#include "platform/scene/Frustum.h"

namespace scene {

namespace {

Point stageSize() {
    return {runtime::stage().width(), runtime::stage().height()};
}

}  // namespace

Camera::Camera(std::string name) : Node(std::move(name)) {}

void Camera::setClipRange(double near, double far) {
    _near = near;
    _far = far;
}

glm::dmat4 Camera::viewProjection() const {
    const Point size = stageSize();
    glm::dmat4 projection{0};
    projection[0].x = 1 / _zoom;
    projection[1].y = size.x / size.y / _zoom;
    // After the division by w, which is the distance along +z, depth runs from -1 at the near
    // plane to 1 at the far one.
    projection[2].z = (_far + _near) / (_far - _near);
    projection[2].w = 1;
    projection[3].z = -2 * _far * _near / (_far - _near);
    return projection * glm::inverse(glm::dmat4{worldTransform()});
}

Point Camera::project(Vec3 world) const {
    const glm::dvec4 clip = viewProjection() * glm::dvec4{world, 1};
    // What lies beside or behind the camera lands far off the stage, on its own side.
    const double depth = std::max(clip.w, 1e-3);
    // Clip y points up and the stage's points down, hence the minus. On an 800 by 600 stage, the
    // middle of the view lands at (400, 300).
    return (Point{clip.x, -clip.y} / depth + 1.0) * stageSize() / 2.0;
}

Vec3 Camera::rayThrough(Point pixel) const {
    const Point size = stageSize();
    // Both axes are divided by the width, as the zoom is horizontal: at zoom 0.5 on an 800 by 600
    // stage, pixel (800, 300) gives (0.5, 0).
    const Point slope = (2.0 * pixel - size) / size.x * _zoom;
    return glm::normalize(glm::dmat3{glm::dmat4{worldTransform()}} * Vec3{slope.x, -slope.y, 1});
}

bool Camera::sees(Vec3 centre, double radius) const {
    return Frustum{viewProjection()}.sees(centre, static_cast<float>(radius));
}

Ref<Node> Camera::cloneSelf() const {
    const auto copy = make<Camera>(name());
    copy->setZoom(_zoom);
    copy->setClipRange(_near, _far);
    return copy;
}

}  // namespace scene
