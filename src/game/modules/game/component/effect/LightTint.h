#pragma once

#include "game/model/vo/LevelSettings.h"
#include "platform/scene/Material.h"

namespace game {

/// Dresses the material of a spot or an area light, whose filters are a texture and a colour.
inline void tintLight(scene::Material& material, Rgb color, double alpha, LightBlend blend) {
    material.filter<scene::TextureFilter>(0).alpha = alpha;
    material.filter<scene::ColorFilter>(1).color = color.packed();
    material.blend = blend == LightBlend::ADD        ? gpu::Blend::Additive
                     : blend == LightBlend::MULTIPLY ? gpu::Blend::Multiply
                                                     : gpu::Blend::Screen;
    material.build();
}

}  // namespace game
