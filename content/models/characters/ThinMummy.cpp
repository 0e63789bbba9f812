/*
 * Builds a lanky mummy and the stances of its clips. The figure is modelled on SKELETON with the
 * shared mummy helpers, and the clip table gives each stance function its range of frames; such a
 * function turns a time from 0 to 1 into a pose. All but falldown start from lurking() and change
 * some of its values, so an edit there shows in nearly every clip and in the miniature. The two
 * recipes bring figure and stances together.
 */
#include "content/models/characters/Mummies.h"

namespace content::characters::thin_mummy {
namespace {

// The tail is parented to the head and carries the loose end of bandage. Its joints share x and y,
// since addLooseEnd lays a straight strip along z between them.
constexpr Skeleton SKELETON{.hips{0, 0.74f, 0},
                            .chest{0, 0.88f, 0},
                            .neck{0, 1.28f, 0.03f},
                            .eyes{0, 1.58f, 0.27f},
                            .mouth{0, 1.41f, 0.27f},
                            .hat{0, 1.8f, 0},
                            .tailParent = HEAD,
                            .tail{0.06f, 1.68f, -0.12f},
                            .tailMiddle{0.06f, 1.68f, -0.38f},
                            .tailEnd{0.06f, 1.68f, -0.68f},
                            .shoulder{0.2f, 1.15f, 0},
                            .wrist{0.68f, 1.15f, 0},
                            .grip{0.78f, 1.15f, 0},
                            .hip{0.1f, 0.72f, 0},
                            .ankle{0.12f, 0.1f, 0}};

/// Hunched, with its arms out and its hands dangling.
Stance lurking() {
    Stance stance{.shift{0, -0.05f, -0.03f},
                  .chest{10, 0, 0},
                  .head{-34, 0, 0},
                  .tail{-25, 0, 0},
                  .tailTip{-25, 0, 0}};
    stance.setHands({0.33f, 1.17f, 0.45f});
    stance.wrists.fill({0, 0, -35});
    stance.ankles = {vec3{0, -10, 0}, vec3{0, 10, 0}};
    stance.feet = {vec3{0.04f, 0, 0}, vec3{-0.04f, 0, 0}};
    return stance;
}

Stance burn(float time) {
    Stance stance = lurking();
    for (const int side : {RIGHT, LEFT}) {
        // The lag sets the two sides half a wave apart, so they take turns. The max below keeps a
        // foot at rest for the half wave in which it would otherwise sink into the floor.
        const float lag = 0.5f * side;
        stance.feet[side] +=
            onSide(side, vec3{0.08f, 0.36f, 0.12f} * std::max(wave(time, 3, lag), 0.0f));
        stance.hands[side] = onSide(side, {0.5f + 0.12f * wave(time, 4, lag),
                                           1.48f + 0.12f * wave(time, 4, lag + 0.25f), 0.1f});
        stance.wrists[side].z = 50 * wave(time, 4, lag + 0.4f);
    }
    stance.shift = {-0.07f * wave(time, 3), 0.04f * wave(time, 6, 0.2f) - 0.04f, 0};
    stance.chest = {-6, 14 * wave(time), 10 * wave(time, 3)};
    stance.head = {-22, 28 * wave(time, 2), 10 * wave(time, 3, 0.2f)};
    stance.blink = -0.3f;
    stance.gape = 0.9f + 0.3f * wave(time, 6);
    stance.tail = {30, 40 * wave(time, 3), 0};
    return stance;
}

// The time is ignored: one pose is held for the whole clip.
Stance falldown(float) {
    Stance stance{
        .stretch = 0.15f, .head{-40, 0, 0}, .blink = -0.35f, .gape = 1.3f, .tail{100, 0, 0}};
    stance.setHands({0.42f, 1.62f, 0.05f});
    stance.feet = {vec3{0.14f, 0.25f, 0.2f}, vec3{-0.14f, 0.05f, -0.1f}};
    stance.ankles.fill({45, 0, 0});
    return stance;
}

/// Hands clasped, one foot up behind, swaying to a song only it can hear.
Stance love(float time) {
    Stance stance = lurking();
    stance.setHands({0.07f, 1.1f, 0.27f});
    stance.wrists.fill({0, 0, 30});
    stance.shift.x = 0.05f * wave(time);
    stance.hips.z = 7 * wave(time);
    // The sway has offsets of 0, 0.1 and 0.2 of a cycle at hips, chest and head, so it runs
    // through the body instead of tilting it in one piece.
    stance.chest = {6, 14 * wave(time, 1, 0.1f), -14 * wave(time, 1, 0.1f)};
    stance.head = {-28, 0, -16 * wave(time, 1, 0.2f)};
    stance.stretch = 0.05f * wave(time, 2);
    stance.feet[LEFT] = {-0.06f, 0.34f + 0.05f * wave(time, 2), -0.3f};
    stance.ankles[LEFT].x = 100;
    stance.blink = 0.45f + 0.15f * wave(time, 2);
    stance.gape = -0.3f;
    stance.tail.y = 30 * wave(time, 2);
    return stance;
}

Stance fight(float time) {
    return brawl(lurking(), SKELETON, time);
}

std::vector<Clip> clips() {
    // Each range begins one frame after the one before it ends, so lengthening a clip moves all
    // that follow. The 30 frames of the run also enter into the stride in run().
    return {
        {"run", 0, 30, run},       {"idle", 31, 161, idle},          {"scratch", 162, 282, scratch},
        {"burn", 283, 343, burn},  {"falldown", 344, 345, falldown}, {"love", 346, 376, love},
        {"fight", 377, 417, fight}};
}

const CharacterRecipe recipe{
    "npc1", [](const auto& all) { return turnable(Cast{figure(), ON_THE_BOARD}.animated(all)); },
    clips};
const StatueRecipe mapRecipe{"npc1_map", [] { return miniature(figure(), lurking()); }};

}  // namespace

Figure figure() {
    using namespace mummies;
    Figure figure{SKELETON};
    const Coat linen = bandages(LINEN, {0, 1, 0}, 0.08f);

    const Shape skull = blend(0.08f, {egg({0, 1.6f, 0.03f}, {0.265f, 0.25f, 0.25f}),
                                      egg({0, 1.4f, 0.1f}, {0.16f, 0.15f, 0.16f})});
    const Shape slit =
        egg({0, 1.58f, 0.25f}, {0.27f, 0.115f, 0.2f}).turned({0, 0, -7}, SKELETON.eyes);
    // Taking a skull shrunk by 0.028 away from the slit leaves a thin shell to carve with, so the
    // slit becomes a groove about 0.028 deep and not a hole into the head. The ink below uses a
    // slit grown by 0.002, so that it covers the groove's walls too.
    const Shape head = wound(skull, 0.005f).without(slit.without(skull.grown(-0.028f)), 0.012f);
    figure.add({head, headWraps(LINEN, 0.08f, 1.76f).with(slit.grown(0.002f), INK), {HEAD}, 1.3f});
    const Coat glow{0xd8ff48, Finish::glow};
    // The eyes are set 0.022 behind the skull's surface and so lie within the groove. They are
    // added one by one because they differ in size and height.
    addEye(figure, {frontOf(skull, {0.105f, 1.575f}, -0.022f), {0.09f, 0.098f}, glow, INK, 0.36f});
    addEye(figure,
           {frontOf(skull, {-0.11f, 1.585f}, -0.022f), {0.072f, 0.07f}, glow, INK, 0.42f, 0.35f});

    const vec3 mouth = frontOf(skull, {0, 1.37f}, -0.018f);
    // Mirrored, this gives two teeth with a gap of 0.022 between them. They are only painted on
    // the mouth's egg, so the depth of 1 just makes sure that the paint reaches its surface.
    const Shape teeth = block({0.034f, 1.41f, 0}, {0.023f, 0.036f, 1}, 0.008f).mirrored();
    figure.add(
        {egg(mouth, {0.1f, 0.052f, 0.045f}), Coat{INK}.with(teeth, 0xfff6d0), {MOUTH}, 1.6f});

    const Shape trunk = blend(0.07f, {egg({0, 1.08f, 0}, {0.19f, 0.16f, 0.135f}),
                                      rod({0, 0.78f, 0}, {0, 1.32f, 0.02f}, 0.075f, 0.055f),
                                      egg({0, 0.75f, 0}, {0.155f, 0.1f, 0.115f})});
    figure.add({wound(trunk, 0.006f), linen, {HIPS, CHEST}});
    figure.add({egg({0, 1.06f, 0.14f}, {0.055f, 0.07f, 0.03f}),
                Coat{GOLD, Finish::metal}.with(ball({0, 1.06f, 0.18f}, 0.044f), TURQUOISE),
                {CHEST}});
    addLimbs(figure, LINEN, 0.056f, 0.092f, 0.1f);
    addLooseEnd(figure, LINEN, 0.05f);
    return figure;
}

/// Long, loping bounds: 30 frames at half a frame a tick.
Stance run(float time) {
    Stance stance = lurking();
    // Cleared so that the turned ankles of lurking() do not carry over into the steps.
    stance.ankles = {};
    // The 60 is the length of the loop in ticks, 30 frames at half a frame each, and has to change
    // with the clip's range or speed.
    stride(stance, {pace::PURSUIT * 60, 0.24f, 0.3f}, time);
    stance.shift = {0, 0.085f * wave(time, 2, 0.25f) - 0.06f, 0.04f};
    stance.stretch = 0.08f * wave(time, 2, 0.2f);
    stance.hips = {8, 14 * wave(time), 4 * wave(time, 1, -0.25f)};
    stance.chest = {8, -20 * wave(time), 0};
    stance.head = {-38 + 7 * wave(time, 2, 0.45f), 0, 10 * wave(time, 1, 0.15f)};
    for (const int side : {RIGHT, LEFT}) {
        stance.hands[side].y += 0.1f + 0.08f * wave(time, 2, 0.4f + 0.1f * side);
        stance.wrists[side].z += 10 + 30 * wave(time, 2, 0.55f + 0.1f * side);
    }
    stance.gape = 0.6f + 0.35f * wave(time, 2, 0.5f);
    stance.tail = {15 + 18 * wave(time, 2, 0.5f), 15 * wave(time), 0};
    stance.tailTip = {35 * wave(time, 2, 0.7f), 20 * wave(time, 1, 0.2f), 0};
    return stance;
}

Stance idle(float time) {
    Stance stance = lurking();
    stance.shift += vec3{0.04f * wave(time, 2), 0.015f * wave(time, 4), 0};
    stance.chest.z = -6 * wave(time, 2, 0.1f);
    stance.head.z = 10 * wave(time, 2, 0.25f);
    for (const int side : {RIGHT, LEFT}) {
        stance.hands[side].y += 0.05f * wave(time, 2, 0.2f + 0.4f * side);
        stance.wrists[side].z += 16 * wave(time, 2, 0.35f + 0.4f * side);
    }
    // It nods off, and wakes with a start.
    const float doze = glm::smoothstep(0.4f, 0.7f, time) - glm::smoothstep(0.72f, 0.75f, time);
    // The doze climbs from 0 at 0.4 to 1 at 0.7 and is gone by 0.75; at 0.55 it is 0.5. The jolt
    // sets in at 0.73, while the doze falls, and its length of 0.22 ends it at 0.95, before the
    // loop starts over.
    const float start = wobble(time, 0.73f, 0.22f);
    stance.head.x += 20 * doze - 14 * start;
    stance.stretch = 0.12f * start - 0.04f * doze;
    stance.gape = 0.6f * doze;
    stance.blink = 0.75f * doze - 0.4f * start + blinkAt(time, 0.18f, 0.05f);
    stance.gaze.x = 0.025f * wave(time, 2) * (1 - doze);
    stance.tailTip.y = 20 * wave(time, 2, 0.4f);
    return stance;
}

Stance scratch(float time) {
    Stance stance = lurking();
    // The rubbing pauses between 0.4 and 0.6. Hand, wrist and head all use this value, so they
    // stop together, and the blink at 0.46 falls into the rest.
    const float rub = wave(time, 9) * (1 - during(time, 0.4f, 0.6f, 0.05f));
    stance.hands = {vec3{0.42f, 1.48f + 0.04f * rub, 0.04f}, vec3{-0.22f, 0.82f, 0.04f}};
    stance.wrists[RIGHT].z = 35 + 18 * rub;
    stance.chest = {0, 10 * wave(time), 6};
    stance.head = {-24, 30 * wave(time), -10 + 2 * rub};
    stance.gaze = {0.03f * wave(time, 1, -0.08f), 0.018f};
    stance.blink = blinkAt(time, 0.46f, 0.08f);
    stance.gape = -0.35f;
    stance.shift.x = 0.04f;
    stance.ankles[LEFT].x = -14 * std::max(wave(time, 4), 0.0f);
    return stance;
}

}  // namespace content::characters::thin_mummy
