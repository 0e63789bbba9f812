/*
 * Turns a list of filters into snippets of shader code and a table of numbers. The constructor
 * decides first whether everything multiplies, then has each filter write its code and reserve its
 * slots; `apply` later fills those same slots, so the two must agree on what each slot holds.
 * Blend modes and enabled flags are copied when the stack is built, while colours, alphas and
 * offsets are read from the filters at each `apply`.
 */
#include "platform/scene/FilterStack.h"

#include "platform/scene/Image.h"
#include "platform/scene/Renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace scene {

namespace {

constexpr int MOST_SLOTS = 48;

bool multiplies(FilterBlend blend) {
    return blend == FilterBlend::Multiply || blend == FilterBlend::Modulate;
}

/// `c` is the colour so far, and `t` the texel.
const char* textureBlendCode(FilterBlend blend) {
    switch (blend) {
    case FilterBlend::Normal: return "t.rgb";
    case FilterBlend::Multiply: return "c.rgb * t.rgb";
    case FilterBlend::Modulate: return "c.rgb * t.rgb * 2.0";
    case FilterBlend::Add: return "c.rgb + t.rgb";
    case FilterBlend::Subtract: return "max(c.rgb - t.rgb, 0.0)";
    case FilterBlend::Difference: return "abs(c.rgb - t.rgb)";
    case FilterBlend::Screen: return "c.rgb + t.rgb - c.rgb * t.rgb";
    }
    return "c.rgb";
}

/// Every blend with a fixed colour is `c * gain + bias`, with what falls below zero multiplied by
/// `fold`. The shader's `blended` does this.
struct ColorBlend {
    Vec3 gain{1};
    Vec3 bias{0};
    double fold = 0;
};

ColorBlend colorBlend(FilterBlend blend, Vec3 color) {
    switch (blend) {
    case FilterBlend::Normal: return {.gain = Vec3{0}, .bias = color};
    case FilterBlend::Multiply: return {.gain = color};
    case FilterBlend::Modulate: return {.gain = color * 2.0};
    case FilterBlend::Add: return {.bias = color};
    case FilterBlend::Subtract: return {.bias = -color};
    case FilterBlend::Difference: return {.bias = -color, .fold = -1};
    case FilterBlend::Screen: return {.gain = 1.0 - color, .bias = color};
    }
    return {};
}

}  // namespace

FilterStack::FilterStack(std::span<const Ref<Filter>> filters) {
    // Must be settled before any filter is added, as it decides whether colours take slots. A
    // colour counts even while disabled, since it stays in the stack with an alpha of zero.
    _onlyMultiplies = std::ranges::all_of(filters, [](const Filter* filter) {
        const bool counts = dynamic_cast<const ColorFilter*>(filter) ||
                            (dynamic_cast<const TextureFilter*>(filter) && filter->enabled);
        return !counts || multiplies(filter->blend);
    });
    _code.lightFirst = _onlyMultiplies;
    for (const Ref<Filter>& filter : filters)
        add(*filter);
    _code.textures = static_cast<int>(_textures.size());
}

void FilterStack::add(Filter& filter) {
    // A disabled texture, fog or normal map leaves no trace, so only colours can carry a disabled
    // flag into their step.
    if (auto* texture = dynamic_cast<TextureFilter*>(&filter); texture && filter.enabled) {
        const int slot = reserve(1);
        // The step's place in `_textures` is also its index in `uTextures` and its texture unit.
        _code.beforeLight +=
            fmt::format("t = texture(uTextures[{0}], vUv * uFilters[{1}].xy + uFilters[{1}].zw);\n"
                        "c = vec4({2}, c.a * t.a);\n",
                        _textures.size(), slot, textureBlendCode(filter.blend));
        _textures.push_back({texture, filter.blend, true, slot});
    } else if (auto* color = dynamic_cast<ColorFilter*>(&filter)) {
        const int slot = reserve(_onlyMultiplies ? 0 : 2);
        if (!_onlyMultiplies) {
            _code.beforeLight += fmt::format(
                "c.rgb = blended(c.rgb, uFilters[{}], uFilters[{}], 1.0);\n", slot, slot + 1);
        }
        _colors.push_back({color, filter.blend, filter.enabled, slot});
    } else if (auto* fog = dynamic_cast<FakeFogFilter*>(&filter); fog && filter.enabled) {
        const int slot = reserve(3);
        _code.afterLight +=
            fmt::format("c.rgb = blended(c.rgb, uFilters[{0}], uFilters[{1}],\n"
                        "    clamp(vHeight * uFilters[{2}].x + uFilters[{2}].y, 0.0, 1.0));\n",
                        slot, slot + 1, slot + 2);
        _fogs.push_back({fog, filter.blend, true, slot});
    } else if (auto* bumps = dynamic_cast<NormalMapFilter*>(&filter); bumps && filter.enabled) {
        // Of several normal maps, the last wins.
        _normalMap = bumps;
    }
}

