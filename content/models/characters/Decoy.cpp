/*
 * Sculpts a small mummy with a bow, animates it and registers it as "smallmummy". figure() dresses
 * SKELETON with a wrapped head, a face, the bow and a body, and takes the limbs and the loose
 * bandage from the mummies' shared functions. Both clips start from standing(): idle() hops, and
 * nono() refuses and then relents.
 */
#include "content/models/characters/Mummies.h"

namespace content::characters::decoy {
namespace {

constexpr std::uint32_t FRESH_LINEN = 0xfcf6ff;
constexpr std::uint32_t PINK = 0xff5c9e;

// The hat joint sits to one side of the head, since it carries the bow. The tail hangs from the
// head, being the loose end of its bandage.
constexpr Skeleton SKELETON{.hips{0, 0.24f, 0},
                            .chest{0, 0.31f, 0},
                            .neck{0, 0.48f, 0},
                            .eyes{0, 0.71f, 0.23f},
                            .mouth{0, 0.57f, 0.2f},
                            .hat{0.08f, 0.93f, 0},
                            .tailParent = HEAD,
                            .tail{0, 0.8f, -0.18f},
                            .tailMiddle{0, 0.8f, -0.34f},
                            .tailEnd{0, 0.8f, -0.52f},
                            .shoulder{0.11f, 0.42f, 0},
                            .wrist{0.28f, 0.42f, 0},
                            .grip{0.32f, 0.42f, 0},
                            .hip{0.065f, 0.23f, 0},
                            .ankle{0.075f, 0.06f, 0}};

Stance standing() {
    Stance stance{.head{-26, 0, 0}, .tail{-20, 0, 0}, .tailTip{-20, 0, 0}};
    stance.setHands({0.26f, 0.34f, 0.04f});
    return stance;
}

/// Shakes her head and wags a hand, then flutters her lashes after all.
Stance nono(float time) {
    Stance stance = standing();
    // Fades the refusal in and out. Everything that shakes is multiplied by it and so comes to
    // rest, while 1 - refusal tilts the head as she gives in.
    const float refusal = during(time, 0, 0.66f, 0.1f);
    const float shake = refusal * wave(time, 5);
    stance.hands = {vec3{0.24f + 0.05f * shake, 0.46f, 0.17f}, vec3{-0.16f, 0.29f, 0.03f}};
    stance.wrists[RIGHT] = {0, 25 * shake, 60};
    stance.head += vec3{0, 30 * shake, 12 * (1 - refusal)};
    stance.chest.y = -8 * shake;
    stance.shift.x = -0.015f;
    // The eyes are nearly shut while she refuses. The two flutters run from 0.72 to 0.81 and from
    // 0.84 to 0.93, after the refusal ends at 0.66, so the terms do not pile up.
    stance.blink = 0.85f * refusal + blinkAt(time, 0.72f, 0.09f) + blinkAt(time, 0.84f, 0.09f);
    stance.hat.y = 20 * refusal * wave(time, 5, 0.2f);
    stance.tail.y = 35 * refusal * wave(time, 5, 0.25f);
    return stance;
}

std::vector<Clip> clips() {
    return {{"idle", 0, 42, idle}, {"nono", 43, 143, nono}};
}

const CharacterRecipe recipe{
    "smallmummy",
    [](const auto& all) { return turnable(Cast{figure(), {3500, 384}}.animated(all)); }, clips};

}  // namespace

Figure figure() {
    using namespace mummies;
    Figure figure{SKELETON};
    const Coat linen = bandages(FRESH_LINEN, {0, 1, 0}, 0.07f);

    const Shape skull = egg({0, 0.71f, 0.01f}, {0.285f, 0.245f, 0.25f});
    // Only paint, like the blush below. The sockets are 0.005 wider than the eyes, which leaves a
    // thin dark rim round them.
    const Shape sockets = egg({0.112f, 0.72f, 0.22f}, {0.105f, 0.115f, 0.11f}).mirrored();
    const Coat face = headWraps(FRESH_LINEN, 0.07f, 0.87f)
                          .with(sockets, 0x8a5070, 0.008f)
                          .with(ball({0.19f, 0.59f, 0.16f}, 0.05f).mirrored(), 0xff9fb8, 0.025f);
    figure.add({skull, face, {HEAD}, 1.3f});
    addEyes(figure, {frontOf(skull, {0.112f, 0.715f}, -0.02f),
                     {0.1f, 0.108f},
                     {0xffffff, Finish::glow},
                     0x22b8d8,
                     0.74f});
    figure.addPair({rod({0.18f, 0.78f, 0.2f}, {0.27f, 0.85f, 0.2f}, 0.018f, 0.008f) |
                        rod({0.2f, 0.74f, 0.19f}, {0.3f, 0.77f, 0.19f}, 0.018f, 0.008f),
                    INK,
                    {EYES}});
    // One slanted, tapering rod and its mirror image join at the bottom to make the heart.
    const Shape heart = rod({0.02f, 0.01f, 0}, {0, -0.012f, 0}, 0.022f, 0.012f).mirrored();
    figure.add(
        {heart.moved(frontOf(skull, {0, 0.565f})), {0xf02860, Finish::gloss}, {MOUTH}, 1.5f});

    // Half of the bow, with a groove pressed into its front. It is mirrored about the knot at the
    // origin, and the whole is tilted there before it moves to the joint.
    const Shape loop =
        slab({{0.01f, 0}, {0.15f, 0.075f}, {0.15f, -0.06f}}, 0.05f, 0.035f)
            .without(rod({0.05f, 0, 0.05f}, {0.12f, 0.005f, 0.055f}, 0.014f, 0.026f));
    const Shape bow = loop.mirrored() | ball({0, 0, 0.02f}, 0.052f);
    figure.add({bow.turned({-15, 0, -18}).moved(SKELETON.hat + vec3{0.01f, 0.045f, 0.06f}),
                {PINK, Finish::gloss},
                {HAT}});

    figure.add({egg({0, 0.34f, 0}, {0.135f, 0.16f, 0.115f}), linen, {HIPS, CHEST}});
    addLimbs(figure, FRESH_LINEN, 0.038f, 0.046f, 0.5f);
    addLooseEnd(figure, FRESH_LINEN, 0.04f);
    return figure;
}

/// A little hop from side to side, which nobody could overlook.
Stance idle(float time) {
    Stance stance = standing();
    // One wave drives both halves of the hop. At 1 she is 0.07 in the air; at -1 she sinks by
    // 0.035 instead. There are two hops to one sway of the hips, so she lands once on each side.
    const float bounce = wave(time, 2, 0.25f);
    stance.travel.y = 0.07f * std::max(bounce, 0.0f);
    stance.shift.y = 0.035f * std::min(bounce, 0.0f);
    stance.stretch = 0.08f * wave(time, 2, 0.15f);
    stance.hips.z = 8 * wave(time);
    stance.head.z = 8 * wave(time, 1, 0.15f);
    stance.setHands({0.27f, 0.39f + 0.07f * wave(time, 2, 0.35f), 0.04f});
    stance.hat.z = 12 * wave(time, 1, 0.3f);
    stance.tailTip.x += 25 * wave(time, 2, 0.5f);
    return stance;
}

}  // namespace content::characters::decoy
