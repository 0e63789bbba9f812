/*
 * Meshes the pieces of a figure within a triangle budget, unwraps the hulls through an Atlas and
 * paints colour, shade and shine into one texture. The constructor does the slow work: it builds
 * the lit and glowing meshes, then records point, normal and openness for the pixels that the
 * charts cover. Painting reads those records, so another set of coats needs no new meshing. Hulls,
 * charts and texels refer to a piece by its index in the figure, so the order of the pieces must
 * hold throughout.
 */
#include "bake/sculpt/Cast.h"

#include "bake/sculpt/Atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace bake::sculpt {
namespace {

constexpr int JPEG_QUALITY = 88;
constexpr float FINEST_ERROR = 0.0006f;
constexpr float JOINT_SOFTNESS = 0.024f;

Hull fineHull(const Piece& piece) {
    const vec3 size = piece.shape.bounds().high - piece.shape.bounds().low;
    // A box of side 1 gets cells of 1/52, about 0.019; one of side 0.2 would get 0.0038 and is
    // held at 0.006.
    const float cell = std::max(std::cbrt(size.x * size.y * size.z) / 52, 0.006f);
    return Hull::of(piece.shape, cell).simplified(FINEST_ERROR);
}

/// Drops the triangles that lie deep inside another piece, which moves just as they do.
void dropBuried(Hull& hull, const Piece& piece, const Figure& figure) {
    for (const Piece& other : figure.pieces) {
        if (&other == &piece || piece.bones.size() > 1 || other.bones != piece.bones) continue;
        std::vector<std::uint32_t> kept;
        for (auto index = hull.indices.begin(); index != hull.indices.end(); index += 3) {
            const vec3 a = hull.points[index[0]], b = hull.points[index[1]],
                       c = hull.points[index[2]];
            const auto isBuried = [&](vec3 p) {
                // The box is asked first, which spares the field for points outside it. The depth
                // of 0.014 keeps an overlap where two pieces meet, so no gap opens along the seam.
                return other.shape.bounds().distance(p) == 0 && other.shape(p) < -0.014f;
            };
            if (!std::ranges::all_of(std::array{a, b, c, (a + b + c) / 3.0f}, isBuried))
                kept.insert(kept.end(), index, index + 3);
        }
        hull.indices = std::move(kept);
    }
}

/// Coarsens all pieces alike, until together they are few enough triangles.
std::vector<Hull> hullsWithin(const Figure& figure, std::size_t triangles) {
    std::vector<Hull> fine;
    for (const Piece& piece : figure.pieces) {
        fine.push_back(fineHull(piece));
        if (fine.back().indices.empty())
            throw std::runtime_error(fmt::format("piece {} of the figure is empty", fine.size()));
    }
    // Each round starts again from the fine hulls, so errors do not pile up. With 12000 triangles
    // for a budget of 8000 the error grows by 1.5; the floor of 1.04 keeps the steps from
    // shrinking to nothing near the goal.
    for (float error = FINEST_ERROR; error < 1;) {
        std::vector<Hull> hulls;
        std::size_t total = 0;
        for (std::size_t i = 0; i < fine.size(); ++i) {
            const Piece& piece = figure.pieces[i];
            // A piece with detail 2 may stray half as far as one with detail 1, and so keeps more
            // triangles.
            hulls.push_back(fine[i].simplified(error / piece.detail));
            dropBuried(hulls.back(), piece, figure);
            total += hulls.back().triangleCount();
        }
        if (total <= triangles) return hulls;
        error *= std::max(static_cast<float>(total) / static_cast<float>(triangles), 1.04f);
    }
    throw std::runtime_error(fmt::format("the figure needs more than {} triangles", triangles));
}

/// Figures turn about the upright, so the painted light comes from above and barely from ahead.
vec3 shaded(vec3 color, Finish finish, vec3 normal, float openness) {
    if (finish == Finish::glow) return color;
    const vec3 shade = color * glm::mix(vec3{0.4f, 0.3f, 0.4f}, color, 0.22f);
    const float sky = glm::smoothstep(-1.3f, 0.7f, normal.y + 0.25f * normal.z);
    // An open point that faces straight up gets the full colour; one that faces straight down has
    // a sky of 0.06 and gets 0.53 of it. Openness scales both towards the shade.
    vec3 result = glm::mix(shade, color * 1.04f, (0.5f + 0.5f * sky) * openness);

    const float facing = glm::dot(normal, glm::normalize(vec3{0.2f, 0.8f, 0.55f}));
    if (finish == Finish::gloss) result += 0.2f * glm::smoothstep(0.8f, 1.0f, facing) * openness;
    if (finish == Finish::metal) {
        // The brown band is at its full strength where facing lies between 0.1 and 0.2, and is
        // gone below -0.3 and above 0.6.
        result *= glm::mix(vec3{1}, vec3{0.8f, 0.62f, 0.45f}, during(facing, -0.3f, 0.6f, 0.4f));
        result += vec3{0.25f, 0.25f, 0.3f} * glm::smoothstep(0.75f, 1.0f, facing) * openness;
    }
    return result;
}

Picture::Pixel toPixel(vec3 color) {
    // Adding 0.5 rounds to the nearest step instead of down. The alpha of 255 also keeps a black
    // texel distinct from Pixel{0}, which painted() takes for an empty pixel.
    return {glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f, 255};
}

}  // namespace

