/*
 * Builds the start scene in two entries of one bundle: the set with the haunting mummy, and the
 * explorer by himself. explorerEntry comes first, because setEntry needs his shape to throw his
 * shadow on the sand although he is no part of the set. The ruins take no light from the game;
 * their sunset is painted on by desert::sunlit. The sheet puts the hero back on his stand in a
 * copy of the scene to show both together.
 */
#include "bake/model/ContactSheet.h"
#include "bake/model/Occlusion.h"
#include "bake/model/Shapes.h"
#include "content/models/Palette.h"
#include "content/models/board/Board.h"
#include "content/models/characters/Explorer.h"
#include "content/models/characters/Mummies.h"
#include "content/models/props/Pickups.h"
#include "content/scenes/Desert.h"
#include "content/scenes/Title.h"

/// The explorer before the gate of the tomb, at sunset. The middle of the picture is kept plain
/// from 0.7 of its height down, where the start button lies.
namespace content::scenes {
namespace {

using namespace characters;

/// One animation holds both, so it is 16 s of the mummy and 3.2 s of the palm.
constexpr int LOOP_FRAMES = 480;
// Gate, braziers, flames and the eyes in the doorway are placed relative to this.
constexpr float GATE_Z = 3.4f;
// Shared by mummy and explorer. The lift of the "player" node is multiplied by it too, as what
// hangs below is scaled.
constexpr float FIGURE_SCALE = 1.5f;
constexpr float BRAZIER_X = 1.5f;

Mesh gate(FaceAtlas& atlas) {
    Mesh wing =
        blockWall(atlas, 2, {0.95f, 0.95f, 1.6f}, {"masonry", "mural", "script", "masonry"});
    // Leans the outer edge inwards with height and leaves the inner one upright: at y = 3.8 the
    // outer edge moves by 0.266, the inner by nothing. It counts from the wall's own centre, so it
    // has to come before the move.
    wing.edit([](bake::Vertex& v) {
        v.position.x -= 0.07f * v.position.y * (v.position.x + 0.95f) / 1.9f;
    });
    Mesh half = wing.move({1.95f, 0, 0.8f});
    // The door post. Four blocks of 0.6 from y = 0.3 end at 2.7, where the lintel begins; the
    // layers above go on at 3.1 and 3.8.
    half += blockWall(atlas, 1, {0.42f, 0.6f, 1.2f}, {"capital", "script", "cartouche", "script"})
                .move({0.98f, 0.3f, 0.4f});
    // Adds the other side by reflection at x = 0, so the half must already stand in its final x.
    Mesh mesh = half.mirror();
    mesh += blockWall(atlas, 4, {0.65f, 0.4f, 1.3f}, {"capital"}).move({0, 2.7f, 0.4f});
    mesh += blockWall(atlas, 2, {1.05f, 0.7f, 1.4f}, {"masonry"}).move({0, 3.1f, 0.8f});
    mesh += blockWall(atlas, 8, {0.7f, 0.42f, 2}, {"sand"}).move({0, 3.8f, 0.8f});
    // Two steps up to the door; the upper one is a block narrower and set further back.
    for (const int step : {0, 1})
        mesh += blockWall(atlas, 5 - step, {0.62f, 0.16f, 1.6f}, {"sand"})
                    .move({0, 0.16f * step, 0.45f * step - 0.7f});

    // The darkness in the doorway. It reaches behind posts and lintel, to 1 at the sides and 2.8
    // at the top, so no edge of it shows.
    Mesh dark =
        atlas.fill(bake::plane({2, 2.8f}).rotate({-90, 0, 0}).move({0, 1.4f, 0.75f}), vec3{1});
    // The height runs from 0 to 2.8 here, which gives the full blend from the lower colour to the
    // upper.
    dark.edit([](bake::Vertex& v) {
        v.color = glm::mix(rgba(0x48204c), rgba(0x0c0414), v.position.y / 2.8f);
    });
    return (mesh += dark).move({0, 0, GATE_Z});
}

Mesh ruins(FaceAtlas& atlas) {
    const Elements pieces = scenery(atlas);
    const auto piece = [&](const char* name, vec3 place, float yaw, float scale) {
        return Mesh{pieces.at(name)}.transform(placed(place, yaw, scale).matrix());
    };
    Mesh mesh = gate(atlas);
    // One brazier and its reflection. The flames are added in setEntry from the same constants.
    mesh += piece("scenery2", {BRAZIER_X, 0, GATE_Z - 1.5f}, 0, 1.15f).mirror();
    mesh += piece("scenery4", {5.6f, -0.1f, 4.4f}, -30, 1.8f);

    mesh += piece("scenery1", {4.3f, -0.34f, 0.9f}, 10, 1.35f);
    mesh += piece("scenery0", {-4.1f, -0.33f, -0.2f}, 20, 1.3f);
    mesh += chest(atlas).transform(placed({3.5f, -0.04f, -0.75f}, 40, 0.85f).matrix());
    mesh += goldHeap(atlas, 0.3f, 2).move({3.2f, 0, -1.05f});
    // Done once everything is joined, as the material of the ruins takes no lights.
    return desert::sunlit(mesh);
}

/// Someone is at home.
Node eyesInTheDark() {
    Node eyes{.name = "eyes"};
    for (const vec3 place : {vec3{-0.3f, 1.85f, 0}, vec3{0.33f, 1.25f, 0}}) {
        Mesh eye = bake::ellipsoid({0.09f, 0.065f, 0.01f}, 12)
                       .tint(rgb(place.x < 0 ? 0xa8fff4 : 0xffb428));
        // The pupil is moved towards the camera so that it stands out from the eyeball.
        eye += bake::ellipsoid({0.03f, 0.04f, 0.01f}).tint(rgb(INK)).move({-0.01f, 0, -0.02f});
        // The order matters: the eye is tilted and moved aside, then reflected at x = 0 into a
        // pair, and last of all moved to its place. Reflected later, the partner would land across
        // the doorway.
        eyes.add("pair", eye.rotate({0, 0, 18}).move({0.12f, 0, 0}).mirror().move(place),
                 bake::material({.name = "eyes", .lights = false}));
    }
    return eyes;
}

/// He cheers the player on, thinks he hears something, and shrugs it off.
Stance greet(float time) {
    // The calm pose underneath. The other poses start as copies of it, so tail and sway go on
    // through the whole clip unless a pose sets them anew.
    Stance easy = explorer::standing();
    easy.head.x = -3;
    easy.hat.x = -3;
    easy.setHands({0.29f, 0.62f, 0.06f});
    easy.tail = {-8 + 8 * wave(time, 9), -30 + 8 * wave(time, 7), 0};
    easy.tailTip = {20 * wave(time, 9, 0.25f), 16 * wave(time, 7, 0.2f), 0};
    easy.stretch = 0.015f * wave(time, 4);
    easy.shift = {0.015f * wave(time, 2), -0.012f - 0.01f * wave(time, 4, 0.1f), 0};
    Stance cheering = easy;
    const float bounce = wave(time, 16);
    cheering.setHands({0.29f, 0.76f + 0.05f * wave(time, 16, 0.15f), 0.2f});
    cheering.wrists.fill({-80, 0, 0});
    cheering.shift.y = 0.03f * bounce - 0.035f;
    cheering.stretch = 0.04f * wave(time, 16, 0.1f);
    cheering.head.z = 6 * wave(time, 8);
    cheering.hatLift = 0.012f * (1 + wave(time, 16, 0.3f));
    cheering.brows = 0.016f;
    cheering.gape = 0.6f;
    Stance wary = easy;
    wary.setHands({0.3f, 0.7f, 0.2f});
    wary.shift += vec3{0.04f, -0.04f, 0};
    wary.chest.y = -8;
    wary.head = {0, -10, -6};
    wary.gaze.x = -0.024f;
    wary.blink = -0.18f;
    wary.brows = 0.024f;
    wary.gape = -0.55f;
    Stance shrug = easy;
    shrug.setHands({0.44f, 0.8f, 0.14f});
    shrug.wrists.fill({-120, 0, 0});
    shrug.head.z = -9;
    shrug.stretch = 0.05f;
    shrug.brows = 0.026f;

    // The first and the last key are the same pose, so the clip passes its seam in calm.
    Stance stance = between({{0.03f, easy},
                             {0.08f, cheering},
                             {0.28f, cheering},
                             {0.35f, easy},
                             {0.52f, easy},
                             {0.545f, wary},
                             {0.7f, wary},
                             {0.76f, shrug},
                             {0.81f, shrug},
                             {0.87f, easy}},
                            time);
    stance.hatLift = 0.09f * during(time, 0.525f, 0.575f, 0.025f);
    stance.hat.z = 6 * wobble(time, 0.57f, 0.1f);
    // Added to the blended value, so a blink works on top of whatever the eyes are doing.
    for (const float moment : {0.02f, 0.33f, 0.45f, 0.72f, 0.9f})
        stance.blink += blinkAt(time, moment, 0.02f);
    return stance;
}

/// It rears up to give him a fright, goes unnoticed, and wonders what went wrong.
Stance haunt(float time) {
    // Plays the idle once in the first third of the loop, 160 frames, and then holds its last pose
    // until the crouch.
    const Stance lurking = thin_mummy::idle(std::min(3 * time, 1.0f));
    Stance crouching = thin_mummy::idle(0);
    crouching.shift.y -= 0.14f;
    crouching.chest.x += 12;
    crouching.stretch = -0.06f;
    crouching.blink = 0.4f;
    Stance rearing = thin_mummy::idle(0);
    rearing.setHands({0.46f, 1.5f + 0.03f * wave(time, 50), 0.24f});
    rearing.wrists.fill({0, 0, -50 + 15 * wave(time, 50, 0.2f)});
    rearing.chest.x = 4;
    rearing.head.z = 6 * wave(time, 40);
    rearing.stretch = 0.1f;
    rearing.blink = -0.25f;
    rearing.gape = 1.2f;
    // Five rounds of scratching to the loop, 96 frames each; fract starts each round again at 0.
    Stance puzzled = thin_mummy::scratch(glm::fract(5 * time));
    puzzled.head.y = 0.5f * puzzled.head.y - 8;
    puzzled.gaze *= 0.6f;

    // From crouching to rearing takes 0.02 of the loop, under 10 frames, which makes the fright
    // sudden. The blends around it are slower.
    Stance stance = between({{0.34f, lurking},
                             {0.41f, crouching},
                             {0.43f, rearing},
                             {0.56f, rearing},
                             {0.62f, puzzled},
                             {0.88f, puzzled},
                             {0.95f, lurking}},
                            time);
    // Applied after the blend, so it turns the head by the same amount in all the poses.
    stance.head.x += 19;
    stance.head.y -= 20;
    stance.tail.y += 12 * wave(time, 10);
    return stance;
}

// The clip has 360 frames and the mummy's 480, so looping at one speed they fall into step again
// after 1440.
Model explorerEntry() {
    return {
        .children = {Cast{explorer::figure(), IN_CLOSE_UP}.animated({{"greet", 0, 360, greet}})}};
}

// The order of the additions counts: what is in the scene when the ground is made throws a shadow
// on it, and what is added later does not.
Model setEntry(const Job& job, const Model& hero) {
    FaceAtlas atlas{job, FACES, 5, 256};
    const Mesh stones = ruins(atlas);
    Model scene;
    scene.add("ruins", stones,
              bake::material({.filters = {bake::textureFilter(atlas.texture())}, .lights = false}));
    scene.add(desert::palm(LOOP_FRAMES), placed({-4.9f, 0, 1.8f}));
    scene.add("mummy", placed({2.6f, 0, -0.1f}, 222, FIGURE_SCALE))
        .add(Cast{thin_mummy::figure(), {7000, 768}}.animated({{"haunt", 0, LOOP_FRAMES, haunt}}),
             {});
    // The game hangs the explorer a quarter of a unit below this, and turns him 20 degrees.
    const Transform stand = placed({-2.6f, 0, -0.9f}, 180, FIGURE_SCALE);
    // Raises the node alone; `stand` stays on the ground, where the shadow needs it. The 0.25 is
    // scaled by 1.5 to 0.375, which a child at -0.25 takes back exactly.
    scene.add("player", stand).transform.position.y = 0.25f * FIGURE_SCALE;

    // Sees ruins, palm and mummy, plus the hero, who is merged into the flattened mesh and not
    // into the scene. Sky, eyes, flames and title follow below and throw nothing.
    scene.add(desert::ground(scene.flattened(0) += hero.flattened(0).transform(stand.matrix())),
              {});
    scene.add(desert::distance(), {});
    // The eyes lie 0.05 before the dark plane, which stands at GATE_Z + 0.75.
    scene.add(eyesInTheDark(), placed({0, 0, GATE_Z + 0.7f}));
    for (const float side : {-1.0f, 1.0f})
        scene.add(flames(0.4f, 0.55f), placed({side * BRAZIER_X, 1.2f, GATE_Z - 1.5f}));
    scene.add(title(job, 5.9f), {{0, 3.5f, 1.7f}, bake::euler({-4, 0, 0})});

    // The ambient light has no blue in it at all; this makes up for that.
    scene.add("Light", placed({-9, 12, -16})).light = {
        .color{0.66f, 0.74f, 0.86f}, .radius = 200, .multiplier = 1.3f};
    // The game lets the pivot drift about a point a little right of, below and before this one.
    addCamera(scene, {-0.1f, 2.02f, 0.25f}, 1.5f, 9.6f, 0.45f);
    // An upright window looks down onto the sand two units before the camera.
    scene.find("Camera").camera->near = 0.5f;
    return scene;
}

Picture sheet(Model scene, const Model& hero) {
    // Undoes the lift of the "player" node and turns him, in this copy of the scene alone.
    scene.find("player").add(hero, placed({0, -0.25f, 0}, -20));
    scene.find("camera_pivot").transform.position += vec3{0.1f, -0.15f, -0.25f};
    std::vector<Picture> moments;
    // Frame 60 is 0.17 of his clip, where he cheers, and 0.125 of the mummy's, where it lurks.
    // Frame 230 is 0.64 and 0.48: he is wary while it rears up.
    for (const float frame : {60.0f, 230.0f})
        moments.push_back(framings(
            scene, {.frame = frame, .ambient = rgb(0x6f4e02), .background = rgba(0xffa13d)}));
    return bake::grid(moments, 1);
}

void bakeStartScene(Job& job) {
    // Built once for three uses: his own entry, his shadow on the set and the sheet.
    const Model hero = explorerEntry();
    const Model scene = setEntry(job, hero);
    publish(job, "startscene", {{"startscreen_retake3", scene}, {"player_startscreen_2", hero}});
    if (job.wantsSheets) job.sheets["startscene.png"] = sheet(scene, hero).png();
}

std::vector<std::string> sources() {
    std::vector<std::string> all = sceneSources();
    all.insert(all.end(), {SHARED_DRAWINGS, LETTERING});
    return all;
}

const bake::Recipe recipe{{.name = "scenes/start", .sources = sources(), .run = bakeStartScene}};

}  // namespace
}  // namespace content::scenes
