/*
 * Models a helmeted character from blended shapes bound to bones, and turns him into an animated
 * player and a statue wrapped round a ball. figure() starts from SKELETON and passes one Figure
 * through the add functions, which append pieces modelled in the rest pose, with the arms straight
 * out along x. player() casts that figure with the clips, then paints the same cast again through
 * xRay and disguise for extra texture filters. rolled() poses it once and bends the finished
 * vertices.
 */
#include "content/models/characters/Explorer.h"

#include "content/models/characters/Mummies.h"

namespace content::characters::explorer {

// Limb joints are given for positive x only. The shapes below repeat such positions as literals,
// like the cuff at x = 0.335 between shoulder 0.21 and wrist 0.53, so moving a joint means moving
// its shapes too. The header's extern declaration gives this constexpr external linkage.
constexpr Skeleton SKELETON{.hips{0, 0.5f, 0},
                            .chest{0, 0.62f, 0},
                            .neck{0, 0.95f, 0},
                            .eyes{0, 1.235f, 0.27f},
                            .mouth{0, 1.065f, 0.3f},
                            .hat{0, 1.39f, -0.02f},
                            .tail{0.1f, 0.93f, -0.14f},
                            .tailMiddle{0.26f, 0.93f, -0.32f},
                            .tailEnd{0.42f, 0.93f, -0.5f},
                            .load{0, 1.68f, -0.06f},
                            .shoulder{0.21f, 0.82f, 0},
                            .wrist{0.53f, 0.82f, 0},
                            .grip{0.61f, 0.8f, 0},
                            .hip{0.115f, 0.48f, 0},
                            .ankle{0.125f, 0.12f, 0}};

namespace {

constexpr std::uint32_t SKIN = 0xf8be92;
constexpr std::uint32_t HAIR = 0x8a3f18;
constexpr std::uint32_t SHIRT = 0xf6e6b4;
constexpr std::uint32_t SEAM = 0xb99a5c;
constexpr std::uint32_t OLIVE = 0x5f8a48;
constexpr std::uint32_t LEATHER = 0x7d4423;
constexpr std::uint32_t SCARF = 0xf0281e;

void addHead(Figure& figure) {
    const Shape skull = blend(0.05f, {egg({0, 1.22f, 0.01f}, {0.31f, 0.29f, 0.29f}),
                                      egg({0, 1.1f, 0.05f}, {0.3f, 0.165f, 0.245f})});
    const Shape ears = egg({0.33f, 1.17f, 0.01f}, {0.062f, 0.078f, 0.04f})
                           .without(ball({0.345f, 1.17f, 0.06f}, 0.035f), 0.02f)
                           .mirrored();
    const Shape nose = egg({0, 1.14f, 0.315f}, {0.06f, 0.047f, 0.05f});
    const Coat skin = Coat{SKIN}
                          .with(ball({0.21f, 1.1f, 0.24f}, 0.05f).mirrored(), 0xff9a80, 0.04f)
                          .with(ball({0, 1.14f, 0.37f}, 0.05f), 0xffa07e, 0.03f);
    figure.add({blend(0.02f, {skull, ears, nose}), skin, {HEAD}, 1.4f});

    // frontOf is given only x and y and takes the depth from the skull, so the eyes follow when
    // the skull is reshaped.
    addEyes(figure, {frontOf(skull, {0.122f, 1.235f}, -0.016f),
                     {0.084f, 0.098f},
                     {0xffffff, Finish::gloss},
                     0x2a6ec8,
                     0.66f});
    addBrows(figure, skull, {0.07f, 1.368f}, {0.2f, 1.335f}, 0.018f, HAIR);
    addSmile(figure, skull, {0.115f, 0.066f}, 0x8a3028);

    const Shape hair =
        blend(0.03f, {egg({0, 1.25f, -0.06f}, {0.325f, 0.25f, 0.27f}),
                      egg({0, 1.38f, -0.02f}, {0.27f, 0.155f, 0.25f}),
                      rod({0.27f, 1.36f, 0.1f}, {0.3f, 1.24f, 0.1f}, 0.05f, 0.022f).mirrored(),
                      rod({0.05f, 1.47f, 0.17f}, {-0.04f, 1.42f, 0.26f}, 0.055f, 0.018f),
                      rod({0.14f, 1.45f, 0.14f}, {0.07f, 1.425f, 0.24f}, 0.05f, 0.018f)});
    figure.add({hair, Coat{HAIR, Finish::gloss}.mottled(0.08f, 18), {HEAD}, 0.8f});
}

void addHelmet(Figure& figure) {
    // Helmet parts are modelled round their own origin, tilted, and only then moved to the hat
    // joint; moving first would swing them round the model's origin. Regions of paint need the
    // same treatment, or they would miss their shapes.
    const auto worn = [](const Shape& shape) {
        return shape.turned({-19, 0, 4}).moved(SKELETON.hat);
    };
    const Shape dome = egg({0, 0.02f, 0}, {0.325f, 0.31f, 0.335f});
    const Shape brim =
        blend(0.03f, {egg({0, -0.06f, 0}, {0.385f, 0.11f, 0.385f}).cut({0, -0.025f, 0}, {0, -1, 0}),
                      ring({0, -0.018f, 0}, 0.37f, 0.02f)})
            .scaled({1, 1, 1.04f})
            .moved({0, 0, 0.02f});
    const Shape hatband = dome.grown(0.014f).within(drum({0, 0.085f, 0}, 1, 0.042f, 0));
    // One thin sheet through the axis marks two opposite seams, so three sheets 60 degrees apart
    // divide the dome into six panels.
    const Shape seams = block({0, 0.3f, 0}, {0.003f, 0.17f, 1}, 0);
    const Coat canvas =
        Coat{0xe6dabc, Finish::gloss}
            .with(worn(seams | seams.turned({0, 60, 0}) | seams.turned({0, 120, 0})), 0xc4a870)
            .with(worn(drum({0, -0.07f, 0}, 1, 0.045f, 0)), 0xdcc088, 0.015f)
            .with(worn(hatband.grown(0.005f)), LEATHER)
            .mottled(0.015f, 16);
    const Shape button = egg({0, 0.33f, 0}, {0.055f, 0.035f, 0.055f});
    figure.add({worn(blend(0.008f, {dome.cut({0, 0, 0}, {0, -1, 0}), brim, hatband, button})),
                canvas,
                {HAT},
                1.3f});
    figure.add(
        {worn(egg({0, 0.1f, 0.338f}, {0.05f, 0.055f, 0.022f})), {GOLD, Finish::metal}, {HAT}});
}

void addTrunk(Figure& figure) {
    const Shape trunk = blend(0.08f, {egg({0, 0.76f, 0}, {0.21f, 0.18f, 0.16f}),
                                      egg({0, 0.57f, 0.01f}, {0.215f, 0.16f, 0.18f})});
    // Used only for its outline, which is painted on the shirt as stitching.
    const Shape pockets = block({0.1f, 0.7f, 0.2f}, {0.048f, 0.045f, 0.12f}, 0.015f).mirrored();
    // The trousers are paint up to y = 0.55, and the belt modelled round y = 0.555 hides the line
    // where they meet the shirt.
    const Coat clothes = Coat{SHIRT}
                             .with(outline(pockets, 0.01f), SEAM)
                             .with(block({0, 0.7f, 0.2f}, {0.004f, 0.2f, 0.1f}, 0), SEAM)
                             .with(band(0.15f, 0.19f, {1, 0, 0}), LEATHER)
                             .with(band(0.15f, 0.19f, {-1, 0, 0}), LEATHER)
                             .with(band(0, 0.55f), OLIVE)
                             .mottled(0.025f, 20);
    figure.add({trunk, clothes, {HIPS, CHEST}});
    figure.add({trunk.grown(0.016f).within(drum({0, 0.555f, 0}, 1, 0.032f, 0)), LEATHER, {HIPS}});
    figure.add(
        {block({0, 0.555f, 0.2f}, {0.05f, 0.04f, 0.018f}, 0.012f),
         Coat{GOLD, Finish::metal}.with(block({0, 0.555f, 0.2f}, {0.024f, 0.016f, 1}, 0), LEATHER),
         {HIPS}});

    const Shape flap = block({0, 0.8f, -0.27f}, {0.13f, 0.12f, 0.12f}, 0.05f);
    figure.add({block({0, 0.69f, -0.23f}, {0.165f, 0.15f, 0.1f}, 0.06f),
                Coat{0xb06a30}.with(flap, LEATHER).with(ball({0, 0.68f, -0.33f}, 0.028f), GOLD),
                {CHEST}});
    figure.add({drum({}, 0.07f, 0.21f, 0.03f).turned({0, 0, 90}).moved({0, 0.5f, -0.26f}),
                Coat{0x2fa5a8}.with(stripes({1, 0, 0}, 0.22f, 0.16f), LEATHER),
                {CHEST}});
}

void addScarf(Figure& figure) {
    const Coat silk = Coat{SCARF}.mottled(0.06f, 12);
    const Shape bib = slab({{-0.14f, 0}, {0.14f, 0}, {0, -0.15f}}, 0.025f, 0.022f)
                          .turned({-14, 0, 0})
                          .moved({0, 0.89f, 0.175f});
    figure.add({blend(0.03f, {ring({0, 0.92f, 0.01f}, 0.165f, 0.062f), bib}), silk, {CHEST}});

    // Drawn hanging from the origin, then tipped to point backwards, swung by yaw and moved to the
    // tail joint. The tail bones run 0.32 sideways for 0.36 back, about 42 degrees, which lies
    // between the two yaws of 24 and 48, so both ends bend along with them.
    const auto end = [](float length, float yaw) {
        return slab({{0, 0}, {0.06f, -0.6f * length}, {0, -length}, {-0.06f, -0.6f * length}},
                    0.02f, 0.018f)
            .turned({0, 40, 0})
            .turned({90, yaw, 0})
            .moved(SKELETON.tail);
    };
    figure.add({end(0.52f, -48) | end(0.42f, -24), silk, {TAIL, TAIL_TIP}, 1.3f});
}

// Pieces are modelled at positive x and addPair supplies the twins. Neighbours overlap so that no
// gap opens at a bent joint: the bare leg starts at y = 0.4, inside shorts that end at 0.335.
void addLimbs(Figure& figure) {
    const Shape cuff = drum({}, 0.088f, 0.024f, 0.02f).turned({0, 0, 90}).moved({0.335f, 0.82f, 0});
    figure.addPair(
        {rod(SKELETON.shoulder, {0.29f, 0.82f, 0}, 0.082f, 0.074f) | cuff, SHIRT, {ARM}});
    figure.addPair({blend(0.02f, {rod({0.3f, 0.82f, 0}, SKELETON.wrist, 0.052f),
                                  hand(SKELETON.wrist, 0.078f, 0.85f)}),
                    SKIN,
                    {ARM, FOREARM, HAND}});

    figure.addPair(
        {rod(SKELETON.hip, {0.12f, 0.36f, 0}, 0.098f, 0.108f).cut({0, 0.335f, 0}, {0, -1, 0}),
         Coat{OLIVE}.with(band(0, 0.365f), 0x7fa860),
         {THIGH}});
    figure.addPair({blend(0.02f, {rod({0.12f, 0.4f, 0}, SKELETON.ankle, 0.056f),
                                  ring({0.124f, 0.215f, 0}, 0.05f, 0.026f)}),
                    Coat{SKIN}.with(band(0, 0.245f), 0xfffaf0),
                    {THIGH, SHIN}});
    const Shape boot = blend(0.05f, {drum({0.125f, 0.1f, 0}, 0.078f, 0.085f, 0.025f),
                                     egg({0.135f, 0.045f, 0.075f}, {0.098f, 0.085f, 0.135f})});
    // The toe reaches down to 0.045 - 0.085 = -0.04, so the cut at y = 0 gives a flat sole on the
    // ground. The sole's paint starts at -1 to keep that cut face well inside its region.
    figure.addPair({boot.cut({0, 0, 0}, {0, -1, 0}),
                    Coat{LEATHER, Finish::gloss}.with(band(-1, 0.03f), 0x3a2418),
                    {FOOT}});
}

/// What a bolt of lightning shows of him, as a drawing in the plane z = 0. The game adds it to
/// bright sand, so all but the bones is nearly black.
Coat xRay(const Piece& piece) {
    const Coat aura{0x000430, Finish::glow};
    if (piece.bones.front() == HAT) return aura;

    // Half a skeleton in rest-pose coordinates, mirrored below. The upper arm ends at 0.34 and the
    // forearm begins at 0.4, which leaves the elbow as a dark gap.
    std::vector<Shape> bones{rod({0, 0.5f, 0}, {0, 1, 0}, 0.025f),
                             egg({0.08f, 0.5f, 0}, {0.08f, 0.045f, 1}),
                             rod({0.22f, 0.82f, 0}, {0.34f, 0.82f, 0}, 0.024f),
                             rod({0.4f, 0.82f, 0}, {0.52f, 0.82f, 0}, 0.022f),
                             ball({0.61f, 0.81f, 0}, 0.05f),
                             rod({0.12f, 0.43f, 0}, {0.12f, 0.33f, 0}, 0.028f),
                             rod({0.12f, 0.26f, 0}, {0.125f, 0.12f, 0}, 0.025f),
                             egg({0.13f, 0.06f, 0}, {0.06f, 0.035f, 1})};
    for (const float height : {0.64f, 0.72f, 0.8f})
        bones.push_back(rod({0, height + 0.02f, 0}, {0.14f, height, 0}, 0.021f));
    const Shape sockets = egg({0.12f, 1.235f, 0}, {0.095f, 0.11f, 1}) |
                          ball({0.015f, 1.125f, 0}, 0.025f) |
                          block({0.05f, 0.98f, 0}, {0.008f, 0.08f, 1}, 0);
    bones.push_back(
        (egg({0, 1.25f, 0}, {0.26f, 0.19f, 1}) | block({0, 1.06f, 0}, {0.15f, 0.09f, 1}, 0.04f))
            .without(sockets));
    const Shape::Field skeleton = fromFront(blend(0, std::move(bones)).mirrored(), -0.02f);
    // The dim blue goes on first and the bright bones over it, which leaves a dim rim; the other
    // order would bury the bones.
    return aura.with(skeleton, 0x001880, 0.015f).with(skeleton, 0x80d8ff);
}

/// Wrapped up, he passes for one of the locals.
Coat disguise(const Piece& piece) {
    const int bone = piece.bones.front();
    if (bone == EYES || bone == PUPILS) return piece.coat;
    if (bone == HAT) return bandages(mummies::LINEN, {0.5f, 0, 0.85f}, 0.09f);
    // Arms lie along x in the rest pose, so their bandages need that axis. A piece that runs from
    // ARM to HAND is judged by its first bone and wrapped as one.
    const bool isArm = bone == ARM || bone == leftOf(ARM);
    return bandages(mummies::LINEN, isArm ? vec3{1, 0, 0} : vec3{0, 1, 0}, 0.075f)
        .with(egg(SKELETON.eyes, {0.27f, 0.115f, 0.2f}), INK);
}

Model player(const std::vector<Clip>& clips) {
    using bake::Filter;
    // The mesh and the textures baked below come from one cast, as they must fit the same layout.
    const Cast cast{figure(), ON_THE_BOARD};
    Node mesh = cast.animated(clips);

    // The game knows these by their places in the stack, after the base texture.
    const auto burnt = bake::texture(cast.painted(xRay), 85);
    const auto camouflaged = bake::texture(cast.painted(disguise), 85);
    Filter theft = bake::colorFilter(vec3{0.5f}, Filter::Blend::modulate);
    theft.alpha = 0.5f;
    Filter protection = bake::colorFilter({0, 0.15f, 0.42f}, Filter::Blend::modulate);
    protection.enabled = false;
    auto& filters = mesh.surfaces.front().material->filters;
    // The order is fixed: burnt, camouflaged, theft, protection, normal map. Inserting one in
    // between would shift the places of those after it.
    filters.insert(filters.end(),
                   {bake::textureFilter(burnt, false), bake::textureFilter(camouflaged, false),
                    theft, protection, bake::normalMapFilter(bake::texture(cast.normalMap(), 92))});
    // The filters reference points into mesh, so the stack has to be complete before mesh is moved
    // away here.
    return turnable(std::move(mesh));
}

/// Pressed flat and wrapped round the stone ball, which the game draws 1.56 times as large.
Node rolled() {
    constexpr float BALL_RADIUS = 0.5f / 1.56f;
    Stance spread = startled();
    spread.head = {};
    spread.hatLift = 0.03f;
    Node mesh = Cast{figure(), {4000, 512}}.still(spread);
    mesh.surfaces.front().mesh.edit([](bake::Vertex& vertex) {
        // Turns the offset from the point y = 0.9 into an angle in radians. A hand at x = 0.55
        // gives 0.55 * 2.3 = 1.27, about 72 degrees round the ball, and feet at y = 0 give 1.76,
        // about 101 degrees, just past its side.
        const vec2 flat = (vec2{vertex.position} - vec2{0, 0.9f}) * vec2{2.3f, 1.95f};
        // The axis lies at right angles to the offset, so the front of the ball rolls towards it.
        // The 1e-5 gives the axis a length at the very centre, where normalize would otherwise
        // divide by zero.
        const glm::quat wrap =
            glm::angleAxis(glm::length(flat), glm::normalize(vec3{-flat.y, flat.x + 1e-5f, 0}));
        // Depth shrinks to a tenth on top of a margin of 0.03, so a point as far back as z = -0.3
        // still lands on the ball and not inside it.
        vertex.position = wrap * vec3{0, 0, BALL_RADIUS + 0.03f + 0.1f * vertex.position.z};
        // The bias turns a normal that points straight back, z = -1, into z = 0.5, so it still
        // faces out of the ball.
        vertex.normal = wrap * glm::normalize(vertex.normal + vec3{0, 0, 1.5f});
    });
    return mesh;
}

const CharacterRecipe playerRecipe{"player", player, clips};
const StatueRecipe rolledRecipe{"player_rolled", rolled};

}  // namespace

Figure figure() {
    Figure figure{SKELETON};
    addHead(figure);
    addHelmet(figure);
    addTrunk(figure);
    addScarf(figure);
    addLimbs(figure);
    return figure;
}

}  // namespace content::characters::explorer
