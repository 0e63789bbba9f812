/*
 * Constructs and clones point lights; a clone starts from the defaults, so cloneSelf must copy
 * each setting.
 */
#include "platform/scene/Light.h"

namespace scene {

Light::Light(std::string name) : Node(std::move(name), Role::Light) {}

Ref<Node> Light::cloneSelf() const {
    const auto copy = make<Light>(name());
    copy->color = color;
    copy->radius = radius;
    copy->multiplier = multiplier;
    copy->attenuation = attenuation;
    return copy;
}

}  // namespace scene
