/*
 * Poses the character for a moment within a clip, with time running from 0 to 1. Pose functions
 * take a base stance such as standing() or laden(), or a blend of key stances, and layer waves and
 * timed nudges on it. Fields that are assigned outright replace what the base gave, so assignments
 * must come before additions to the same field. clips() sets the functions on one timeline of
 * frames.
 */
#include "content/models/characters/Explorer.h"

namespace content::characters::explorer {
namespace {

constexpr vec3 TORCH_HAND{0.53f, 0.87f, 0.08f};
constexpr vec3 HAND_ON_HIP{0.29f, 0.62f, 0.06f};

// Works on a copy and only adds to it. The factor 1 + wave runs from 0 to 2, so shift lowers the
// body by up to 0.024 and never raises it.
Stance breathing(Stance stance, float time) {
    stance.shift.y -= 0.012f * (1 + wave(time, 2));
    stance.stretch += 0.02f * wave(time, 2, 0.4f);
    stance.head.x += 2 * wave(time, 2, 0.15f);
    stance.tail.y += 8 * wave(time, 2);
    stance.tailTip.y += 14 * wave(time, 2, 0.2f);
    return stance;
}

/// The eyes go first, then the head, and the chest and the helmet trail behind.
void glance(Stance& stance, float time, float from, float to, float degrees) {
    // Nothing is overwritten, so several glances can share one clip. For 26 degrees the gaze
    // shifts by 0.018 and the chest turns by 7.8 degrees.
    stance.gaze.x += 0.0007f * degrees * during(time, from - 0.03f, to - 0.05f, 0.03f);
    stance.head.y += degrees * during(time, from, to, 0.09f);
    stance.head.z += 0.2f * degrees * during(time, from, to, 0.12f);
    stance.chest.y += 0.3f * degrees * during(time, from + 0.02f, to + 0.02f, 0.12f);
    stance.hat.z -= 0.15f * degrees * wobble(time, from + 0.06f, 0.2f);
}

/// He balances the weight on his helmet, where it shows whichever way he walks.
Stance laden() {
    Stance stance = standing();
    stance.setHands({0.51f, 0.78f, 0.04f});
    stance.wrists.fill({0, 0, 25});
    stance.shift.y = -0.06f;
    stance.stretch = -0.05f;
    stance.chest.x = 0;
    stance.head.x = -16;
    stance.hatLift = -0.02f;
    stance.feet = {vec3{0.05f, 0, 0}, vec3{-0.05f, 0, 0}};
    stance.gaze.y = 0.022f;
    stance.brows = 0.01f;
    stance.gape = -0.35f;
    return stance;
}

/// Leans to one side, with his arms as a balancing pole.
void teeter(Stance& stance, float lean) {
    // The head turns back by more than the chest leans, 7 against 5, which keeps the load close to
    // upright.
    stance.chest.z += 5 * lean;
    stance.head.z -= 7 * lean;
    stance.hands[RIGHT].y += 0.08f * lean;
    stance.hands[LEFT].y -= 0.08f * lean;
}

Stance walkWeight(float time) {
    const float phase = 2 * time;
    Stance stance = laden();
    // The clip lasts 27 frames at 0.6 frames a tick and holds two strides, hence the halving. The
    // 27 must match the range 17 to 44 in clips(), or the feet would slide over the ground.
    stride(stance, {pace::EXPLORER_LADEN * 27 / 0.6f / 2, 0.4f, 0.09f}, phase);
    stance.shift += vec3{0.035f * wave(phase, 1, -0.25f), -0.025f * wave(phase, 2, -0.2f), 0};
    stance.stretch -= 0.03f * wave(phase, 2, -0.1f);
    teeter(stance, wave(phase, 1, -0.15f));
    stance.tail = {-5, 14 * wave(phase), 0};
    return stance;
}

Stance idleWeight(float time) {
    Stance stance = breathing(laden(), time);
    // The stone presses him down, until he heaves it up again.
    const float sag = glm::smoothstep(0.05f, 0.6f, time) - glm::smoothstep(0.62f, 0.68f, time);
    // Starts at 0.64, when sag is down to one half on its way from 1 at 0.62 to 0 at 0.68, so the
    // push takes over from the sinking. Sag is 0 at both ends of the clip, so the loop closes.
    const float heave = wobble(time, 0.64f, 0.3f, 1.5f);
    // The fast tremble is scaled by sag, so it shows only under strain.
    stance.shift += vec3{0.006f * sag * wave(time, 22), 0.08f * heave - 0.08f * sag, 0};
    teeter(stance, wave(time, 3) * (0.5f + sag));
    stance.stretch += 0.12f * heave - 0.05f * sag;
    stance.blink += 0.5f * sag - 0.5f * heave;
    stance.gape += 1.2f * during(time, 0.64f, 0.9f, 0.08f);

    return stance;
}

/// He treads air, looks down, and drops; his helmet takes a moment longer.
Stance falldown(float time) {
    Stance peering = startled();
    peering.head.x = 15;
    peering.gaze.y = -0.025f;
    peering.setHands({0.52f, 0.8f, 0.05f});
    Stance plunging = startled();
    plunging.head.x = -42;
    plunging.setHands({0.44f, 1.25f, 0.08f});
    plunging.stretch = 0.2f;
    plunging.gape = 1.5f;
    plunging.hatLift = 0.6f;
    plunging.tail.x = 75;
    Stance stance = between({{0, startled()}, {0.16f, peering}, {0.36f, plunging}}, time);

    // Comes after the blend, which would otherwise overwrite the pedalling legs.
    stride(stance, {0.8f, 0.4f, 0.14f}, 4 * time);
    stance.hands[RIGHT].z += 0.12f * wave(time, 5);
    stance.hands[LEFT].z -= 0.12f * wave(time, 5);
    // Stays 0 until 0.26 and reaches 1 at 0.9. Its square gives the steady acceleration of a fall:
    // the drop is 1.75 at time 0.58 and 7 at 0.9.
    const float fall = std::max(time - 0.26f, 0.0f) / 0.64f;
    stance.travel.y = 0.12f * during(time, 0, 0.34f, 0.12f) - 7 * fall * fall;
    stance.tumble.y = 70 * fall * fall;
    stance.shrink = glm::smoothstep(0.6f, 0.92f, time);
    return stance;
}

/// The game lets go of the torch at 0.48 of this.
Stance throwTorch(float time) {
    // Starting from the first moment of idleTorch avoids a jump when the throw follows from there.
    const Stance ready = idleTorch(0);
    Stance wound = ready;
    wound.shift = {0, -0.07f, -0.07f};
    wound.chest = {-14, 42, 0};
    wound.head = {-8, -36, 0};
    wound.hands = {vec3{0.48f, 1.02f, -0.16f}, vec3{-0.36f, 0.86f, 0.28f}};
    wound.grips[RIGHT] = {-60, 0, -15};
    wound.feet[LEFT] = {0, 0.12f, 0.14f};
    wound.stretch = -0.07f;
    wound.brows = -0.02f;
    Stance hurling = ready;
    hurling.shift = {0, -0.04f, 0.09f};
    hurling.chest = {16, -32, 0};
    hurling.head = {-30, 26, 0};
    hurling.hands = {vec3{0.42f, 1.0f, 0.36f}, vec3{-0.38f, 0.66f, -0.14f}};
    hurling.grips[RIGHT] = {55, 0, 0};
    hurling.feet[LEFT] = {0, 0, 0.2f};
    hurling.stretch = 0.1f;
    hurling.gape = 0.9f;
    // A copy of hurling, so what isn't set again, such as the open mouth, carries over.
    Stance spent = hurling;
    spent.chest = {24, -42, 0};
    spent.hands[RIGHT] = {0.14f, 0.66f, 0.32f};
    spent.feet[RIGHT] = {0, 0.12f, -0.12f};
    spent.ankles[RIGHT].x = 40;
    spent.stretch = -0.03f;

    // The hurling key sits at 0.48 to meet the release; shifting one without the other would part
    // hand and torch.
    Stance stance = between(
        {{0, ready}, {0.32f, wound}, {0.48f, hurling}, {0.62f, spent}, {1, standing()}}, time);
    stance.hat.x += 14 * wobble(time, 0.46f, 0.5f);
    return stance;
}

Stance burn(float time) {
    Stance stance = startled();
    stance.travel = {0.04f * wave(time, 5), 0.2f + 0.05f * wave(time, 3), 0};
    stance.tumble = {-22, 0, 6 * wave(time, 4)};
    stance.head = {-12, 0, 9 * wave(time, 5, 0.3f)};
    stance.stretch = 0.08f * wave(time, 6);
    // The side also serves as a phase, so the two hands, and likewise the two feet, flail out of
    // step.
    for (const int side : {RIGHT, LEFT}) {
        stance.hands[side].y += 0.14f * wave(time, 4, 0.4f * side);
        stance.feet[side].x += 0.06f * wave(time, 5, 0.3f * side);
    }
    stance.hatLift = 0.26f + 0.05f * wave(time, 4);
    return stance;
}

Stance fightMummy(float time) {
    Stance stance = standing();
    stance.brows = -0.02f;
    // The fat mummy's fight calls brawl too, and both clips span 40 frames, so the two match in
    // length.
    return brawl(stance, SKELETON, time);
}

Stance spiked(float) {
    Stance stance = startled();
    stance.setHands({0.24f, 0.56f, -0.14f});
    stance.feet = {vec3{0.16f, 0.26f, 0.28f}, vec3{-0.16f, 0.2f, 0.3f}};
    stance.ankles.fill({-60, 0, 0});
    stance.chest.x = -14;
    stance.stretch = 0.15f;
    stance.hatLift = 0.3f;
    return stance;
}

}  // namespace

Stance standing() {
    Stance stance{.chest{-4, 0, 0}, .head{-19, 0, 0}, .tail{-30, -25, 0}, .tailTip{-30, 0, 0}};
    stance.setHands({0.36f, 0.55f, 0.05f});
    stance.ankles = {vec3{0, 12, 0}, vec3{0, -12, 0}};
    return stance;
}

Stance startled() {
    Stance stance{.head{-22, 0, 0}, .blink = -0.3f, .brows = 0.03f, .gape = 1, .hatLift = 0.12f};
    stance.setHands({0.55f, 0.98f, 0.03f});
    stance.feet = {vec3{0.2f, 0.04f, 0}, vec3{-0.2f, 0.04f, 0}};
    stance.ankles = {vec3{20, 30, 25}, vec3{20, -30, -25}};
    return stance;
}

Stance run(float time) {
    Stance stance{.gape = 0.25f};
    // RUN_CYCLE is the ground covered while the clip's 16 frames play, which keeps the feet from
    // sliding.
    stride(stance, {RUN_CYCLE, 0.23f, 0.2f}, time);
    const float bounce = wave(time, 2, 0.25f);
    stance.shift = {0, 0.05f * bounce - 0.025f, 0.03f};
    stance.stretch = 0.06f * wave(time, 2, 0.2f);
    stance.hips = {8, 12 * wave(time), 0};
    // The chest twists against the hips: when the wave is at 1, the hips stand at 12 degrees and
    // the chest at -28.
    stance.chest = {4, -28 * wave(time), 3 * wave(time, 1, 0.25f)};
    stance.head = {-24 + 3 * wave(time, 2, 0.45f), 13 * wave(time), 0};
    swingArms(stance, {0.35f, 0.69f, 0.05f}, {-0.02f, 0.08f, 0.21f}, time);
    stance.hatLift = 0.018f * (1 + wave(time, 2, 0.45f));
    stance.hat.x = 3 * wave(time, 2, 0.55f);
    stance.tail = {-8 + 12 * wave(time, 2, 0.5f), 14 * wave(time, 1, 0.1f), 0};
    stance.tailTip = {26 * wave(time, 2, 0.7f), 22 * wave(time, 1, 0.3f), 0};
    return stance;
}

Stance idle(float time) {
    Stance stance = breathing(standing(), time);
    stance.setHands(HAND_ON_HIP);
    stance.shift.x = 0.02f * wave(time);
    stance.hips.z = 2.5f * wave(time);
    glance(stance, time, 0.14f, 0.44f, 26);
    glance(stance, time, 0.5f, 0.8f, -26);
    stance.brows = 0.015f * during(time, 0.52f, 0.8f, 0.05f);
    stance.blink = blinkAt(time, 0.43f) + blinkAt(time, 0.88f);
    return stance;
}

Stance idleTorch(float time) {
    Stance stance = breathing(standing(), time);
    // Only the right hand holds up the torch; onSide mirrors the hip position for the left.
    stance.hands = {TORCH_HAND + vec3{0, 0.025f * wave(time, 2, 0.2f), 0.02f * wave(time)},
                    onSide(LEFT, HAND_ON_HIP)};
    stance.grips[RIGHT] = {4, 0, -20 + 4 * wave(time, 2, 0.35f)};
    stance.feet = {vec3{0.03f, 0, -0.06f}, vec3{-0.02f, 0, 0.07f}};
    stance.chest.z = 4;
    glance(stance, time, 0.4f, 0.7f, 18);
    stance.brows = -0.012f;
    stance.blink = blinkAt(time, 0.2f) + blinkAt(time, 0.74f);
    return stance;
}

// A range starts one frame after the previous one ends, so lengthening a clip means renumbering
// those behind it. The lengths of run and walkWeight also enter their stride distances. The two
// clips that pass false, falldown and throwTorch, end in another pose than they begin with.
std::vector<Clip> clips() {
    return {{"run", 0, 16, run},
            {"walkWeight", 17, 44, walkWeight},
            {"idle", 45, 145, idle},
            {"idleTorch", 146, 246, idleTorch},
            {"idleWeight", 247, 347, idleWeight},
            {"falldown", 348, 388, falldown, false},
            {"throwTorch", 389, 419, throwTorch, false},
            {"burn", 420, 439, burn},
            {"fightMummy", 440, 480, fightMummy},
            {"spiked", 481, 481, spiked}};
}

}  // namespace content::characters::explorer
