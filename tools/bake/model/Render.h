#pragma once

#include "bake/model/Model.h"

namespace bake {

struct Fog {
    vec3 color{0};
    float near = 0;
    float far = 1;
};

/// How a scene is photographed. It is lit by the ambient colour and its first light node.
struct Shot {
    int width = 640;
    int height = 360;
    int samples = 2;  ///< along each side of a pixel

    vec3 eye{0, 15.5f, -14.2f};
    vec3 target{0};
    float zoom = 0.25f;
    /// The name of a camera node to look through, in place of the three above.
    std::string camera;

    std::optional<float> frame;  ///< the rest pose without one
    float time = 0.4f;           ///< the age of particle systems, in seconds

    vec3 ambient{0.6f, 0.55f, 0.6f};
    vec4 background{0.13f, 0.1f, 0.22f, 1};  ///< may be clear
    std::optional<Fog> fog;
};

/// Draws in software by the rules of docs/model-format.md, bar normal maps: the same pixels on
/// every machine.
Picture render(const Node& scene, const Shot& shot);

}  // namespace bake
