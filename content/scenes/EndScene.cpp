/*
 * Builds the hall model of the end scene and publishes it as the bundle "endscene", with a contact
 * sheet when the job wants one. endScene first lets the mesh builders put their faces into one
 * FaceAtlas, then takes its texture and hangs hall, gold, guards, dais and player into the scene.
 * What has to sink with the dais is a child of "endscene_tile". The player's clips and the
 * pharaoh's speech share one frame count that ends at LAST_FRAME. sheet changes a copy of the
 * scene, so its poses do not reach the bundle.
 */
#include "bake/model/ContactSheet.h"
#include "bake/model/Noise.h"
#include "bake/model/Occlusion.h"
#include "bake/model/Shapes.h"
#include "content/models/Palette.h"
#include "content/models/board/Board.h"
#include "content/models/characters/Anubis.h"
#include "content/models/characters/Explorer.h"
#include "content/models/characters/Pharaoh.h"
#include "content/models/effects/Sprites.h"
#include "content/models/props/Pickups.h"
#include "content/scenes/Stage.h"

/// The pharaoh's hall. He stands at the origin, left of the middle because his lines run on to the
/// right; the explorer's are centred, so he stops close to the middle.
namespace content::scenes {
namespace {

using namespace characters;

constexpr int LAST_FRAME = 212;
// The top of the dais above the floor. The mesh, the pharaoh and his shadow are all set by it, so
// they rise together.
constexpr float DAIS_HEIGHT = 0.36f;
constexpr float WALL_Z = 5;
constexpr float HALL_X = 2;  ///< the middle of the hall
// Where the explorer comes to a halt. His starting point is a multiple of it, so moving this moves
// both.
constexpr vec3 MEETING_PLACE{2.9f, 0, 0.3f};
// Both stand 3.9 from HALL_X. The bowls and their flames are placed from this one list.
constexpr std::array BRAZIERS{vec3{-1.9f, 0, 1.4f}, vec3{5.9f, 0, 1.4f}};

/// Turned a little from the pharaoh towards the camera, as actors stand.
Stance listening(float time) {
    Stance stance = explorer::idle(time);
    stance.tumble.y = -44;
    stance.head = {stance.head.x + 11, 0.3f * stance.head.y, 0.5f * stance.head.z};
    stance.gaze = {0.014f, 0.008f};
    const float gesture = during(time, 0.45f, 0.85f, 0.12f);
    // The weight blends the hand from its idle place at 0 to the raised one at 1. Wrist and mouth
    // use the same weight, so the three start and end together.
    stance.hands[LEFT] =
        glm::mix(stance.hands[LEFT], {-0.4f, 0.78f + 0.03f * wave(time, 4), 0.2f}, gesture);
    stance.wrists[LEFT].x = -100 * gesture;
    stance.gape = 0.5f * gesture * wave(time, 9) - 0.2f;
    return stance;
}

/// Down on his heels, with his fists at his chin, just where the game moves his shadow.
Stance cowering(float time) {
    Stance stance{.travel{0.5f, 0, -0.5f},
                  .tumble{0, -55, 0},
                  .shift{0, -0.2f, -0.05f},
                  .stretch = -0.06f,
                  .chest{14, 0, 0}};
    stance.head = {-16, 16 * wave(time), 2 * wave(time, 12)};
    stance.setHands({0.2f, 0.84f, 0.27f});
    stance.wrists.fill({0, 0, 45});
    // Replaces the sideways part alone; the crouch in y and z from the initialiser stays.
    stance.shift.x = 0.008f * wave(time, 12);
    stance.feet = {vec3{0.07f, 0, 0}, vec3{-0.07f, 0, 0}};
    stance.gaze.x = 0.022f * wave(time, 1, -0.1f);
    stance.blink = blinkAt(time, 0.45f, 0.14f) - 0.15f;
    stance.brows = 0.02f;
    stance.gape = -0.3f;
    stance.hatLift = -0.015f;
    stance.tail.x = -20;
    return stance;
}

// Leads from the first pose of "idle" to the first pose of "crouchidle". Both ends are taken from
// those functions, so a change to either pose carries over and the clips still join.
Stance leapBack(float time) {
    Stance flinching = listening(0);
    flinching.shift.y = -0.1f;
    flinching.stretch = -0.1f;
    flinching.blink = 0.8f;
    Stance flying = explorer::startled();
    flying.tumble = {-14, -38, 0};
    flying.head.x = 0;
    flying.stretch = 0.12f;
    // Lands lower and flatter than the crouch it settles into: the shift in y is -0.25 against
    // -0.2, the stretch -0.16 against -0.06.
    Stance landing = cowering(0);
    landing.shift.y -= 0.05f;
    landing.stretch = -0.16f;
    landing.hatLift = 0.14f;

    Stance stance = between({{0, listening(0)},
                             {0.12f, flinching},
                             {0.3f, flying},
                             {0.6f, landing},
                             {0.85f, cowering(0)}},
                            time);
    // Runs from 0 at time 0.12 to 1 at 0.56, shortly before the landing pose at 0.6. The clamp
    // keeps him in place before and after.
    const float flight = std::clamp((time - 0.12f) / 0.44f, 0.0f, 1.0f);
    // Takes the place of the blended travel. Halfway, at time 0.34, he is at {0.25, 0.45, -0.25};
    // at the end the half wave is back at zero and he stands at cowering's own travel, where the
    // next clip goes on.
    stance.travel = cowering(0).travel * flight + vec3{0, 0.45f * wave(flight, 0.5f), 0};
    return stance;
}

Node player() {
    const auto run = [](float time) {
        Stance stance = explorer::run(time);
        stance.head.x += 12;
        return stance;
    };
    Node node{.name = "player"};
    // Neighbouring clips meet on a shared frame, 117 and 152, so both must show the same pose
    // there.
    node.add(
        Cast{explorer::figure(), {7000, 640}}.animated({{"run", 1, 16, run},
                                                        {"idle", 17, 117, listening},
                                                        {"crouch", 117, 152, leapBack, false},
                                                        {"crouchidle", 152, LAST_FRAME, cowering}}),
        {});
    node.add("text", placed({0, 1.85f, 0}));
    // Hangs beside the figure and not inside it, so the travel in a stance leaves it where it is.
    // The 0.03 keeps it clear of the floor.
    node.add(shadow(0.62f), placed({0, 0.03f, 0}));
    return node;
}

// Fills the hole of two by two units that floorAndShaft leaves, with 0.02 to spare on each side.
// The slab reaches up to 0.14 and the upper box down to 0.1, so no gap shows between them.
Mesh dais(FaceAtlas& atlas) {
    Mesh mesh = atlas.project(bake::box({1.96f, 0.4f, 1.96f}, 0.03f), "slab", "masonry")
                    .move({0, -0.06f, 0});
    mesh += atlas.project(bake::box({1.6f, 0.26f, 1.6f}, 0.03f), "dais", "capital")
                .move({0, DAIS_HEIGHT - 0.13f, 0});
    return mesh;
}

Mesh floorAndShaft(FaceAtlas& atlas) {
    const Elements stones = tiles(atlas);
    // The fixed seed lays the same floor at each bake. One more draw inside the loop would change
    // the tiles after it.
    bake::Dice dice{7};
    Mesh mesh;
    for (float z = -6.5f; z < WALL_Z; ++z) {
        for (float x = -5.5f; x < 11; ++x) {
            // Leaves out the four tiles around the origin, where the dais stands.
            if (std::abs(x) < 1 && std::abs(z) < 1) continue;
            // The two rows to the right of the dais, from x = 1.5 on, are reddened as a path to
            // it.
            const bool isCarpet = std::abs(z) < 1 && x > 0;
            // Works on a copy, as the tile is used again. A draw of 2.6 gives a turn of 180
            // degrees, with up to 2 more either way, and the top ends up between 0 and 0.03 below
            // y = 0.
            mesh += Mesh{stones.at("tile0")}
                        .rotate({0, 90 * std::floor(dice.between(0, 4)) + dice.between(-2, 2), 0})
                        .move({x, -TILE_TOP - dice.between(0, 0.03f), z})
                        .tint((isCarpet ? vec3{1, 0.62f, 0.5f} : vec3{1}) * dice.between(0.84f, 1));
        }
    }
    // Drops the undersides, which nobody sees. It runs before the shaft is joined on, so the shaft
    // is not tested.
    mesh.removeFaces([](vec3, vec3 normal) { return normal.y < -0.5f; });
    // The pit under the dais, seen once that sinks. It is flipped because it is viewed from
    // within, and at 1.02 it is a little wider than the hole, so its rim hides under the tiles.
    Mesh shaft =
        atlas.project(bake::squareLathe({{1.02f, -3}, {1.02f, -1}, {1.02f, -0.2f}}), "masonry")
            .flip();
    return mesh += dimDownwards(shaft, 0.4f, -1, vec3{0});
}

Mesh furnishings(FaceAtlas& atlas) {
    // Thirteen blocks of 1.4 make it 18.2 wide, and half the depth of 0.6 brings its front to
    // WALL_Z.
    Mesh mesh = blockWall(atlas, 13, {1.4f, 1.4f, 0.6f},
                          {"masonry", "granite", "script", "masonry", "masonry"})
                    .move({HALL_X, -0.5f, WALL_Z + 0.3f})
                    .tint(vec3{0.62f, 0.56f, 0.7f});
    for (const float x : {-7.1f, -3.55f, 3.55f, 7.1f})
        mesh += column(atlas, 0.45f, 6).move({HALL_X + x, 0, WALL_Z - 1}).tint(vec3{0.85f});

    const Elements pieces = scenery(atlas);
    // Copies the piece before transforming it, since "scenery1" is put down twice.
    const auto put = [&](const Mesh& piece, vec3 place, float yaw, float scale) {
        mesh += Mesh{piece}.transform(placed(place, yaw, scale).matrix());
    };
    for (const vec3 place : BRAZIERS)
        put(pieces.at("scenery2"), place, 0, 1.3f);
    put(Mesh{pieces.at("scenery3")}.tint(vec3{0.75f, 0.68f, 0.75f}), {HALL_X, -0.1f, 4.1f}, 0,
        1.2f);
    put(pieces.at("scenery1"), {7.2f, -0.2f, 0.9f}, 0, 1.3f);
    put(pieces.at("scenery1"), {-3.1f, -0.2f, 0.7f}, 60, 1.2f);
    return mesh;
}

/// Gold keeps its colour in any light.
Mesh hoards(FaceAtlas& atlas) {
    // The shadow under this heap is placed separately in endScene at the same x and z; move the
    // two together.
    Mesh mesh = goldHeap(atlas, 1, 1).move({-2.2f, 0, -1.5f});
    mesh += chest(atlas).transform(placed({-2, 0.25f, -1.2f}, -15, 1.2f).matrix());
    mesh += goldHeap(atlas, 0.85f, 2).move({6.3f, 0, -2});
    mesh += ruby(atlas).scale(0.8f).move({6.2f, 0.6f, -2.1f});
    // The gold's material takes no lights, so its shading has to be baked into the mesh.
    bake::bakeSkyLight(mesh, 0.45f, {0.3f, 1, -0.3f});
    return mesh.tint(vec3{0.92f, 0.82f, 0.8f});
}

/// The hall is lost in the dark away from the two who speak.
Mesh& vignetted(Mesh& mesh) {
    return mesh.edit([](bake::Vertex& vertex) {
        // A distance from the middle of the hall with stretched axes. Towards the camera, below z
        // = 0.5, depth counts 1.15 instead of 0.85, so the foreground darkens sooner: fully at
        // about z = -6, against z = 9.3 at the back.
        const float away =
            glm::length((vertex.position - vec3{HALL_X, 0, 0.5f}) *
                        vec3{0.85f, 1.15f, vertex.position.z < 0.5f ? 1.15f : 0.85f});
        // Multiplies, so the tints of tiles and carpet survive. Up to a distance of 2 nothing
        // changes; at 4.75, halfway, red is scaled by 0.55; from 7.5 on the dark violet is
        // reached.
        vertex.color *=
            vec4{glm::mix(vec3{1}, vec3{0.1f, 0.09f, 0.2f}, glm::smoothstep(2.0f, 7.5f, away)), 1};
    });
}

Model endScene(const Job& job) {
    FaceAtlas atlas{job, FACES, 7, 192};
    Mesh hall = floorAndShaft(atlas) += furnishings(atlas);
    const Mesh platform = dais(atlas);
    const Mesh gold = hoards(atlas);
    // Taken after hall, dais and hoards have put their faces into the atlas. Build a further mesh
    // that uses it above this line.
    const bake::Filter faces = bake::textureFilter(atlas.texture());
    const auto stone = bake::material({.filters = {faces}});

    Model scene;
    scene.add("hall", vignetted(hall), stone);
    scene.add("hoards", gold,
              bake::material({.name = "gold", .filters = {faces}, .lights = false}));
    Node guard = Cast{anubis::figure(), {3000, 384}}.still(anubis::idle(0));
    guard.name = "guard";
    guard.surfaces.front().mesh.tint(vec3{0.6f, 0.55f, 0.6f});
    for (const float side : {-1.0f, 1.0f})
        scene.add(guard, placed({HALL_X + side * 5.3f, 0, WALL_Z - 0.9f}, 180, 1.6f));
    for (const vec3 place : BRAZIERS)
        scene.add(flames(0.45f, 0.65f), placed(place + vec3{0, 1.35f, 0}));
    // The game finds this one by its name; it lies under the larger hoard.
    scene.add(shadow(1.6f, 0.5f), placed({-2.2f, 0.03f, -1.5f}));

    // Text, shadow, pharaoh and particles are added below this node, so they follow when it is
    // lowered. The reference is used up before the next scene.add, so nothing depends on it
    // lasting longer.
    Node& tile = scene.add("endscene_tile", platform, stone);
    tile.add("text", placed({0, 3.05f, 0}));
    tile.add(shadow(0.78f), placed({0, DAIS_HEIGHT + 0.01f, 0})).name = "dais_shadow";
    // The explorer turns to this node, so it stays on the ground and the figure is lifted inside
    // it.
    tile.add("tamsor").add(
        Cast{pharaoh::figure(), IN_CLOSE_UP}.animated({{"orate", 0, LAST_FRAME, pharaoh::orate}}),
        placed({0, DAIS_HEIGHT, 0}, 148, 1.3f));
    // The three colours fade the star in from clear and out again. In world space it does not
    // follow the tile once it is out.
    tile.add("haha", placed({0, -0.3f, 0})).particles = {
        .material = sprite::overlay(bake::Material::Blend::alpha, sprite::star()),
        .count = 1,
        .velocity{0, 2, 0},
        .colors{vec4{1, 1, 1, 0}, vec4{1}, vec4{1, 1, 1, 0}},
        .worldSpace = true};

    // Starts at {9.28, 0, 0.96}, on the line from the origin through the meeting place. A yaw of
    // 264 degrees faces back along that line, so change it if the place changes.
    scene.add(player(), placed(MEETING_PLACE * 3.2f, 264, 1.2f));
    scene.add("player_end", placed(MEETING_PLACE));
    // The ambient light is violet; this warms what it reaches.
    scene.add("Light", placed({2, 5, -5})).light = {
        .color{0.85f, 0.88f, 0.1f}, .radius = 22, .multiplier = 1};
    addCamera(scene, {2.2f, 0.95f, 0}, 11, 14, 0.37f);
    return scene;
}

/// The two ends of the camera's glide.
Picture sheet(Model scene) {
    scene.find("player").transform.position = MEETING_PLACE;
    // A reference, so the two shifts add up: the pivot goes from {2.2, 0.95, 0} to {1.9, 1.65, 3}
    // and then to {2.4, 1.05, -0.3}.
    vec3& pivot = scene.find("camera_pivot").transform.position;
    bake::Shot shot{.frame = 70, .ambient = rgb(0xa67ef8), .background{0, 0, 0, 1}};
    pivot += vec3{-0.3f, 0.7f, 3};
    const Picture opening = framings(scene, shot);
    pivot += vec3{0.5f, -0.6f, -3.3f};
    scene.find("endscene_tile").transform.position.y = -1;
    // Frame 70 falls into "idle" and 165 into "crouchidle", so the sheet shows both moods.
    shot.frame = 165;
    return bake::grid({opening, framings(scene, shot)}, 1);
}

void bakeEndScene(Job& job) {
    const Model scene = endScene(job);
    publish(job, "endscene", {{"endscene", scene}});
    if (job.wantsSheets) job.sheets["endscene.png"] = sheet(scene).png();
}

const bake::Recipe recipe{{.name = "scenes/end", .sources = sceneSources(), .run = bakeEndScene}};

}  // namespace
}  // namespace content::scenes
