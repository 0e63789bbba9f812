/*
 * Sculpts a jackal-headed figure with a staff, poses it and registers it as an animated model and
 * as a statue for the map. figure() gathers the shapes from addHead(), addBody() and addStaff(),
 * each tied to bones of SKELETON. The clips begin with standing() and lay their movement over it,
 * so a change to that pose shows in all of them and on the map. Both recipes call figure() afresh
 * when their jobs run.
 */
#include "content/models/characters/Anubis.h"

namespace content::characters::anubis {
namespace {

constexpr std::uint32_t FUR = 0x3a3656;

// The limbs are listed for the right side only, at positive x, and addPair() supplies the left.
// Arms and tail are sculpted straight out, the way the shapes below run along these joints; the
// stances bend them.
constexpr Skeleton SKELETON{.hips{0, 0.72f, 0},
                            .chest{0, 0.86f, 0},
                            .neck{0, 1.32f, 0},
                            .eyes{0, 1.6f, 0.2f},
                            .mouth{0, 1.42f, 0.2f},
                            .hat{0, 1.68f, -0.02f},
                            .tailParent = HIPS,
                            .tail{0, 0.7f, -0.14f},
                            .tailMiddle{0, 0.7f, -0.36f},
                            .tailEnd{0, 0.7f, -0.6f},
                            .shoulder{0.29f, 1.19f, 0},
                            .wrist{0.69f, 1.19f, 0},
                            .grip{0.77f, 1.17f, 0},
                            .hip{0.11f, 0.7f, 0},
                            .ankle{0.125f, 0.1f, 0}};

Coat fur() {
    return {FUR, Finish::gloss};
}

void addHead(Figure& figure) {
    const Shape skull = blend(0.07f, {egg({0, 1.54f, 0.02f}, {0.225f, 0.205f, 0.215f}),
                                      rod({0, 1.48f, 0.14f}, {0, 1.43f, 0.43f}, 0.1f, 0.055f)});
    const Shape nose = egg({0, 1.46f, 0.475f}, {0.045f, 0.034f, 0.036f});
    // The kohl and the blaze are never added as shapes. They only mark where the fur turns gold.
    const Shape kohl = rod({0.11f, 1.6f, 0.19f}, {0.23f, 1.63f, 0.04f}, 0.088f, 0.02f).mirrored();
    const Shape blaze = rod({0, 1.76f, 0.08f}, {0, 1.5f, 0.4f}, 0.05f, 0.022f);
    figure.add({skull | nose,
                fur().with(kohl, GOLD).with(blaze, GOLD).with(nose.grown(0.005f), INK),
                {HEAD},
                1.4f});
    addEyes(figure, {frontOf(skull, {0.118f, 1.6f}, -0.012f),
                     {0.07f, 0.06f},
                     {0xa8fff4, Finish::glow},
                     INK,
                     0.4f,
                     0.5f});
    const Shape fangs = rod({0.05f, 1.4f, 0.36f}, {0.05f, 1.33f, 0.37f}, 0.02f, 0.008f).mirrored();
    figure.add({fangs, {0xffffff, Finish::gloss}, {HEAD}});

    // Ear and hollow go through the same steps, which keeps the one inside the other. They are
    // turned while their foot is still at the origin, so the foot is the pivot.
    const auto pricked = [](const Shape& shape) {
        return shape.scaled({1, 1, 0.6f}).turned({8, 12, -11}).moved({0.125f, 1.68f, -0.01f});
    };
    const Shape hollow = pricked(rod({0, 0.12f, 0.075f}, {0, 0.35f, 0.03f}, 0.062f, 0.014f));
    const Shape ear =
        pricked(chain({{0, 0, 0, 0.075f}, {0, 0.13f, 0, 0.098f}, {0, 0.44f, 0, 0.016f}}));
    // The ears hang on the hat's bone, as this figure wears no hat: `hat` in a stance pricks or
    // flattens them.
    figure.addPair({ear.without(hollow), fur().with(hollow.grown(0.01f), GOLD), {HAT}, 1.2f});

    const Shape cloth =
        blend(0.05f, {egg({0, 1.48f, -0.08f}, {0.27f, 0.24f, 0.2f}),
                      block({0.2f, 1.33f, 0.06f}, {0.06f, 0.17f, 0.06f}, 0.04f).mirrored()});
    figure.add(
        {cloth, Coat{GOLD, Finish::metal}.with(stripes({0, 1, 0}, 0.085f, 0.45f), LAPIS), {HEAD}});
}

void addBody(Figure& figure) {
    const Shape trunk = blend(0.1f, {egg({0, 1.12f, 0}, {0.27f, 0.18f, 0.17f}),
                                     rod({0, 0.78f, 0}, {0, 1.34f, 0}, 0.125f, 0.09f)});
    figure.add({trunk, fur(), {HIPS, CHEST}});
    // The collar is a thicker copy of the trunk, kept within 0.33 of the throat. Its paint is
    // centred on the same point, and 0.33 / 0.066 gives five rows.
    const vec3 throat{0, 1.34f, 0};
    figure.add(
        {trunk.grown(0.022f).within(ball(throat, 0.33f)), jewelled(throat, 0.066f), {CHEST}});

    // The drum leaves the part between 0.5 and 0.84, which slices the round ends off the cone and
    // gives a flat hem.
    const Shape kilt = rod({0, 0.84f, 0}, {0, 0.4f, 0}, 0.15f, 0.29f)
                           .scaled({1, 1, 0.88f})
                           .within(drum({0, 0.67f, 0}, 1, 0.17f, 0), 0.02f);
    // A coat layer shows where its field is negative, here where the sine is below -0.7. That
    // makes 18 dark pleats round the body, each about a quarter of its interval wide.
    const auto pleats = [](vec3 p) { return 0.01f * (0.7f + std::sin(18 * std::atan2(p.x, p.z))); };
    const Shape apron = slab({{-0.04f, 0.8f}, {0.04f, 0.8f}, {0.09f, 0.5f}, {-0.09f, 0.5f}}, 1, 0);
    figure.add(
        {kilt,
         Coat{GOLD, Finish::metal}
             .with(pleats, 0xc08018)
             .with(fromFront(apron), Coat{LAPIS}.with(stripes({0, 1, 0}, 0.07f, 0.3f), TURQUOISE))
             .with(band(0.77f, 0.82f), CARNELIAN),
         {HIPS}});
    figure.add(
        {chain({{SKELETON.tail, 0.03f}, {0, 0.7f, -0.4f, 0.07f}, {SKELETON.tailEnd, 0.014f}}),
         fur().with(band(-1, -0.5f, {0, 0, 1}), GOLD),
         {TAIL, TAIL_TIP}});

    figure.addPair(
        {blend(0.03f, {ball(SKELETON.shoulder, 0.09f),
                       rod(SKELETON.shoulder, SKELETON.wrist, 0.07f, 0.056f),
                       hand(SKELETON.wrist, 0.076f, 1)}),
         fur().with(band(0.38f, 0.44f, {1, 0, 0}), GOLD).with(band(0.57f, 0.68f, {1, 0, 0}), GOLD),
         {ARM, FOREARM, HAND}});
    // The foot reaches down to y = -0.04, and the cut at the ground gives it a flat sole.
    const Shape leg = blend(0.04f, {rod(SKELETON.hip, SKELETON.ankle, 0.08f, 0.052f),
                                    egg({0.13f, 0.03f, 0.07f}, {0.08f, 0.07f, 0.15f})});
    figure.addPair({leg.cut({0, 0, 0}, {0, -1, 0}),
                    fur().with(band(0.15f, 0.24f), GOLD),
                    {THIGH, SHIN, FOOT}});
}

/// A tall staff with an ankh for its head.
void addStaff(Figure& figure) {
    // Set upright before it is stretched, so that the stretch makes the loop taller and not
    // thicker.
    const Shape loop =
        ring({}, 0.085f, 0.03f).turned({90, 0, 0}).scaled({1, 1.25f, 1}).moved({0, 0.94f, 0});
    const Shape staff =
        blend(0.02f, {rod({0, -0.95f, 0}, {0, 0.8f, 0}, 0.028f), loop,
                      rod({0, 0.79f, 0}, {0.13f, 0.79f, 0}, 0.025f, 0.036f).mirrored()});
    // The staff is built about the point where it is held and then moved into the hand. The bands
    // are measured after the move: 1.55 to 1.85 is 0.38 to 0.68 above the grip.
    figure.add({staff.moved(SKELETON.grip),
                Coat{GOLD, Finish::metal}.with(band(1.55f, 1.85f),
                                               Coat{GOLD}.with(stripes({0, 1, 0}, 0.1f), LAPIS)),
                {GRIP}});
    figure.add({egg(SKELETON.grip + vec3{0, 0.94f, 0}, {0.06f, 0.08f, 0.035f}),
                {0x50f0e0, Finish::glow},
                {GRIP}});
}

Stance standing() {
    // The tail drops by 35 degrees and its tip bends back by as much, so the end runs level with
    // the body again.
    Stance stance{
        .chest{-4, 0, 0}, .head{-12, 0, 0}, .hat{10, 0, 0}, .tail{-35, 0, 0}, .tailTip{35, 0, 0}};
    stance.hands = {vec3{0.52f, 0.98f, 0.08f}, vec3{-0.4f, 0.82f, 0.03f}};
    stance.grips[RIGHT] = {0, 30, -3};
    stance.ankles = {vec3{0, 12, 0}, vec3{0, -12, 0}};
    return stance;
}

/// A stately march: 36 frames at half a frame a tick.
Stance run(float time) {
    Stance stance = standing();
    stance.ankles = {};
    // The 72 is the clip's length in ticks, 36 frames at half a frame each. If the clip or its
    // speed changes, this has to follow, or the feet slide.
    stride(stance, {pace::PATROL * 72, 0.5f, 0.1f}, time);
    stance.shift = {0.015f * wave(time, 1, -0.25f), 0.04f * wave(time, 2, -0.25f) - 0.055f, 0};
    stance.hips.y = 12 * wave(time);
    stance.chest.y = -18 * wave(time);
    stance.head += vec3{2 * wave(time, 2), 6 * wave(time), 0};
    // The hands are adjusted from the standing pose, so the staff stays at his side and is only
    // carried 0.1 higher.
    stance.hands[RIGHT] += vec3{0, 0.1f, 0.09f * wave(time)};
    stance.hands[LEFT].z -= 0.18f * wave(time);
    stance.grips[RIGHT].x = 4 - 9 * wave(time, 1, 0.08f);
    stance.hat.x += 5 * wave(time, 2, 0.1f);
    stance.tail.y = 20 * wave(time, 1, 0.1f);
    stance.tailTip.y = 25 * wave(time, 1, 0.3f);
    return stance;
}

/// Brandishes the staff, and claws the time out of whoever stands before him.
Stance attack(float time) {
    Stance stance = standing();
    stance.shift = {0, -0.08f + 0.02f * wave(time, 2), 0.05f};
    stance.feet = {vec3{0.08f, 0, -0.14f}, vec3{-0.08f, 0, 0.2f}};
    stance.chest = {10, 12, 0};
    stance.head = {-24, -12, 4 * wave(time, 6)};
    // Whole numbers of waves bring the arms back to where they began, so the clip can repeat
    // without a jump.
    stance.hands = {
        vec3{0.52f, 1.46f + 0.06f * wave(time, 2), 0.18f},
        vec3{-0.33f + 0.06f * wave(time, 2), 1.24f + 0.06f * wave(time, 2, 0.25f), 0.42f}};
    stance.wrists[LEFT].z = 40;
    stance.grips[RIGHT] = {4 + 6 * wave(time, 2, 0.15f), 30, 4 * wave(time, 6) - 12};
    stance.stretch = 0.04f * wave(time, 2);
    stance.blink = -0.5f;
    stance.hat.x = -14;
    stance.tail = {25, 12 * wave(time, 6), 0};
    return stance;
}

// The clips share one timeline, and each starts on the frame after the last one ends.
std::vector<Clip> clips() {
    return {{"run", 0, 36, run}, {"idle", 37, 77, idle}, {"attack", 78, 114, attack}};
}

const CharacterRecipe recipe{
    "npc2", [](const auto& all) { return turnable(Cast{figure(), ON_THE_BOARD}.animated(all)); },
    clips};
const StatueRecipe mapRecipe{"npc2_map", [] { return miniature(figure(), lowered(standing())); }};

}  // namespace

Figure figure() {
    Figure figure{SKELETON};
    addHead(figure);
    addBody(figure);
    addStaff(figure);
    return figure;
}

Stance idle(float time) {
    Stance stance = standing();
    stance.stretch = 0.015f * wave(time);
    stance.head.x += 2.5f * wave(time, 1, 0.2f);
    stance.hands[LEFT].x -= 0.015f * wave(time, 1, 0.15f);
    // With the ears on this bone, this is a twitch of the ears.
    stance.hat.z = 7 * wobble(time, 0.5f, 0.35f);
    stance.tail.y = 16 * wave(time);
    stance.tailTip.y = 22 * wave(time, 1, 0.2f);
    return stance;
}

}  // namespace content::characters::anubis
