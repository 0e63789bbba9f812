/*
 * Draws a node tree into a picture on the CPU. The `Rasteriser` constructor does the drawing: it
 * finds the camera and the first light, sorts posed meshes and particles by layer and
 * transparency, then clips, projects and shades each triangle into buffers with `samples` squared
 * entries per pixel. `picture()` averages those samples down. All surfaces share one depth buffer,
 * and colours stay multiplied by their alpha from the end of `shade` until `picture()` divides it
 * out.
 */
#include "bake/model/Render.h"

#include "bake/model/Noise.h"
#include "bake/model/Shapes.h"

#include <algorithm>
#include <array>
#include <map>

namespace bake {

namespace {

// Triangles are cut at this depth, which keeps the division by depth in `fill` away from zero.
constexpr float NEAREST = 0.2f;

vec3 blended(Filter::Blend blend, vec3 under, vec3 over) {
    switch (blend) {
    case Filter::Blend::normal: return over;
    case Filter::Blend::multiply: return under * over;
    case Filter::Blend::modulate: return under * over * 2.0f;
    case Filter::Blend::add: return under + over;
    case Filter::Blend::subtract: return glm::max(under - over, 0.0f);
    case Filter::Blend::difference: return glm::abs(under - over);
    case Filter::Blend::screen: return under + over - under * over;
    }
    return over;
}

/// Both colours are multiplied by their alpha.
vec4 composed(Material::Blend blend, vec4 under, vec4 over) {
    const vec3 a{under};
    const vec3 b{over};
    // Light added over a clear background still needs some alpha to show, so the brightest channel
    // stands in for it.
    const float cover = std::max({under.a, b.r, b.g, b.b});
    switch (blend) {
    case Material::Blend::opaque: return over;
    case Material::Blend::alpha: return over + under * (1 - over.a);
    case Material::Blend::additive: return {glm::min(a + b, 1.0f), cover};
    // `b` already holds colour times alpha, so the factor is a mix of 1 and the colour: black at
    // alpha 0.5 halves what lies under it.
    case Material::Blend::multiply: return {a * (b + 1.0f - over.a), under.a};
    case Material::Blend::screen: return {a + b - a * b, cover};
    }
    return over;
}

vec4 sample(const Filter& filter, vec2 uv) {
    const Picture& picture = filter.image->picture;
    const glm::ivec2 size{picture.width, picture.height};
    // Texel centres lie at halves: in a picture 4 wide, u = 0.5 gives 1.5, an even mix of texels 1
    // and 2.
    const vec2 place = uv * vec2{size} - 0.5f;
    const auto texel = [&](int right, int down) {
        glm::ivec2 at = glm::ivec2{glm::floor(place)} + glm::ivec2{right, down};
        at = filter.repeat ? (at % size + size) % size : glm::clamp(at, glm::ivec2{0}, size - 1);
        return vec4{picture.at(at.x, at.y)} / 255.0f;
    };
    const vec2 share = glm::fract(place);
    return glm::mix(glm::mix(texel(0, 0), texel(1, 0), share.x),
                    glm::mix(texel(0, 1), texel(1, 1), share.x), share.y);
}

Vertex weighted(const std::array<Vertex, 3>& corners, vec3 weights) {
    const auto mix = [&](auto member) {
        return corners[0].*member * weights.x + corners[1].*member * weights.y +
               corners[2].*member * weights.z;
    };
    return {mix(&Vertex::position), mix(&Vertex::normal), mix(&Vertex::uv), mix(&Vertex::color)};
}

// Camera to world, with z pointing into the scene. The line from `eye` to `target` must not be
// vertical, or the cross product with up is zero.
mat4 lookingAt(vec3 eye, vec3 target) {
    const vec3 forward = glm::normalize(target - eye);
    const vec3 right = glm::normalize(glm::cross({0, 1, 0}, forward));
    return {vec4{right, 0}, vec4{glm::cross(forward, right), 0}, vec4{forward, 0}, vec4{eye, 1}};
}

// `age` runs from 0 to below 1, and `colors` must not be empty. Of three colours, age 0.25 is
// halfway between the first two.
vec4 colorAtAge(const std::vector<vec4>& colors, float age) {
    const float place = age * static_cast<float>(colors.size() - 1);
    const auto first = static_cast<std::size_t>(place);
    return glm::mix(colors[first], colors[std::min(first + 1, colors.size() - 1)],
                    glm::fract(place));
}

/// The living particles as squares that face the camera.
Mesh particleMesh(const Particles& system, const mat4& world, const mat4& camera, float time) {
    Mesh mesh;
    for (int i = 0; i < system.count; ++i) {
        // Seeded by its number, a particle rolls the same dice at every time, so no state is kept
        // between frames. A roll added or moved here changes all the later ones of that particle.
        Dice dice{i};
        const float life = dice.between(system.life.x, system.life.y);
        const float turn = static_cast<float>(i) / static_cast<float>(system.count);
        // A loop spreads the particles evenly over their lives; otherwise they are born one by one
        // during `emitTime`: with 10 particles and 2 seconds, `i` = 5 starts at 1.
        const float t =
            system.loop ? std::fmod(time + turn * life, life) : time - turn * system.emitTime;
        if (t < 0 || t >= life) continue;

        vec3 velocity = system.velocity + dice.within(system.velocitySpread);
        const vec3 outwards = glm::normalize(dice.within(vec3{1}));
        velocity += outwards * dice.between(system.radialSpeed.x, system.radialSpeed.y);
        // Speed that decays with drag covers at most 1 / drag seconds' worth of distance. Without
        // drag the formula would divide by zero.
        const float travel = system.drag > 0 ? (1 - std::exp(-system.drag * t)) / system.drag : t;
        const vec3 local =
            euler({0, system.swirl * t, 0}) *
            (dice.within(system.spread) + velocity * travel + system.gravity * t * t / 2.0f);
        const vec3 centre = system.worldSpace ? vec3{world[3]} + local : world * vec4{local, 1};
        const float size = glm::mix(system.size.x, system.size.y, t / life) *
                           (1 + dice.between(-1, 1) * system.sizeJitter) * glm::length(world[0]);
        // `plane` lies flat, so it is stood up to look back along the camera's z axis and spun
        // there before it takes on the camera's rotation.
        mesh += plane(vec2{size})
                    .rotate({-90, 0, 0})
                    .rotate({0, 0, dice.between(-1, 1) * system.spin * (t + 1)})
                    .transform(mat4{glm::mat3{camera}})
                    .move(centre)
                    .tint(colorAtAge(system.colors, t / life));
    }
    return mesh;
}

class Rasteriser {
public:
    Rasteriser(const Node& scene, const Shot& shot)
        : _shot(shot),
          _size(glm::ivec2{shot.width, shot.height} * shot.samples),
          _camera(lookingAt(shot.eye, shot.target)),
          _zoom(shot.zoom),
          _colors(static_cast<std::size_t>(_size.x) * _size.y,
                  vec4{vec3{shot.background} * shot.background.a, shot.background.a}),
          _depths(_colors.size(), 1e9f) {
        // Must come first: particles turn to `_camera`, and clipping needs `_view`.
        findCameraAndLight(scene);
        for (const auto& [turn, surface] : inDrawOrder(scene))
            draw(surface);
    }

