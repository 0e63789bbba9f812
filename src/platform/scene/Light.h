#pragma once

#include "platform/scene/Node.h"

namespace scene {

/// A point light. docs/model-format.md gives the formula.
class Light final : public Node {
public:
    explicit Light(std::string name = {});

    Vec3 color{1};
    double radius = 10;
    double multiplier = 1;
    double attenuation = 1;

private:
    Ref<Node> cloneSelf() const override;
};

}  // namespace scene
