/*
 * Sculpts a woman with a turban, a ponytail and a gem on her forehead, and registers her as an
 * animated model and as a statue for the map. figure() joins face, headdress and body on SKELETON,
 * and model() adds a pivot that marks where the gem is when she attacks. standing() serves the
 * idle clip and the map, while run() and attack() start from an empty stance.
 */
#include "content/models/characters/Eva.h"

namespace content::characters::eva {
namespace {

constexpr std::uint32_t SKIN = 0xfcc29c;
constexpr std::uint32_t HAIR = 0x442650;
constexpr std::uint32_t VIOLET = 0x9a48f0;
constexpr std::uint32_t PLUM = 0x50248c;

// The hat joint is at the forehead, where the gem sits, and the tail joints run straight back from
// the head for the ponytail.
constexpr Skeleton SKELETON{.hips{0, 0.62f, 0},
                            .chest{0, 0.74f, 0},
                            .neck{0, 1.05f, 0},
                            .eyes{0, 1.29f, 0.25f},
                            .mouth{0, 1.15f, 0.25f},
                            .hat{0, 1.48f, 0.27f},
                            .tailParent = HEAD,
                            .tail{0, 1.52f, -0.24f},
                            .tailMiddle{0, 1.52f, -0.52f},
                            .tailEnd{0, 1.52f, -0.86f},
                            .shoulder{0.17f, 0.94f, 0},
                            .wrist{0.5f, 0.94f, 0},
                            .grip{0.56f, 0.93f, 0},
                            .hip{0.09f, 0.6f, 0},
                            .ankle{0.095f, 0.11f, 0}};

void addFace(Figure& figure) {
    const Shape skull = blend(0.06f, {egg({0, 1.31f, 0.01f}, {0.275f, 0.25f, 0.255f}),
                                      egg({0, 1.16f, 0.09f}, {0.15f, 0.115f, 0.15f})});
    const Coat skin =
        Coat{SKIN}
            .with(ball({0.18f, 1.19f, 0.2f}, 0.035f).mirrored(), 0xf58a80, 0.035f)
            .with(egg({0.118f, 1.315f, 0.23f}, {0.082f, 0.055f, 0.1f}).mirrored(), 0xc080e8, 0.008f)
            .with(ball({-0.1f, 1.155f, 0.22f}, 0.012f), HAIR);
    // The nose is a ball set on the foremost point of the skull, so it follows if the skull is
    // reshaped.
    figure.add({blend(0.02f, {skull, ball(frontOf(skull, {0, 1.215f}, -0.004f), 0.026f)}),
                skin,
                {HEAD},
                1.4f});
    addEyes(figure, {frontOf(skull, {0.113f, 1.285f}, -0.014f),
                     {0.078f, 0.076f},
                     {0xffffff, Finish::gloss},
                     0x20b070,
                     0.66f,
                     0.2f});
    // The liner traces the lid that addEye() cuts. The lid passes 0.038 above the eye's centre, at
    // y = 1.323, and rises by 0.2 for each unit outwards: 1.328 at x = 0.14, where the liner is at
    // 1.332. These points are fixed, so they must be moved along with the eyes or the scowl.
    figure.addPair({chain({{0.05f, 1.312f, 0.272f, 0.009f},
                           {0.14f, 1.332f, 0.262f, 0.015f},
                           {0.225f, 1.36f, 0.2f, 0.008f}}),
                    INK,
                    {EYES}});
    addBrows(figure, skull, {0.075f, 1.385f}, {0.19f, 1.4f}, 0.009f, HAIR);
    const vec3 mouth = frontOf(skull, {0, 1.14f}, -0.006f);
    const Shape lips = rod(mouth, mouth + vec3{0.062f, 0.016f, -0.008f}, 0.028f, 0.009f).mirrored();
    // Turned after it is mirrored, so the whole mouth tips to one side as a smirk.
    figure.add({lips.turned({0, 0, 8}, mouth), {0xe0204c, Finish::gloss}, {MOUTH}, 1.5f});
    figure.addPair({ring({}, 0.048f, 0.012f).turned({90, 30, 0}).moved({0.28f, 1.15f, 0.06f}),
                    {GOLD, Finish::metal},
                    {HEAD},
                    0.8f});
}

void addHeaddress(Figure& figure) {
    const Coat hair =
        Coat{HAIR, Finish::gloss}.with(stripes({1, 0, 0}, 0.06f, 0.25f), 0x5a3468, 0.01f);
    figure.add({blend(0.03f, {egg({0, 1.28f, -0.07f}, {0.3f, 0.24f, 0.24f}),
                              chain({{0.24f, 1.4f, 0.1f, 0.05f},
                                     {0.27f, 1.28f, 0.1f, 0.04f},
                                     {0.22f, 1.2f, 0.15f, 0.012f}})
                                  .mirrored()}),
                hair,
                {HEAD},
                0.8f});
    figure.add({chain({{SKELETON.tail, 0.05f},
                       {0, 1.52f, -0.46f, 0.115f},
                       {0, 1.52f, -0.66f, 0.08f},
                       {SKELETON.tailEnd, 0.014f}}),
                hair.with(band(-0.34f, 0, {0, 0, 1}), GOLD),
                {TAIL, TAIL_TIP}});

    // The folds run in a V, because the height is offset by the distance from the middle; one
    // takes about 0.15 units. The turban is embossed and painted with the same function, which
    // keeps the plum lines in step with the relief.
    const auto folds = [](vec3 p) {
        return std::sin(42 * (p.y - 0.55f * std::abs(p.x) - 0.3f * p.z));
    };
    const Shape turban = egg({0, 1.47f, -0.03f}, {0.315f, 0.215f, 0.3f})
                             .embossed(folds, 0.006f)
                             .cut({0, 1.43f, 0.22f}, {0, -1, 0.3f}, 0.03f);
    figure.add(
        {turban,
         Coat{VIOLET, Finish::gloss}.with([=](vec3 p) { return folds(p) + 0.75f; }, PLUM, 0.3f),
         {HEAD}});

    // The gem has the hat's bone to itself, so that it can jump in its setting.
    const vec3 gem = SKELETON.hat + vec3{0, 0.03f, 0};
    // A pointed stone with flat faces, 0.088 wide, 0.117 high and 0.08 deep from its centre. The
    // sum grows 1.67 times as fast as the distance; the 0.6 brings it back to about 1, so the
    // field can serve as a distance.
    const auto cutStone = [gem](vec3 p) {
        const vec3 out = glm::abs(p - gem);
        return (out.x + 0.75f * out.y + 1.1f * out.z - 0.088f) * 0.6f;
    };
    // A flat colour for each quarter seen from the front, changing along the stone's own edges.
    // Comparing x with 0 relies on the hat joint being in the middle.
    const auto facets = [gem](vec3 p) {
        return rgb(p.y > gem.y ? (p.x > 0 ? 0xffd8f4 : 0xff70d0) : (p.x > 0 ? 0xff40b0 : 0xc81888));
    };
    figure.add(
        {egg(gem - vec3{0, 0, 0.02f}, {0.1f, 0.125f, 0.035f}), {GOLD, Finish::metal}, {HEAD}});
    // A shape made from a bare field needs its box stated. The 0.13 must stay above the stone's
    // greatest reach, 0.117.
    figure.add({{cutStone, {gem - 0.13f, gem + 0.13f}}, {facets, Finish::glow}, {HAT}, 1.3f});
}

void addBody(Figure& figure) {
    const Shape trunk = blend(0.05f, {egg({0, 0.88f, 0.01f}, {0.16f, 0.125f, 0.125f}),
                                      rod({0, 0.7f, 0}, {0, 1.08f, 0}, 0.085f, 0.045f),
                                      egg({0, 0.63f, 0}, {0.165f, 0.1f, 0.125f})});
    const Shape::Field blouse =
        fromFront(slab({{-0.09f, 1.02f}, {0.09f, 1.02f}, {0, 0.78f}}, 1, 0));
    // Later layers cover earlier ones, so the order counts: the skin above y = 1 hides the top of
    // the blouse, and the gold belt covers the edge where the plum begins.
    figure.add({trunk,
                Coat{VIOLET}
                    .with(blouse, 0xfff4f0)
                    .with(outline(blouse, 0.02f), GOLD)
                    .with(band(1, 2), SKIN)
                    .with(band(0, 0.7f), PLUM)
                    .with(band(0.69f, 0.745f), GOLD),
                {HIPS, CHEST}});
    // The drum cuts the skirt off flat at 0.445, so the gold below 0.475 shows as a hem 0.03 high.
    const Shape skirt = rod({0, 0.74f, 0}, {0, 0.4f, -0.01f}, 0.125f, 0.275f)
                            .within(drum({0, 0.57f, 0}, 1, 0.125f, 0));
    const Shape::Field panel = fromFront(slab({{0, 0.74f}, {0.12f, 0.4f}, {-0.12f, 0.4f}}, 1, 0));
    figure.add({skirt,
                Coat{VIOLET}
                    .with(panel, PLUM)
                    .with(outline(panel, 0.02f), GOLD)
                    .with(band(0, 0.475f), GOLD),
                {HIPS}});
    figure.add({block({-0.24f, 0.6f, 0}, {0.045f, 0.075f, 0.085f}, 0.035f),
                Coat{0x8a5028}.with(band(0.62f, 1), 0x60341c),
                {HIPS}});

    figure.addPair(
        {blend(0.03f, {ball(SKELETON.shoulder, 0.07f),
                       rod(SKELETON.shoulder, SKELETON.wrist, 0.048f, 0.042f),
                       hand(SKELETON.wrist, 0.058f, 0.35f)}),
         Coat{VIOLET}.with(band(0.44f, 1, {1, 0, 0}), GOLD).with(band(0.49f, 1, {1, 0, 0}), SKIN),
         {ARM, FOREARM, HAND}});
    const Shape leg = blend(0.03f, {rod(SKELETON.hip, SKELETON.ankle, 0.072f, 0.046f),
                                    ring({0.093f, 0.33f, 0}, 0.05f, 0.022f),
                                    rod({0.097f, 0.05f, 0}, {0.1f, 0.025f, 0.14f}, 0.06f, 0.036f)});
    figure.addPair({leg.cut({0, 0, 0}, {0, -1, 0}),
                    Coat{0xe8d8f8, Finish::gloss}.with(band(-1, 0.36f), HAIR),
                    {THIGH, SHIN, FOOT}});
}

Stance standing() {
    // Hips, chest and head tilt by 6, -10 and 6 degrees. These nearly cancel out, so the head
    // stays almost upright above the slanted hips.
    Stance stance{.shift{0.03f, -0.01f, 0},
                  .hips{0, 0, 6},
                  .chest{-4, 0, -10},
                  .head{-19, 0, 6},
                  .tail{0, 0, 0},
                  .tailTip{-50, 0, 0}};
    stance.hands = {vec3{0.21f, 0.74f, 0.04f}, vec3{-0.33f, 0.68f, 0.03f}};
    stance.feet[LEFT] = {-0.05f, 0, 0.06f};
    stance.ankles = {vec3{0, 8, 0}, vec3{0, -25, 0}};
    return stance;
}

/// 40 frames at 0.8 frames a tick.
Stance run(float time) {
    Stance stance;
    // The 50 is the clip's length in ticks, 40 / 0.8, and must change with the clip or its speed.
    stride(stance, {pace::PURSUIT * 50, 0.23f, 0.24f}, time);
    stance.shift = {0, 0.06f * wave(time, 2, 0.25f) - 0.04f, 0.03f};
    stance.stretch = 0.05f * wave(time, 2, 0.2f);
    stance.hips = {8, 14 * wave(time), 5 * wave(time, 1, -0.25f)};
    stance.chest = {5, -28 * wave(time), -5 * wave(time, 1, -0.25f)};
    stance.head = {-30 + 3 * wave(time, 2, 0.45f), 12 * wave(time), 0};
    swingArms(stance, {0.33f, 0.8f, 0.03f}, {0, 0.07f, 0.22f}, time);
    stance.tail = {15 + 16 * wave(time, 2, 0.5f), 16 * wave(time, 1, 0.1f), 0};
    stance.tailTip = {28 * wave(time, 2, 0.7f) - 10, 24 * wave(time, 1, 0.3f), 0};
    return stance;
}

/// Fingers to her temples, she leans into the beam. Her head holds still, for it starts there.
Stance attack(float time) {
    Stance stance{.shift{0, -0.07f, 0.03f}, .chest{12, 0, 0}, .head{-26, 0, 2 * wave(time, 6)}};
    stance.setHands({0.37f, 1.17f + 0.015f * wave(time, 4), 0.03f});
    stance.wrists.fill({0, 0, 45 + 12 * wave(time, 4)});
    stance.feet = {vec3{0.1f, 0, -0.1f}, vec3{-0.1f, 0, 0.12f}};
    stance.hips.y = 5 * wave(time, 2);
    // Undoes the turn of the hips for everything above them. It reads the value set just before,
    // so it has to come after that line.
    stance.chest.y = -stance.hips.y;
    stance.blink = 0.25f;
    stance.gape = 0.6f;
    stance.brows = -0.012f;
    stance.hat.z = 14 * wave(time, 4);
    stance.tail = {45, 12 * wave(time, 3), 0};
    stance.tailTip = {25 * wave(time, 3, 0.2f), 25 * wave(time, 3, 0.4f), 0};
    return stance;
}

// The attack has to stay last, because model() measures the gem at the first frame of the last
// clip, here 172.
std::vector<Clip> clips() {
    return {{"run", 0, 40, run}, {"idle", 41, 171, idle}, {"attack", 172, 208, attack}};
}

Model model(const std::vector<Clip>& all) {
    Model model = turnable(Cast{figure(), ON_THE_BOARD}.animated(all));
    // Stays at the origin if no node is named "Bone_hat".
    vec3 gem{0};
    const auto findGem = [&](const Node& node, const glm::mat4& world) {
        // The gem's centre is 0.03 above its bone; the 0.06 moves the point out in front of the
        // stone.
        if (node.name == "Bone_hat") gem = world * glm::vec4{0, 0.03f, 0.06f, 1};
    };
    model.visit(findGem, static_cast<float>(all.back().first));
    // The position was measured with the scale of "rotation" applied, and the pivot hangs under
    // that same node. Without the division it would be scaled twice: a height of 1.26 has to be
    // stored as 1.5.
    model.find("rotation").add("gem_pivot", {.position = gem / BOARD_SCALE});
    return model;
}

const CharacterRecipe recipe{"eva", model, clips};
const StatueRecipe mapRecipe{"eva_map", [] { return miniature(figure(), standing()); }};

}  // namespace

Figure figure() {
    Figure figure{SKELETON};
    addFace(figure);
    addHeaddress(figure);
    addBody(figure);
    return figure;
}

/// She taps her foot, studies her nails and tosses her hair.
Stance idle(float time) {
    // Starts as a copy of the standing pose, so whatever is not changed here stays put when the
    // two are mixed.
    Stance vain = standing();
    vain.hands[LEFT] = {-0.27f, 0.98f, 0.27f};
    vain.wrists[LEFT].z = 45;
    vain.head = {-12, -20, 10};
    vain.gaze = {-0.015f, -0.012f};
    vain.blink = 0.2f;
    Stance stance = mix(standing(), vain, during(time, 0.15f, 0.62f, 0.12f));
    // The toss begins as the look at her nails ends. The ponytail follows at 0.64 and its tip at
    // 0.68, so the movement travels outwards from the head.
    const float toss = wobble(time, 0.6f, 0.36f, 1.5f);
    stance.head += vec3{-8, 22, -10} * toss;
    stance.tail.y = 50 * wobble(time, 0.64f, 0.36f);
    stance.tailTip.y = 8 * wave(time, 2) + 50 * wobble(time, 0.68f, 0.32f);
    stance.stretch = 0.015f * wave(time, 2);
    // Only the positive half of the wave counts, so the foot lifts and comes back to rest without
    // tipping the other way. It is set after the mix and goes on through the whole clip.
    stance.ankles[LEFT].x = -18 * std::max(wave(time, 6), 0.0f);
    stance.blink += blinkAt(time, 0.62f, 0.08f);
    return stance;
}

}  // namespace content::characters::eva