    Picture picture() const {
        Picture result{_shot.width, _shot.height};
        const int n = _shot.samples;
        for (int y = 0; y < result.height; ++y) {
            for (int x = 0; x < result.width; ++x) {
                vec4 sum{0};
                for (int i = 0; i < n * n; ++i)
                    sum += _colors[index(x * n + i % n, y * n + i / n)];
                // A wholly clear pixel has no alpha to divide by. Elsewhere the division keeps
                // edges bright: one opaque red sample among three clear ones gives pure red at
                // alpha 0.25, not a darker red.
                if (sum.a <= 0) continue;
                const vec4 straight{vec3{sum} / sum.a, sum.a / static_cast<float>(n * n)};
                result.at(x, y) = Picture::Pixel{glm::clamp(straight, 0.0f, 1.0f) * 255.0f + 0.5f};
            }
        }
        return result;
    }

private:
    /// The layer, and whether the surface is see-through.
    using Turn = std::pair<int, bool>;

    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * _size.x + x; }

    void findCameraAndLight(const Node& scene) {
        const Node* wanted = _shot.camera.empty() ? nullptr : &scene.find(_shot.camera);
        const auto look = [&](const Node& node, const mat4& world) {
            if (&node == wanted) {
                _camera = world;
                _zoom = node.camera.value_or(Camera{}).zoom;
            }
            if (node.light && !_light) {
                _light = node.light;
                _lightPosition = world[3];
            }
        };
        scene.visit(look, _shot.frame);
        _view = glm::inverse(_camera);
    }

