/*
 * Builds paint out of functions from a point to a colour, and stencils out of functions from a
 * point to a signed number that is negative where paint goes. Layering captures copies of the
 * older functions, so a coat can be reused after others are made from it.
 */
#include "bake/sculpt/Coat.h"

namespace bake::sculpt {

Coat::Coat(std::uint32_t hex, Finish coatFinish)
    : Coat([flat = rgb(hex)](vec3) { return flat; }, coatFinish) {}

Coat::Coat(std::function<vec3(vec3)> pattern, Finish coatFinish)
    : color(std::move(pattern)), finish(coatFinish) {}

Coat Coat::with(Shape::Field stencil, Coat other, float blur) const {
    return {
        [under = color, stencil = std::move(stencil), over = std::move(other.color), blur](vec3 p) {
            // At the stencil's edge both colours mix half and half; beyond `blur` on either side
            // one stands alone. `blur` must be above 0, as smoothstep divides by the span. The
            // finish stays that of the lower coat.
            const float bare = glm::smoothstep(-blur, blur, stencil(p));
            return bare == 1 ? under(p) : glm::mix(over(p), under(p), bare);
        },
        finish};
}

Coat Coat::mottled(float amount, float frequency) const {
    return {[under = color, amount, frequency](vec3 p) {
                // The two noises add up to at most 1.5 either way, so an amount of 0.035 changes
                // the brightness by about 5% at most.
                const float grain = noise(p * frequency) + noise(p * frequency * 3.1f) / 2;
                return under(p) * (1 + amount * grain);
            },
            finish};
}

Shape::Field band(float from, float to, vec3 axis) {
    return [=](vec3 p) { return std::max(from - glm::dot(p, axis), glm::dot(p, axis) - to); };
}

Shape::Field stripes(vec3 axis, float period, float share) {
    return [=](vec3 p) {
        // Negative around the middle of each period: with period 0.1 and share 0.5 it runs from
        // 0.025 at the ends to -0.025 in the middle. The last factor turns shares back into
        // distance, which `blur` and outline() expect.
        return (std::abs(glm::fract(glm::dot(p, axis) / period) - 0.5f) - share / 2) * period;
    };
}

Shape::Field outline(Shape::Field stencil, float width) {
    return
        [stencil = std::move(stencil), width](vec3 p) { return std::abs(stencil(p)) - width / 2; };
}

Shape::Field fromFront(Shape::Field drawing, float depth) {
    return [drawing = std::move(drawing), depth](vec3 p) {
        return std::max(drawing({p.x, p.y, 0}), depth - p.z);
    };
}

Coat bandages(std::uint32_t linen, vec3 axis, float width) {
    const vec3 cloth = rgb(linen);
    const vec3 gap = cloth * vec3{0.36f, 0.3f, 0.32f};
    // The axis must not be parallel to this fixed vector, or the cross product is zero and cannot
    // be normalized.
    const vec3 across = glm::normalize(glm::cross(axis, vec3{0.3f, 0.1f, 1}));
    const Coat strips{[=](vec3 p) {
        const auto tone = [&](float strip) { return 0.94f + 0.08f * noise({strip * 3, 0, 0}); };
        const float wander = 0.2f * noise(p * 5.0f);

        // Each turn of the lower winding lies in the shade of the next.
        const float lower = glm::dot(p, axis + 0.2f * across) / width + wander;
        const float inStrip = glm::fract(lower);
        vec3 result = glm::mix(gap, cloth * tone(std::floor(lower)) * (1 - 0.16f * inStrip),
                               glm::smoothstep(0.0f, 0.07f, inStrip) *
                                   glm::smoothstep(0.0f, 0.2f, 1 - inStrip));

        // Every third turn crosses over the others.
        const float upper = (glm::dot(p, axis - 0.42f * across) / width - wander) / 3;
        // Negative across 0.9 of a strip's width. The gap colour is laid up to that edge first and
        // the cloth over it after, which leaves a dark rim around the upper strip.
        const float outside = std::abs(glm::fract(upper) - 0.5f) * 3 - 0.45f;
        result = glm::mix(gap, result, glm::smoothstep(-0.02f, 0.2f, outside));
        return glm::mix(cloth, result, glm::smoothstep(-0.08f, 0.0f, outside));
    }};
    return strips.mottled(0.035f, 14);
}

}  // namespace bake::sculpt
