/*
 * Makes the bandaged parts and coats that mummies share. The limbs and the loose end are placed by
 * the joints of the caller's figure, so its skeleton must be set before they are added, while the
 * head's coat and the ridges are returned for the caller to use.
 */
#include "content/models/characters/Mummies.h"

namespace content::characters::mummies {

Coat headWraps(std::uint32_t linen, float width, float crown) {
    const Shape::Field top = band(crown, 9, {0.15f, 1, 0});
    return bandages(linen, {0, 1, 0}, width)
        .with(top, bandages(linen, {0.5f, 0, 0.85f}, width))
        .with(outline(top, 0.008f), 0x786450);
}

Shape wound(const Shape& shape, float height) {
    // The ridges repeat every two pi over 34, about 0.185, in height and sink by 0.03 for every
    // 0.1 of x, which makes them slant.
    return shape.embossed([](vec3 p) { return std::sin(34 * (p.y + 0.3f * p.x)); }, height);
}

void addLimbs(Figure& figure, std::uint32_t linen, float thickness, float handSize, float curl) {
    const Skeleton& bones = figure.skeleton;
    const Shape arm =
        blend(0.03f,
              {rod(bones.shoulder, bones.wrist, 1.1f * thickness, 0.9f * thickness),
               ball(bones.jointOf(FOREARM), 1.15f * thickness), hand(bones.wrist, handSize, curl)});
    figure.addPair({arm, bandages(linen, {1, 0, 0}, 0.065f), {ARM, FOREARM, HAND}});

    const vec3 sole{bones.ankle.x + 0.01f, 0.03f, 0.7f * handSize};
    const Shape leg = blend(0.04f, {rod(bones.hip, bones.ankle, 1.3f * thickness, thickness),
                                    ball(bones.jointOf(SHIN), 1.3f * thickness),
                                    egg(sole, vec3{1.1f, 0.95f, 1.9f} * handSize)});
    // The foot's egg dips below the floor, to 0.03 - 0.95 * 0.092 = -0.057 for a handSize of
    // 0.092, so the cut at y 0 gives it a flat sole.
    figure.addPair({leg.cut({0, 0, 0}, {0, -1, 0}),
                    bandages(linen, {0, 0.92f, -0.4f}, 0.07f),
                    {THIGH, SHIN, FOOT}});
}

void addLooseEnd(Figure& figure, std::uint32_t linen, float halfWidth) {
    const vec3 from = figure.skeleton.tail;
    const vec3 to = figure.skeleton.tailEnd;
    const auto ripple = [](vec3 p) { return std::sin(30 * p.z); };
    // The block is not turned, so tail and tailEnd must share x and y, with tailEnd further back:
    // z from -0.12 to -0.68 gives a half length of 0.28.
    const Shape strip = block((from + to) / 2.0f, {halfWidth, 0.016f, (from.z - to.z) / 2}, 0.012f)
                            .embossed(ripple, 0.004f)
                            .without(ball(to, 0.6f * halfWidth));
    figure.add({strip, Coat{linen}.mottled(0.08f, 12), {TAIL, TAIL_TIP}, 1.5f});
}

}  // namespace content::characters::mummies
