/*
 * Builds a stout, bandaged character with a fez and a belt, and supplies his poses. figure() makes
 * one linen coat, shares it between head and body, and keeps a smooth body shape from which belt
 * and buckle are derived. The pose functions start from standing() and layer waves over it, and
 * clips() gives them their frames. Two recipes use the same figure, one animated with the clips
 * and one as a still miniature.
 */
#include "content/models/characters/Mummies.h"

namespace content::characters::fat_mummy {
namespace {

constexpr std::uint32_t OLD_LINEN = 0xd8dcec;

constexpr Skeleton SKELETON{.hips{0, 0.36f, 0},
                            .chest{0, 0.62f, 0},
                            .neck{0, 1, 0.03f},
                            .eyes{0, 1.25f, 0.27f},
                            .mouth{0, 1.12f, 0.33f},
                            .hat{0, 1.38f, 0},
                            .tailParent = HIPS,
                            .tail{0.1f, 0.42f, -0.3f},
                            .tailMiddle{0.1f, 0.42f, -0.5f},
                            .tailEnd{0.1f, 0.42f, -0.76f},
                            .shoulder{0.35f, 0.88f, 0.02f},
                            .wrist{0.65f, 0.88f, 0.02f},
                            .grip{0.75f, 0.88f, 0.02f},
                            .hip{0.2f, 0.36f, 0},
                            .ankle{0.21f, 0.1f, 0}};

Stance standing() {
    Stance stance{.chest{-5, 0, 0}, .head{-17, 0, 0}, .tail{-30, 0, 0}, .tailTip{-10, 0, 0}};
    stance.setHands({0.56f, 0.7f, 0.14f});
    stance.ankles = {vec3{0, 20, 0}, vec3{0, -20, 0}};
    return stance;
}

Stance burn(float time) {
    Stance stance = standing();
    stance.travel.y = 0.1f + 0.05f * wave(time);
    stance.stretch = 0.08f * wave(time);
    for (const int side : {RIGHT, LEFT}) {
        stance.hands[side] =
            onSide(side, {0.6f, 1.08f + 0.12f * wave(time, 1, 0.5f * side), 0.05f});
        // The factor runs from 0 to 2, so a foot moves between its resting place and 0.12
        // outwards, upwards and forwards, and never sinks below where it stood.
        stance.feet[side] =
            onSide(side, vec3{0.06f, 0.06f, 0.06f} * (1 + wave(time, 1, 0.5f * side)));
    }
    stance.blink = -0.5f;
    stance.gape = 1;
    stance.hatLift = 0.2f + 0.04f * wave(time, 1, 0.25f);
    stance.tail.x = 30;
    return stance;
}

Stance fight(float time) {
    return brawl(standing(), SKELETON, time);
}

std::vector<Clip> clips() {
    // The 33 frames of run also set its stride length further down, so change both together.
    return {{"run", 0, 33, run},
            {"idle", 34, 124, idle},
            {"burn", 125, 133, burn},
            {"fight", 134, 174, fight}};
}

void addHead(Figure& figure, const Coat& linen) {
    const Shape skull = blend(0.06f, {egg({0, 1.21f, 0.04f}, {0.255f, 0.22f, 0.24f}),
                                      egg({0, 1.08f, 0.08f}, {0.31f, 0.14f, 0.26f})});
    const Shape slit = egg({0, 1.25f, 0.26f}, {0.25f, 0.088f, 0.2f});
    // The core of the skull is first taken out of the cutting shape, so only the outer 0.025 is
    // carved. That leaves a shallow groove with a floor behind the eyes instead of a deep hole.
    figure.add({skull.without(slit.without(skull.grown(-0.025f)), 0.012f),
                linen.with(slit.grown(0.002f), INK),
                {HEAD},
                1.3f});
    addEyes(figure, {frontOf(skull, {0.1f, 1.25f}, -0.02f),
                     {0.078f, 0.076f},
                     {0xffb428, Finish::glow},
                     INK,
                     0.42f,
                     0.4f});

    const vec3 mouth = frontOf(skull, {0, 1.09f}, -0.045f);
    figure.add({egg(mouth, {0.19f, 0.052f, 0.068f}), INK, {MOUTH}, 1.4f});
    // Placed relative to the mouth but bound to HEAD, so the tusks stay put while MOUTH moves.
    figure.addPair({rod(mouth + vec3{0.09f, -0.03f, 0.05f}, mouth + vec3{0.1f, 0.035f, 0.062f},
                        0.028f, 0.016f),
                    {0xfff6d0, Finish::gloss},
                    {HEAD},
                    1.4f});

    const auto worn = [](const Shape& shape) {
        return shape.turned({-10, 0, -12}).moved(SKELETON.hat);
    };
    // Tapers from 0.155 to 0.1, and the drum cuts it off at 0.09 + 0.11 = 0.2, which makes the
    // flat top where the tassel's chain begins.
    const Shape fez =
        rod({0, 0, 0}, {0, 0.3f, 0}, 0.155f, 0.1f).within(drum({0, 0.09f, 0}, 1, 0.11f, 0), 0.02f);
    figure.add(
        {worn(fez), Coat{0x1fa8a8}.with(worn(drum({0, 0.03f, 0}, 1, 0.03f, 0)), GOLD), {HAT}});
    figure.add({worn(chain({{0, 0.2f, 0, 0.022f},
                            {0.12f, 0.21f, 0.02f, 0.012f},
                            {0.17f, 0.14f, 0.03f, 0.016f},
                            {0.19f, 0.07f, 0.03f, 0.036f}})),
                {GOLD, Finish::gloss},
                {HAT}});
}

const CharacterRecipe recipe{
    "npc0", [](const auto& all) { return turnable(Cast{figure(), ON_THE_BOARD}.animated(all)); },
    clips};
const StatueRecipe mapRecipe{"npc0_map", [] { return miniature(figure(), lowered(standing())); }};

}  // namespace

Figure figure() {
    using namespace mummies;
    Figure figure{SKELETON};
    const Coat linen = bandages(OLD_LINEN, {0, 1, 0}, 0.09f);
    addHead(figure, linen);

    const Shape body = blend(0.1f, {egg({0, 0.58f, 0.04f}, {0.47f, 0.37f, 0.44f}),
                                    egg({0, 0.85f, 0}, {0.34f, 0.2f, 0.28f})});
    // Only this piece gets the relief of the windings; the belt needs the smooth body underneath.
    figure.add({wound(body, 0.007f), linen, {HIPS, CHEST}});

    // A champion's belt, for he likes to wrestle.
    const Shape::Field belt = band(0.5f, 0.63f, {0, 1, -0.1f});
    // The tilted band sits higher in front: at z = 0.45 it spans y from about 0.545 to 0.675, with
    // the buckle at 0.62 near the middle. A band has no end sideways, so the body's bounds go with
    // it, grown by 0.03 to leave room for the belt's 0.022 of thickness.
    figure.add({body.grown(0.022f).within({belt, body.bounds().grown(0.03f)}),
                Coat{0x1fa8a8}.with(outline(belt, 0.05f), GOLD),
                {HIPS, CHEST}});
    const vec3 buckle = frontOf(body, {0, 0.62f}, 0.02f);
    figure.add({egg(buckle, {0.15f, 0.125f, 0.05f}), {GOLD, Finish::metal}, {HIPS, CHEST}});
    figure.add({egg(buckle + vec3{0, 0, 0.035f}, {0.07f, 0.07f, 0.04f}),
                {CARNELIAN, Finish::gloss},
                {HIPS, CHEST}});
    addLimbs(figure, OLD_LINEN, 0.085f, 0.092f, 0.6f);
    addLooseEnd(figure, OLD_LINEN, 0.055f);
    return figure;
}

/// A waddle: 33 frames at one frame a tick.
Stance run(float time) {
    Stance stance = standing();
    stride(stance, {pace::PATROL * 33, 0.52f, 0.08f}, time);
    // Shared by the sideways shift and the roll of the hips, which keeps the two in step.
    const float sway = wave(time, 1, -0.25f);
    stance.shift = {0.05f * sway, 0.018f * wave(time, 2, -0.25f) - 0.015f, 0};
    stance.hips = {0, 9 * wave(time), -7 * sway};
    stance.chest.y = -15 * wave(time);
    stance.stretch = 0.045f * wave(time, 2, -0.1f);
    stance.head.z = 8 * wave(time, 1, -0.12f);
    swingArms(stance, {0.58f, 0.76f, 0.13f}, {0, 0.03f, 0.12f}, time);
    stance.hat.z = 9 * wave(time, 1, 0.05f);
    stance.gape = 0.2f + 0.3f * wave(time, 2);
    stance.tail.y = 25 * wave(time);
    stance.tailTip.y = 30 * wave(time, 1, 0.2f);
    return stance;
}

/// It drums on its belly, and mutters.
Stance idle(float time) {
    Stance stance = standing();
    for (const int side : {RIGHT, LEFT}) {
        // The negative half of the wave is clipped to 0, so a hand rests on the belly for half of
        // each beat. The side shifts the phase by half a cycle, so the hands strike in turn.
        const float raised = std::max(wave(time, 2, 0.5f * side), 0.0f);
        stance.hands[side] =
            onSide(side, vec3{0.45f, 0.74f, 0.29f} + vec3{0.1f, 0.12f, 0} * raised);
        // Swings from -20 degrees at rest to 25 with the hand fully raised.
        stance.wrists[side].z = 45 * raised - 20;
    }
    stance.stretch = 0.025f * wave(time, 4, 0.4f);
    stance.hips.z = 3 * wave(time);
    // Added and not assigned, because standing() already tips the head by -17 degrees.
    stance.head += vec3{2 * wave(time, 4, 0.5f), 10 * wave(time), -4 * wave(time, 1, 0.1f)};
    stance.gape = 0.15f + 0.35f * wave(time, 3);
    stance.blink = blinkAt(time, 0.6f, 0.12f);
    stance.gaze.x = 0.02f * wave(time, 1, -0.1f);
    return stance;
}

}  // namespace content::characters::fat_mummy
