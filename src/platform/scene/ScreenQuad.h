#pragma once

#include "platform/scene/Mesh.h"

namespace scene {

/// A rectangle drawn in clip space, without camera or depth. It covers the viewport, with the top
/// left of its texture (or of what was drawn into it) at the top left, until its own position and
/// scale say otherwise.
class ScreenQuad : public Mesh {
public:
    explicit ScreenQuad(std::string name = "quad", Ref<Material> material = nullptr);

protected:
    Ref<Node> cloneSelf() const override;
};

}  // namespace scene
