/*
 * Builds the game's logo from one rendered picture, which serves twice. Its alpha channel is the
 * mask from which a brown solid is sculpted, and the picture itself lies as a blended plane just
 * in front of that solid. Both are given the same size, so the letters and their backing line up.
 */
#include "content/scenes/Title.h"

#include "bake/model/Shapes.h"
#include "bake/picture/Svg.h"
#include "bake/sculpt/Hull.h"

namespace content::scenes {
namespace {

constexpr float THICKNESS = 0.3f;

Picture drawing(const Job& job) {
    bake::SvgRenderer renderer{bake::readFile(LETTERING)};
    // The markup below only refers to `#title`, so the shared drawings have to be handed over
    // before it is rendered.
    for (const std::string& path : job.list(SHARED_DRAWINGS, ".svg"))
        renderer.share(path, job.readText(path));
    return renderer.render("the title", R"svg(
        <svg xmlns="http://www.w3.org/2000/svg" width="1152" height="448">
          <use href="#title" transform="translate(576 276)"/>
        </svg>)svg");
}

/// The solid behind the drawing, a little smaller, so that the drawing's smooth edge is the one
/// seen.
Mesh backing(const Picture& face, vec2 size) {
    const Picture mask = face.resized(face.width / 4, face.height / 4);
    const glm::ivec2 last{mask.width - 1, mask.height - 1};
    const auto distance = [&](vec3 p) {
        // Picture rows count downwards and y upwards, hence the minus. The point (0, 0) falls on
        // the middle pixel.
        const glm::ivec2 pixel{(vec2{p.x, -p.y} / size + 0.5f) * vec2{last + 1}};
        const glm::ivec2 inside = glm::clamp(pixel, {0, 0}, last);
        const float cover = pixel == inside ? mask.at(pixel.x, pixel.y).a / 255.0f : 0;
        // Negative means solid. Full cover gives 0.03 * (0.9 - 1) = -0.003 and no cover gives
        // 0.027, so the outline runs where alpha is 0.9, inside the soft edge. The second term
        // limits the depth to 0..THICKNESS.
        return std::max(0.03f * (0.9f - cover), std::max(-p.z, p.z - THICKNESS));
    };
    const bake::sculpt::Shape solid{distance, {{-size / 2.0f, 0}, {size / 2.0f, THICKNESS}}};
    const auto hull = bake::sculpt::Hull::of(solid, 0.03f).simplified(0.02f);

    Mesh mesh{.indices = hull.indices};
    for (const vec3 point : hull.points)
        mesh.vertices.push_back(
            {.position = point,
             .color = glm::mix(rgba(0x3a1808), rgba(0x8a4418), point.z / THICKNESS)});
    return mesh;
}

}  // namespace

Node title(const Job& job, float width) {
    const Picture face = drawing(job);
    const vec2 size{width,
                    width * static_cast<float>(face.height) / static_cast<float>(face.width)};
    Node sign{.name = "title"};
    sign.add("backing", backing(face, size), bake::material({.name = "backing", .lights = false}));
    // The solid starts at z = 0 and the sign faces -z, so -0.04 puts the letters in front of it.
    sign.add("letters", bake::plane(size).rotate({-90, 0, 0}).move({0, 0, -0.04f}),
             bake::overlayMaterial(bake::Material::Blend::alpha,
                                   {bake::textureFilter(bake::texture(face))}))
        .layer = 45;
    return sign;
}

}  // namespace content::scenes