    // False sorts before true, so the opaque surfaces of a layer come before its see-through ones.
    // Equal keys keep the order they were added in, so see-through surfaces blend in scene order.
    std::multimap<Turn, Surface> inDrawOrder(const Node& scene) const {
        std::multimap<Turn, Surface> surfaces;
        const auto gather = [&](const Node& node, const mat4& world) {
            const auto add = [&](Mesh mesh, const MaterialRef& material) {
                const Turn turn{node.layer.value_or(0), material->blend != Material::Blend::opaque};
                surfaces.emplace(turn, Surface{std::move(mesh), material});
            };
            for (auto& [mesh, material] : node.posed(_shot.frame))
                add(mesh.transform(world), material);
            if (const auto& system = node.particles) {
                add(particleMesh(*system, world, _camera, _shot.time), system->material);
            }
        };
        scene.visit(gather, _shot.frame);
        return surfaces;
    }

    float depthOf(const Vertex& vertex) const { return (_view * vec4{vertex.position, 1}).z; }

    void draw(const Surface& surface) {
        const Mesh& mesh = surface.mesh;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const std::array corners{mesh.vertices[mesh.indices[i]],
                                     mesh.vertices[mesh.indices[i + 1]],
                                     mesh.vertices[mesh.indices[i + 2]]};
            const std::vector<Vertex> seen = inFront(corners);
            // `seen` has 0, 3 or 4 corners; four are drawn as a fan of two triangles.
            for (std::size_t k = 2; k < seen.size(); ++k) {
                fill({seen[0], seen[k - 1], seen[k]}, *surface.material);
            }
        }
    }

    /// The part of a triangle that lies before the camera.
    std::vector<Vertex> inFront(const std::array<Vertex, 3>& corners) const {
        std::vector<Vertex> seen;
        for (int i = 0; i < 3; ++i) {
            const int next = (i + 1) % 3;
            const float here = depthOf(corners[i]) - NEAREST;
            const float there = depthOf(corners[next]) - NEAREST;
            if (here >= 0) seen.push_back(corners[i]);
            if ((here >= 0) == (there >= 0)) continue;
            vec3 weights{0};
            // With this corner 0.3 in front of the plane and the next 0.1 behind, the next one
            // weighs 0.75. The signs differ here, so the divisor is not zero.
            weights[next] = here / (here - there);
            weights[i] = 1 - weights[next];
            seen.push_back(weighted(corners, weights));
        }
        return seen;
    }

