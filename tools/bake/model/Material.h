#pragma once

#include "bake/Picture.h"

#include <memory>
#include <string>
#include <vector>

namespace bake {

/// A picture inside a model file. One that several filters share is stored once.
struct Texture {
    Picture picture;
    int jpegQuality = 0;  ///< 0 stores a PNG, which keeps the alpha
};
using TextureRef = std::shared_ptr<const Texture>;

inline TextureRef texture(Picture picture, int jpegQuality = 0) {
    return std::make_shared<Texture>(std::move(picture), jpegQuality);
}

/// One step of a material's stack; docs/model-format.md says what each does.
struct Filter {
    enum class Type { texture, color, normalMap, fakeFog };
    enum class Blend { normal, multiply, modulate, add, subtract, difference, screen };

    Type type = Type::texture;
    TextureRef image;
    glm::vec3 color{1};  ///< also the tint of fake fog
    Blend blend = Blend::multiply;
    float alpha = 1;
    bool repeat = true;
    bool enabled = true;
    float top = -0.6f;
    float bottom = -5;
};

inline Filter textureFilter(TextureRef image, bool enabled = true) {
    return {.type = Filter::Type::texture, .image = std::move(image), .enabled = enabled};
}
inline Filter colorFilter(glm::vec3 color, Filter::Blend blend = Filter::Blend::multiply) {
    return {.type = Filter::Type::color, .color = color, .blend = blend};
}
inline Filter normalMapFilter(TextureRef image) {
    return {.type = Filter::Type::normalMap, .image = std::move(image)};
}

struct Material {
    enum class Blend { opaque, alpha, additive, multiply, screen };

    std::string name = "mat";
    std::vector<Filter> filters;
    Blend blend = Blend::opaque;
    bool lights = true;
    bool fog = true;
    bool depthWrite = true;
    bool doubleSided = false;
};
using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef material(Material description = {}) {
    return std::make_shared<Material>(std::move(description));
}

/// For glows and shadows: no light, no fog, no depth written, seen from both sides.
inline MaterialRef overlayMaterial(Material::Blend blend, std::vector<Filter> filters = {}) {
    return material({.filters = std::move(filters),
                     .blend = blend,
                     .lights = false,
                     .fog = false,
                     .depthWrite = false,
                     .doubleSided = true});
}

}  // namespace bake