int FilterStack::reserve(int slots) {
    // The limit is also the length of the array that `apply` fills, so no slot handed out can lie
    // beyond its end.
    if (_code.slots + slots > MOST_SLOTS)
        throw std::length_error("a material has too many filters");
    // Hands out the old count: with 5 slots taken, a request for 3 returns 5 and leaves 8.
    return std::exchange(_code.slots, _code.slots + slots);
}

bool FilterStack::samples(const gpu::Texture* texture) const {
    return std::ranges::any_of(_textures,
                               [texture](auto& step) { return step.filter->image().is(texture); });
}

double FilterStack::alpha() const {
    double product = 1;
    for (const auto& step : _textures)
        product *= std::clamp(step.filter->alpha, 0.0, 1.0);
    return product;
}

Shader& FilterStack::shader(ShaderVariant variant) {
    // The list holds weak references, so an entry whose shader is gone is passed over and the
    // renderer is asked again.
    for (const auto& [known, shader] : _shaders) {
        if (known == variant && shader) return *shader;
    }
    Shader& shader = Renderer::instance()->shader(variant, _code);
    _shaders.emplace_back(variant, &shader);
    return shader;
}

void FilterStack::apply(const Shader& shader) const {
    std::array<glm::vec4, MOST_SLOTS> numbers;
    const auto store = [&](int slot, const ColorBlend& blend, double alpha) {
        numbers[slot] = {blend.gain, alpha};
        numbers[slot + 1] = {blend.bias, blend.fold};
    };

    // Unpacking a picture binds it, so all are unpacked before any takes its place.
    for (const auto& step : _textures)
        step.filter->image().texture();
    // It takes the unit after the last of the others, and goes before them because fetching it may
    // unpack it. Only a stack with a normal map may be given a bumpy shader.
    if (shader.variant().bumpy) _normalMap->image().texture().bind(_code.textures);
    for (int unit = _code.textures - 1; unit >= 0; --unit) {
        const auto& step = _textures[unit];
        const gpu::Texture& texture = step.filter->image().texture();
        texture.bind(unit);
        const Point offset = step.filter->offset;
        // A render target is read upside down: with an offset of 0.25, a v of 0.1 becomes -0.1 +
        // 0.75 = 0.65, which is 1 - 0.35.
        numbers[step.slot] = texture.isTarget() ? glm::vec4{1, -1, offset.x, 1 - offset.y}
                                                : glm::vec4{1, 1, offset.x, offset.y};
    }

    Vec3 tint{1};
    for (const auto& step : _colors) {
        const ColorBlend blend = colorBlend(step.blend, unpackColor(step.filter->color));
        const double alpha = step.enabled ? step.filter->alpha : 0;
        if (_onlyMultiplies) {
            // All colours go into one factor: a gain of 0.2 at alpha 0.5 multiplies by 0.6, and a
            // disabled colour by 1.
            tint *= glm::mix(Vec3{1}, blend.gain, alpha);
        } else {
            store(step.slot, blend, alpha);
        }
    }

    for (const auto& step : _fogs) {
        const FakeFogFilter& fog = *step.filter;
        const double span = fog.top == fog.bottom ? 1e-3 : fog.top - fog.bottom;
        store(step.slot, colorBlend(step.blend, fog.tint), fog.alpha);
        // The shader gets (top - height) / span from these: with a top of 0 and a bottom of -5, a
        // height of -2 gives 0.4.
        numbers[step.slot + 2] = {-1 / span, fog.top / span, 0, 0};
    }

    shader.set(Uniform::Tint, glm::vec4{tint, alpha()});
    // Slots past the count were never written, so they are not sent.
    shader.set(Uniform::Filters, std::span{numbers}.first(_code.slots));
}

}  // namespace scene