    void fill(const std::array<Vertex, 3>& corners, const Material& material) {
        std::array<glm::dvec2, 3> at{};
        vec3 nearness{};
        for (int i = 0; i < 3; ++i) {
            const vec3 seen = _view * vec4{corners[i].position, 1};
            nearness[i] = 1 / seen.z;
            // The width scales both axes, which keeps pixels square. At a zoom of 0.25, a point 10
            // ahead and 2.5 aside lands on the picture's side edge.
            const vec2 offset = vec2{seen.x, -seen.y} / (seen.z * _zoom) * vec2(_size).x;
            // On a fine grid the edge sums are exact, so a shared edge is drawn once.
            at[i] = glm::round((vec2{_size} + offset) * 32.0f) / 64.0f;
        }
        const auto edge = [&](int from, glm::dvec2 point) {
            const glm::dvec2 along = at[(from + 1) % 3] - at[from];
            return along.x * (point.y - at[from].y) - along.y * (point.x - at[from].x);
        };
        // Twice the signed area. It is negative for a back, and dividing by it makes the shares of
        // a double-sided back positive again.
        const double area = edge(0, at[2]);
        if (area == 0 || (area < 0 && !material.doubleSided)) return;

        const glm::dvec2 last{_size - 1};
        const glm::ivec2 low{glm::clamp(glm::min(at[0], glm::min(at[1], at[2])), {0, 0}, last)};
        const glm::ivec2 high{glm::clamp(glm::max(at[0], glm::max(at[1], at[2])), {0, 0}, last)};
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                // Slightly off the pixel's middle, so that the point hardly ever falls on an edge
                // drawn through the 1/64 grid, where two triangles would both claim it.
                const glm::dvec2 point{x + 0.500013, y + 0.500029};
                const vec3 shares{glm::dvec3{edge(1, point), edge(2, point), edge(0, point)} /
                                  area};
                if (shares.x < 0 || shares.y < 0 || shares.z < 0) continue;
                // One over depth changes evenly across the screen, depth itself does not: halfway
                // between depths 2 and 4 it is 2.67, not 3.
                const float depth = 1 / glm::dot(shares, nearness);
                const std::size_t pixel = index(x, y);
                // At equal depth the later surface wins.
                if (depth > _depths[pixel]) continue;
                if (material.depthWrite) _depths[pixel] = depth;
                // These weights add up to 1 and correct uv, normal and colour for perspective.
                const vec4 color =
                    shade(weighted(corners, shares * nearness * depth), material, depth);
                _colors[pixel] = composed(material.blend, _colors[pixel], color);
            }
        }
    }

    vec3 lightOn(const Vertex& point) const {
        if (!_light) return _shot.ambient;
        const vec3 towards = _lightPosition - point.position;
        const float distance = glm::length(towards);
        const float facing =
            0.5f + 0.5f * glm::dot(glm::normalize(point.normal), towards / distance);
        // Falls evenly to 0 at the radius, then is bent by the attenuation: halfway out with
        // attenuation 2, a quarter is left.
        const float reach = std::max(1 - distance / _light->radius, 0.0f);
        return _shot.ambient +
               _light->color * _light->multiplier * facing * std::pow(reach, _light->attenuation);
    }

    // The order matters: texture and colour filters as listed, then light, then fake fog, so that
    // light does not brighten that fog, then the shot's own fog.
    vec4 shade(const Vertex& point, const Material& material, float depth) const {
        vec3 color = glm::min(point.color, 1.0f);
        float alpha = point.color.a;
        for (const Filter& filter : material.filters) {
            if (filter.enabled && filter.type == Filter::Type::texture) {
                const vec4 texel = sample(filter, point.uv);
                color = blended(filter.blend, color, texel);
                alpha *= texel.a * filter.alpha;
            } else if (filter.enabled && filter.type == Filter::Type::color) {
                color = glm::mix(color, blended(filter.blend, color, filter.color), filter.alpha);
            }
        }
        if (material.lights) color *= lightOn(point);
        for (const Filter& filter : material.filters) {
            if (!filter.enabled || filter.type != Filter::Type::fakeFog) continue;
            const float sunk = (filter.top - point.position.y) / (filter.top - filter.bottom);
            color = glm::mix(color, blended(filter.blend, color, filter.color),
                             glm::clamp(sunk, 0.0f, 1.0f) * filter.alpha);
        }
        if (const auto& fog = _shot.fog; fog && material.fog) {
            const float lost = glm::clamp((depth - fog->near) / (fog->far - fog->near), 0.0f, 1.0f);
            if (material.blend == Material::Blend::opaque ||
                material.blend == Material::Blend::alpha) {
                color = glm::mix(color, fog->color, lost);
            } else {
                // These blends mix with fog already drawn behind them, so they fade out instead of
                // taking on its colour.
                alpha *= 1 - lost;
            }
        }
        if (material.blend == Material::Blend::opaque) alpha = 1;
        return {glm::clamp(color, 0.0f, 1.0f) * alpha, alpha};
    }

    const Shot& _shot;
    // Declaration order matters: `_colors` is sized from `_size`, and `_depths` from `_colors`.
    glm::ivec2 _size;
    mat4 _camera;
    mat4 _view{1};
    float _zoom;
    std::optional<Light> _light;
    vec3 _lightPosition{0};
    std::vector<vec4> _colors;
    std::vector<float> _depths;
};

}  // namespace

Picture render(const Node& scene, const Shot& shot) {
    return Rasteriser{scene, shot}.picture();
}

}  // namespace bake
