/*
 * Models a robed ruler and animates his speech. The figure starts from SKELETON and gains face,
 * headcloth, body and regalia, each made of parts tied to named bones. Many shapes are placed by
 * plain numbers in the same rest pose as SKELETON, so a joint that moves there needs those shapes
 * moved as well. The speech then turns a time between 0 and 1 into a stance for these bones.
 */
#include "content/models/characters/Pharaoh.h"

namespace content::characters::pharaoh {
namespace {

constexpr std::uint32_t SKIN = 0x78c8a8;  // the green of those who came back
constexpr std::uint32_t ROBE = 0xfff4e0;

// Limbs are given for the right side only, where x is above 0; addPair and leftOf serve the other.
// The arm lies level at y 1.1, so the bands around it can be measured along x.
constexpr Skeleton SKELETON{.hips{0, 0.6f, 0},
                            .chest{0, 0.78f, 0},
                            .neck{0, 1.25f, 0},
                            .eyes{0, 1.55f, 0.26f},
                            .mouth{0, 1.39f, 0.27f},
                            .hat{0, 1.72f, 0.27f},
                            .tail{0, 1.2f, -0.2f},
                            .tailMiddle{0, 0.7f, -0.28f},
                            .tailEnd{0, 0.1f, -0.34f},
                            .shoulder{0.31f, 1.1f, 0},
                            .wrist{0.72f, 1.1f, 0},
                            .grip{0.8f, 1.08f, 0},
                            .hip{0.13f, 0.58f, 0},
                            .ankle{0.14f, 0.1f, 0}};

Coat striped(vec3 axis, float period) {
    return Coat{GOLD, Finish::metal}.with(stripes(axis, period, 0.45f), LAPIS);
}

void addFace(Figure& figure) {
    const Shape skull = blend(0.06f, {egg({0, 1.54f, 0.02f}, {0.27f, 0.27f, 0.26f}),
                                      egg({0, 1.37f, 0.08f}, {0.2f, 0.13f, 0.19f})});
    const Shape nose = rod({0, 1.55f, 0.27f}, {0, 1.46f, 0.31f}, 0.02f, 0.042f);
    const Shape kohl = egg({0.115f, 1.545f, 0}, {0.084f, 0.058f, 1}) |
                       rod({0.16f, 1.56f, 0}, {0.235f, 1.595f, 0}, 0.024f, 0.006f);
    figure.add({blend(0.02f, {skull, nose}),
                Coat{SKIN}.with(fromFront(kohl.mirrored()), INK),
                {HEAD},
                1.5f});
    addEyes(figure, {frontOf(skull, {0.112f, 1.55f}, -0.012f),
                     {0.075f, 0.062f},
                     {0xffe890, Finish::glow},
                     0xd02818,
                     0.55f,
                     0.3f});
    addBrows(figure, skull, {0.05f, 1.615f}, {0.2f, 1.655f}, 0.018f, INK);
    addSmile(figure, skull, {0.11f, 0.05f}, 0x204838);
    figure.add({rod({0, 1.27f, 0.2f}, {0, 1.06f, 0.3f}, 0.042f, 0.062f),
                Coat{LAPIS, Finish::gloss}.with(stripes({0, 1, 0}, 0.055f, 0.25f), GOLD),
                {HEAD}});
}

void addHeadcloth(Figure& figure) {
    const Shape wings = slab(
        {{-0.5f, 1.28f}, {-0.36f, 1.72f}, {0, 1.82f}, {0.36f, 1.72f}, {0.5f, 1.28f}}, 0.09f, 0.06f);
    // The block opens the front of the cap for the face, up to y 1.69. The gold block in the coat
    // below spans 1.655 to 1.745 and so runs along that edge as a brow band.
    const Shape cap = egg({0, 1.64f, -0.01f}, {0.315f, 0.27f, 0.31f})
                          .without(block({0, 1.4f, 0.3f}, {0.4f, 0.29f, 0.26f}, 0.02f));
    // The angle around a point at y 1.42 takes the place of x, so the stripes fan out, one every
    // 0.3 radians. An angle is no length; the factor 0.3 makes it one at a distance of 0.3 from
    // that point.
    const auto rays = [](vec3 p) {
        return stripes({1, 0, 0}, 0.3f, 0.45f)({std::atan2(p.x, p.y - 1.42f), 0, 0}) * 0.3f;
    };
    figure.add({blend(0.04f, {cap, wings.moved({0, 0, -0.06f})}),
                Coat{GOLD, Finish::metal}
                    .with(rays, LAPIS)
                    .with(block({0, 1.7f, 0.3f}, {0.33f, 0.045f, 0.24f}, 0), GOLD),
                {HEAD},
                1.3f});
    // Turned while still at the origin and moved afterwards, so it tilts about its own middle. It
    // is tied to CHEST, not HEAD, and so stays put when the head turns.
    figure.addPair({block({}, {0.075f, 0.2f, 0.035f}, 0.03f)
                        .turned({-28, 0, -10})
                        .moved({0.25f, 1.16f, 0.13f}),
                    striped({0, 1, 0}, 0.075f),
                    {CHEST}});
    const Shape cobra = blend(0.02f, {rod(SKELETON.hat, {0, 1.9f, 0.31f}, 0.026f),
                                      egg({0, 1.85f, 0.3f}, {0.062f, 0.075f, 0.026f}),
                                      egg({0, 1.93f, 0.345f}, {0.034f, 0.026f, 0.055f})});
    figure.add(
        {cobra,
         Coat{GOLD, Finish::metal}.with(egg({0, 1.84f, 0.33f}, {0.032f, 0.05f, 0.03f}), CARNELIAN),
         {HAT},
         1.3f});
}

void addBody(Figure& figure) {
    const Shape trunk = blend(0.1f, {egg({0, 1.04f, 0}, {0.3f, 0.19f, 0.2f}),
                                     egg({0, 0.78f, 0.02f}, {0.24f, 0.2f, 0.21f})});
    figure.add({trunk, bandages(ROBE, {0, 1, 0}, 0.08f), {HIPS, CHEST}});
    const vec3 throat{0, 1.27f, 0};
    figure.add(
        {trunk.grown(0.022f).within(ball(throat, 0.39f)), jewelled(throat, 0.065f), {CHEST}});

    const Shape kilt = rod({0, 0.74f, 0}, {0, 0.2f, 0}, 0.25f, 0.36f)
                           .scaled({1, 1, 0.9f})
                           .within(drum({0, 0.5f, 0}, 1, 0.25f, 0), 0.02f);
    const Shape::Field apron =
        fromFront(slab({{-0.05f, 0.7f}, {0.05f, 0.7f}, {0.16f, 0.2f}, {-0.16f, 0.2f}}, 1, 0));
    // This falls below zero only where the sine is under -0.8, about a fifth of each wave, which
    // gives 24 narrow folds. As 24 is whole, the pattern closes at the back.
    const auto pleats = [](vec3 p) { return 0.01f * (0.8f + std::sin(24 * std::atan2(p.x, p.z))); };
    figure.add({kilt,
                Coat{ROBE}
                    .with(pleats, 0xd0bc98)
                    .with(apron, striped({0, 1, 0}, 0.08f))
                    .with(band(0, 0.29f), GOLD)
                    .with(band(0.66f, 0.76f), CARNELIAN),
                {HIPS}});
    // The tilt of 11 degrees carries the hem back to about z -0.41, clear of the kilt, whose back
    // reaches about -0.32.
    const Shape cape =
        slab({{-0.24f, 1.17f}, {0.24f, 1.17f}, {0.5f, 0.12f}, {-0.5f, 0.12f}}, 0.03f, 0.025f)
            .turned({11, 0, 0}, {0, SKELETON.tail.y, 0})
            .moved({0, 0, -0.2f});
    figure.add({cape, Coat{0xb02030}.with(band(0, 0.2f), GOLD), {TAIL, TAIL_TIP}});

    figure.addPair({blend(0.03f, {ball(SKELETON.shoulder, 0.095f),
                                  rod(SKELETON.shoulder, SKELETON.wrist, 0.072f, 0.06f),
                                  hand(SKELETON.wrist, 0.08f, 1)}),
                    Coat{SKIN}
                        .with(band(0.41f, 0.46f, {1, 0, 0}), GOLD)
                        .with(band(0.58f, 0.71f, {1, 0, 0}), striped({1, 0, 0}, 0.086f)),
                    {ARM, FOREARM, HAND}});
    const Shape leg = blend(0.04f, {rod(SKELETON.hip, SKELETON.ankle, 0.085f, 0.065f),
                                    egg({0.145f, 0.03f, 0.08f}, {0.095f, 0.08f, 0.17f})});
    figure.addPair({leg.cut({0, 0, 0}, {0, -1, 0}),
                    bandages(ROBE, {0, 1, 0}, 0.06f).with(band(-1, 0.07f), GOLD),
                    {THIGH, SHIN, FOOT}});
}

void addRegalia(Figure& figure) {
    // The block has to be cut out before the shaft joins, since it would also take the shaft
    // between y 0.33 and 0.55. What stays of the ring is its top and the outer end, which hangs
    // down.
    const Shape hook = ring({}, 0.11f, 0.03f)
                           .turned({90, 0, 0})
                           .moved({0.11f, 0.56f, 0})
                           .without(block({0.04f, 0.44f, 0}, {0.13f, 0.11f, 0.1f}, 0));
    figure.add({(rod({0, -0.22f, 0}, {0, 0.56f, 0}, 0.03f) | hook).moved(SKELETON.grip),
                striped({0, 1, 0}, 0.12f),
                {GRIP}});

    std::vector flail{rod({0, -0.2f, 0}, {0, 0.55f, 0}, 0.03f)};
    for (const float spread : {0.13f, 0.22f, 0.3f})
        flail.push_back(rod({0, 0.55f, 0}, {spread, 0.12f + 0.6f * spread, 0}, 0.016f, 0.032f));
    // SKELETON.grip belongs to the right hand, so the flail is first moved there and then flipped
    // over to the left.
    figure.add({blend(0, std::move(flail)).moved(SKELETON.grip).flipped(),
                striped({0, 1, 0}, 0.12f),
                {leftOf(GRIP)}});
}

}  // namespace

Figure figure() {
    Figure figure{SKELETON};
    addFace(figure);
    addHeadcloth(figure);
    addBody(figure);
    addRegalia(figure);
    return figure;
}

Stance orate(float time) {
    Stance regal{.chest{-4, 0, 0}, .head{-6, 0, 0}};
    regal.setHands({0.44f, 0.86f, 0.24f});
    regal.grips = {vec3{8, 0, -14}, vec3{8, 0, 14}};
    regal.ankles = {vec3{0, 15, 0}, vec3{0, -15, 0}};
    // The other key poses are copies of regal, so whatever they leave unset matches it, and a
    // change to regal reaches them all.
    Stance pointing = regal;
    pointing.shift = {0, -0.03f, 0.05f};
    pointing.chest = {9, 18, 0};
    pointing.head = {-4, -18, 5};
    pointing.hands[LEFT] = {-0.46f, 1.14f, 0.38f};
    pointing.grips[LEFT] = {40, 0, 10};
    pointing.brows = -0.012f;
    Stance grand = regal;
    grand.chest.x = -12;
    grand.head.x = -14;
    grand.setHands({0.68f, 1.26f, 0.16f});
    grand.grips = {vec3{0, 0, -22}, vec3{0, 0, 22}};
    grand.stretch = 0.05f;
    grand.brows = 0.02f;
    grand.tail.x = 22;
    Stance gathering = regal;
    gathering.shift.y = -0.05f;
    gathering.chest.x = 6;
    gathering.stretch = -0.04f;

    // Two equal keys in a row hold a pose, as pointing does from 0.22 to 0.38. The first and last
    // keys are both regal, so the loop closes without a jump.
    Stance stance = between({{0.14f, regal},
                             {0.22f, pointing},
                             {0.38f, pointing},
                             {0.48f, regal},
                             {0.56f, regal},
                             {0.61f, gathering},
                             {0.67f, grand},
                             {0.86f, grand},
                             {0.96f, regal}},
                            time);
    // Each wave from here on runs a whole number of times per loop and so meets itself at the end.
    // Stretch, grips and head are added to, not set, because they already hold the blended pose.
    const float chuckle = during(time, 0.68f, 0.88f, 0.04f) * wave(time, 40);
    stance.stretch += 0.012f * wave(time, 4) + 0.02f * chuckle;
    stance.grips[LEFT].x += 12 * during(time, 0.22f, 0.38f, 0.03f) * wave(time, 16);
    stance.head += vec3{2 * wave(time, 11) + 3 * chuckle, 4 * wave(time, 3), 0};
    // The product of a fast and a slow wave lets the mouth's movement swell and die down as in
    // speech; the last term holds it wide open for the laugh.
    stance.gape =
        0.25f + 0.45f * wave(time, 29) * wave(time, 7) + 0.7f * during(time, 0.66f, 0.9f, 0.04f);
    stance.blink = blinkAt(time, 0.1f, 0.025f) + blinkAt(time, 0.52f, 0.025f);
    stance.hat.z = 7 * wave(time, 5);
    stance.tailTip.x = 5 + 4 * wave(time, 5);
    return stance;
}

}  // namespace content::characters::pharaoh
