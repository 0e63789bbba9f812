/*
 * Turns clips into a list of stances, one per frame, and offers the curves and the walk that
 * motions are made of. Mixing and comparing treat a Stance as a plain row of floats, so it must
 * hold nothing else.
 */
#include "bake/sculpt/Motion.h"

#include <algorithm>
#include <bit>
#include <numbers>
#include <stdexcept>

namespace bake::sculpt {

using std::numbers::pi_v;

namespace {

using Numbers = std::array<float, sizeof(Stance) / sizeof(float)>;

bool closes(const Motion& motion) {
    return std::ranges::equal(std::bit_cast<Numbers>(motion(0)), std::bit_cast<Numbers>(motion(1)),
                              [](float a, float b) { return std::abs(a - b) < 0.005f; });
}

}  // namespace

std::vector<Stance> perform(const std::vector<Clip>& clips) {
    std::vector<Stance> frames;
    for (const Clip& clip : clips) {
        if (clip.loops && !closes(clip.motion))
            throw std::runtime_error("the loop \"" + clip.name + "\" does not end as it begins");
        // At least 1, so a clip of a single frame does not divide by zero and shows its stance at
        // time 0.
        const auto length = static_cast<float>(std::max(clip.last - clip.first, 1));
        // Fills the gap before the clip with its first stance. Clips must come in order, since
        // resizing to an earlier frame cuts off what is there. If the last clip ended at 7 and
        // this one runs from 10 to 14, frames 8 and 9 are filled and five more follow.
        frames.resize(clip.first, clip.motion(0));
        for (int frame = 0; frame <= clip.last - clip.first; ++frame)
            frames.push_back(clip.motion(static_cast<float>(frame) / length));
    }
    return frames;
}

Stance mix(const Stance& from, const Stance& to, float share) {
    auto result = std::bit_cast<Numbers>(from);
    std::ranges::transform(result, std::bit_cast<Numbers>(to), result.begin(),
                           [share](float a, float b) { return std::lerp(a, b, share); });
    return std::bit_cast<Stance>(result);
}

Stance between(const std::vector<Key>& keys, float time) {
    // Finds the first key later than `time`, so the span to the key before it is above 0 even when
    // two keys share a time; those make a jump. The list must not be empty.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().stance;
    if (next == keys.end()) return keys.back().stance;
    const Key& previous = *std::prev(next);
    return mix(previous.stance, next->stance, glm::smoothstep(previous.time, next->time, time));
}

float wave(float time, float cycles, float lag) {
    return std::sin(2 * pi_v<float> * (time * cycles - lag));
}

float during(float time, float from, float to, float ease) {
    // If the span is shorter than twice the ease, the two ramps overlap and the peak stays below
    // 1.
    return glm::smoothstep(from, from + ease, time) - glm::smoothstep(to - ease, to, time);
}

float wobble(float time, float from, float length, float swings) {
    // Clamping the age gives 0 both before the start and after the end.
    const float age = std::clamp((time - from) / length, 0.0f, 1.0f);
    return wave(age, swings) * (1 - age) * (1 - age);
}

void stride(Stance& stance, const Gait& gait, float phase) {
    const float reach = gait.distance * gait.contact / 2;
    for (const int side : {RIGHT, LEFT}) {
        // At phase 0 with a contact of 0.6, the right foot is 0.3 into its step, right under the
        // body. The left is at 0.8, halfway through its swing and at full lift.
        const float sinceLanding = glm::fract(phase + gait.contact / 2 + (side == LEFT ? 0.5f : 0));
        vec3& foot = stance.feet[side];
        if (sinceLanding <= gait.contact) {
            // Moves back from `reach` to -`reach` at the speed of the body. The swing below starts
            // and ends at the same two places, so the foot does not jump.
            foot.z += reach - gait.distance * sinceLanding;
            continue;
        }
        // The foot kicks out behind with its toes down, and reaches ahead with its toes up.
        const float swing = (sinceLanding - gait.contact) / (1 - gait.contact);
        const float kick = wave(swing);
        foot.z += reach * (2 * glm::smoothstep(0.0f, 1.0f, swing) - 1 - 0.45f * kick);
        foot.y += gait.lift * wave(swing, 0.5f) * (1 + 0.25f * kick);
        stance.ankles[side].x += gait.lift * (190 * kick + 70 * wave(swing, 0.5f));
    }
}

}  // namespace bake::sculpt