Cast::Cast(Figure figure, Budget budget)
    : _figure(std::move(figure)), _textureSize(budget.textureSize) {
    std::vector<float> details;
    for (const Piece& piece : _figure.pieces)
        details.push_back(piece.detail);
    const Atlas atlas{hullsWithin(_figure, budget.triangles), details, _textureSize};

    for (const Atlas::Chart& chart : atlas.charts()) {
        const Piece& piece = _figure.pieces[chart.hull];
        Mesh patch{.indices = chart.indices};
        for (std::size_t i = 0; i < chart.points.size(); ++i) {
            patch.vertices.push_back(vertexAt(piece, chart.points[i]));
            patch.vertices.back().uv = chart.flat[i] / static_cast<float>(_textureSize);
        }
        (piece.coat.finish == Finish::glow ? _glowing : _lit) += patch;
    }

    const auto places = atlas.places();
    for (std::size_t pixel = 0; pixel < places.size(); ++pixel) {
        const auto& place = places[pixel];
        if (!place) continue;
        const Shape& shape = _figure.pieces[place->hull].shape;
        const vec3 normal = shape.normal(place->point);
        // The simplified triangles stray from the shape, so the point is moved back along the
        // normal by its distance: one that floats 0.003 outside moves 0.003 inwards. Coat and
        // openness are then taken at the true surface.
        const vec3 point = place->point - normal * shape(place->point);
        _texels.push_back({pixel, place->hull, point, normal, _figure.openness(point, normal)});
    }
    // This must follow the loop above, as painted() works from the finished texels.
    _texture = texture(painted([](const Piece& piece) { return piece.coat; }), JPEG_QUALITY);
}

Vertex Cast::vertexAt(const Piece& piece, vec3 point) const {
    std::vector<std::pair<float, int>> nearest;
    for (const int bone : piece.bones) {
        // Shortened, so that two bones share a stretch on both sides of their joint.
        const vec3 from = _figure.skeleton.jointOf(bone);
        const vec3 to = _figure.skeleton.endOf(bone);
        nearest.emplace_back(rod(glm::mix(from, to, 0.2f), glm::mix(from, to, 0.8f), 0)(point),
                             bone);
    }
    std::ranges::sort(nearest);

    Vertex vertex{.position = point, .normal = piece.shape.normal(point, 0.012f)};
    float sum = 0;
    for (int i = 0; i < 4 && i < std::ssize(nearest); ++i) {
        vertex.joints[i] = static_cast<std::uint8_t>(nearest[i].second);
        // The nearest bone gets 1 before the division, and one that is 0.024 further away gets
        // exp(-1), about 0.37, which makes shares of 0.73 and 0.27. Bones past the fourth nearest
        // are left out.
        vertex.weights[i] = std::exp((nearest[0].first - nearest[i].first) / JOINT_SOFTNESS);
        sum += vertex.weights[i];
    }
    vertex.weights /= sum;
    return vertex;
}

Picture Cast::painted(const std::function<Coat(const Piece&)>& repaint) const {
    std::vector<Coat> coats;
    for (const Piece& piece : _figure.pieces)
        coats.push_back(repaint(piece));

    Picture picture{_textureSize, _textureSize};
    vec3 mean{0};
    for (const Texel& texel : _texels) {
        const Coat& coat = coats[texel.piece];
        const vec3 color =
            shaded(coat.color(texel.point), coat.finish, texel.normal, texel.openness);
        picture.pixels[texel.pixel] = toPixel(color);
        mean += color / static_cast<float>(_texels.size());
    }
    // Pixels outside the charts take the mean colour, so that filtering across a chart's border
    // does not draw in black.
    std::ranges::replace(picture.pixels, Picture::Pixel{0}, toPixel(mean));
    return picture;
}

Picture Cast::normalMap() const {
    const auto height = [this](int x, int y) {
        return glm::length(vec3{_texture->picture.at(x, y)}) / 255;
    };
    Picture map{_textureSize, _textureSize, toPixel({0.5f, 0.5f, 1})};
    for (int y = 1; y < _textureSize - 1; ++y) {
        for (int x = 1; x < _textureSize - 1; ++x) {
            // Brightness stands for height. Where it rises to the right, the slope in x is
            // negative and the normal leans left, away from the rise. The clamp below limits the
            // lean to about 14 degrees on either axis.
            const vec2 slope{height(x - 1, y) - height(x + 1, y),
                             height(x, y - 1) - height(x, y + 1)};
            const vec3 normal = glm::normalize(vec3{glm::clamp(slope, -0.25f, 0.25f), 1});
            map.at(x, y) = toPixel(normal / 2.0f + 0.5f);
        }
    }
    return map;
}

MaterialRef Cast::newMaterial() const {
    return material({.filters = {textureFilter(_texture)}});
}

Node Cast::animated(const std::vector<Clip>& clips) const {
    Node node{.name = "mesh", .surfaces = {{_lit, newMaterial()}}};
    if (!_glowing.indices.empty()) {
        // The glowing surface needs a material of its own, since its name and lights are changed
        // here and the lit one must keep its own.
        const MaterialRef glow = newMaterial();
        glow->name = "glow";
        glow->lights = false;
        node.surfaces.push_back({_glowing, glow});
    }
    _figure.skeleton.rig(node, perform(clips));
    return node;
}

Node Cast::still() const {
    // Works on a copy of the lit mesh, so that _lit stays without the glowing triangles for later
    // calls.
    return {.name = "mesh", .surfaces = {{Mesh{_lit}.append(_glowing), newMaterial()}}};
}

Node Cast::still(const Stance& stance) const {
    Node skin = still();
    _figure.skeleton.rig(skin, {stance});
    // Takes over just the posed surfaces; the rig stays behind with the temporary node.
    return {.name = "mesh", .surfaces = skin.posed(0)};
}

}  // namespace bake::sculpt
