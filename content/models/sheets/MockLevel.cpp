// Contact sheets that show the whole cast and board together, placed as the game places them.

#include "bake/model/ContactSheet.h"
#include "bake/model/ModelRecipe.h"
#include "bake/model/Noise.h"

#include <array>
#include <sstream>

namespace content {

using namespace bake;

namespace {

/// From the top of the screen down. A number is a tile, "s" and a number is scenery; after a plus
/// comes what stands on it.
constexpr std::array BOARD{"-  -  0  0  s4 -  -  s8 s8 s8 0  0  -",
                           "-  s9 32 0  0  21 0  0+treasure3 32+exit_glow 0 s5 0 -",
                           "s7 0  2  0+npc1 s2 -  0+mummy_die 0  0  27+down 27 0 -",
                           "0  0  17 0  23+down 23 0 1+active 0+npc0 18 22 0 -",
                           "-  -  0  0+treasure0 14 0+weight0 0+player 0 0+treasure1 0 22+down 0 -",
                           "-  s6 20 0+laser 0+laser 35 0+torch0 6 0+treasure2 33 26 0 -",
                           "-  s1 0  -  -  0+pfeil 1  0+torchmarker s3 -  -  0  -",
                           "-  -  s0 -  -  -  0  -  -  -  -  -  -"};

// One mood of light for the sheets. `name` ends up in the sheets' file names. `fog` colours the
// distance fog, the background and, in asLevel, the fake fog on the tiles, while `fogTop` tints
// the vignette.
struct Look {
    const char* name;
    std::uint32_t fog;
    std::uint32_t fogTop;
    std::uint32_t ambient;
};

constexpr std::array LOOKS{
    Look{"dawn", 0xee9276, 0x5c48b0, 0xcab2b2}, Look{"oasis", 0x1a9692, 0x18468c, 0xacbec0},
    Look{"night", 0x1a2c78, 0x222478, 0x92a0dc}, Look{"embers", 0xda4e0e, 0x34103c, 0xa4a2b8},
    Look{"violet", 0x602898, 0x2c1c82, 0xbeb0d4}};

Picture vignetted(Picture picture, vec3 color) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Distance from the centre in shares of the picture's size: 0 in the middle, 0.5
            // halfway along an edge, about 0.71 in a corner. The tint therefore starts at 0.22,
            // has a weight of about 0.43 at the middle of an edge and nearly 0.79 in the corners.
            const float out = glm::length(vec2{x, y} / vec2{picture.width, picture.height} - 0.5f);
            const vec3 shade = glm::mix(vec3{1}, color, 0.8f * glm::smoothstep(0.22f, 0.75f, out));
            picture.at(x, y) = {vec3{picture.at(x, y)} * shade, 255};
        }
    }
    return picture;
}

class MockLevel {
public:
    // Lays out BOARD with the first row at z = 4 and each later one a unit nearer to -3, its cells
    // running from x = -6 to 6. A "-" adds nothing but still takes up a column. "0+player", the
    // seventh cell of the fifth row, so stands at the origin.
    explicit MockLevel(const Job& job) : _job(job) {
        float z = 4;
        for (const char* row : BOARD) {
            std::istringstream cells{row};
            float x = -6;
            for (std::string cell; cells >> cell; ++x) {
                if (cell != "-") addCell(cell, {x, 0, z});
            }
            --z;
        }
        put("camera", {});
        put("pointlight", {});
    }

    Picture asLevel(const Look& look) {
        // This changes the material in the cached model, not a copy, so it lasts beyond the
        // picture. asMap has to put the old filter back.
        fakeFog().color = rgb(look.fog);
        fakeFog().blend = Filter::Blend::screen;
        return photograph(_scene, look, 22.5f, 31);
    }

    /// The same board through the map's wider camera, over dunes and beside the bank of cloud.
    Picture asMap(const Look& look) {
        fakeFog() = _mapFakeFog;
        Node map;
        map.add("board", {.position = {-2, 0, 0}}).children = _scene.children;
        // Only the board is in the map yet, so the camera found is the one beneath it, which
        // shares its shift of -2 in x. The 2 added here makes up for that, and the board moves in
        // the view.
        Node& camera = map.find("main_camera");
        camera.transform.position += vec3{2, -2, 0};
        camera.camera->zoom = 0.45f;
        // The colour is read before the new light replaces the old one, and is all that is kept of
        // it.
        map.find("light").light = Light{map.find("light").light->color, 10, 1.8f, 1.5f};
        // Four large dunes at z = 6 alternate with four smaller and lower ones at z = -3. Their
        // places come from the level's running dice, so they differ from one look to the next.
        for (int i = 0; i < 8; ++i) {
            const bool far = i % 2 == 0;
            const vec3 at{_dice.between(-14, 14), far ? -8.5f : -9.5f, far ? 6 : -3};
            map.add(model("sand_props2").find("mesh1"),
                    {at, euler(_dice.within({5, 180, 5})), vec3{far ? 3.2f : 2}});
        }
        map.add(model("map_fog").find("mesh"), {{1, 3.75f, 0}, euler({}), {1.2f, 1, 1}}).layer = 49;
        return photograph(map, look, 21.4f, 22.5f);
    }

private:
    // Both views come through here. Background and fog share one colour, so whatever fades wholly
    // into the fog also merges with the background.
    static Picture photograph(const Node& scene, const Look& look, float near, float far) {
        const Shot shot{.width = 1280,
                        .height = 720,
                        .camera = "main_camera",
                        .frame = 1,
                        .ambient = rgb(look.ambient),
                        .background = rgba(look.fog),
                        .fog = Fog{rgb(look.fog), near, far}};
        return vignetted(render(scene, shot), rgb(look.fogTop));
    }

    // Counts on the first surface of tile0 having at least two filters, and hands out the second
    // for reading or changing in place.
    Filter& fakeFog() { return model("models").find("tile0").surfaces[0].material->filters[1]; }

    // Builds a model when it is first asked for and keeps it. A std::map leaves references to its
    // elements valid as it grows, which callers need: addScenery still holds its piece while
    // addGround and put may build further models.
    Model& model(const std::string& name) {
        if (!_models.contains(name)) _models[name] = buildModel(name, _job);
        return _models[name];
    }

    void put(const std::string& name, vec3 at, vec3 turn = {}, float scale = 1) {
        _scene.add(model(name), {at, euler(turn), vec3{scale}});
    }

    // Adds a tile and the pillar beneath it. A level tile lies exactly 0.1 down, untilted and 0.96
    // wide; the others draw depth, tilt and width. The two kinds use the dice differently, so
    // changing one cell of BOARD can shift the random placing of all that follow.
    void addGround(const std::string& id, vec3 at, bool level) {
        const vec3 sunk = at + vec3{0, level ? -0.1f : _dice.between(-0.3f, -0.1f), 0};
        const vec3 turn = _dice.within(vec3{level ? 0 : 5.0f});
        const float width = level ? 0.96f : _dice.between(0.91f, 0.98f);
        const Model& set = model("models");
        _scene.add(set.find(id), {sunk, euler(turn), {width, 1, width}});
        // The cast cuts off the fraction, so a draw of 3.9 still gives pillar3.
        const int pillar = static_cast<int>(_dice.between(1, 4));
        // The pillar takes over the tile's depth and its turn about y but not its tilt, so it
        // stays upright.
        _scene.add(set.find("pillar" + std::to_string(pillar)),
                   {sunk - vec3{0, level ? 0 : 0.1f, 0}, euler({0, turn.y, 0}), {1.2f, 1, 1.2f}});
    }

    void addScenery(int number, vec3 at) {
        const Node& piece = model("models").find("scenery" + std::to_string(number));
        if (number == 3) {
            _scene.add(piece, {at + vec3{0.5f, -0.3f, 0}, euler({0, -3, -3})});
            return;
        }
        // addGround sinks the tile by another 0.1 to 0.3, so it ends up 0.2 to 0.4 below `at`,
        // level with the foot of the piece or lower.
        addGround("tile0", at - vec3{0, 0.1f, 0}, false);
        _scene.add(piece, {at - vec3{0, 0.2f, 0}, euler(_dice.within({5, 10, 5}))});
        if (number == 2) put("torchplane", at + vec3{0, 1.3f, 0}, {}, 0.4f);
    }

    // Adds the moving part that belongs to a tile; numbers without a case get nothing. `down`
    // matters for 22, 23 and 27 only: the spikes of 23, for instance, then sit 2 units deep
    // instead of 0.1.
    void addTrap(int tile, vec3 at, bool down) {
        switch (tile) {
        case 17: return put("ball", at - vec3{0, 0.35f, 0}, {}, 0.65f);
        case 20: return put("birdtrap", at, {0, 90, 0});
        case 21:
            for (const float x : {0.0f, 0.3f})
                put("board", at + vec3{x, -0.05f, 0}, {0, x * 9, 0});
            return;
        case 22: return put("trapdoor", at + vec3{-0.39f, 0.05f, 0}, {0, 0, down ? -90 : 0});
        case 23: return put("spiketrap", at - vec3{0.05f, down ? 2 : 0.1f, 0}, {}, 0.9f);
        case 26: return put("teleporter_glow", at + vec3{0, 0.04f, 0});
        case 27: return put("blocker", at - vec3{0, down ? 0.78f : 0.05f, 0}, {}, 0.8f);
        case 33: return put("jumppad", at, {0, 90, 0});
        }
    }

    void addExtra(const std::string& name, vec3 at) {
        const auto raised = [&](float height) { return at + vec3{0, height, 0}; };
        if (name == "laser") {
            put("dangermarker", raised(0.3f));
            put(name, raised(1.5f) - vec3{0.2f, 0, 0}, {0, 90, 0});
        } else if (name == "torch0") {
            put(name, at, {90, 60, 0});
            put("torchparticle", at + vec3{0.36f, 0, 0.21f});
            put("torchplane", raised(0.3f));
        } else if (name == "active" || name == "pfeil" || name == "torchmarker") {
            put(name, raised(0.18f));
        } else if (name == "exit_glow" || name.starts_with("mummy_") ||
                   name.ends_with("particle")) {
            put(name, at);
        } else {
            // Every name not caught above lands here and gets a shadow, so a new extra in BOARD
            // needs a branch only if it should look different. Figures are turned by 180 degrees
            // and have the larger shadow.
            const bool figure = name == "player" || name.starts_with("npc");
            put("blobshadow", raised(0.1f), {}, figure ? 1 : 0.6f);
            put(name, raised(name == "treasure2" ? 0.6f : 0), {0, figure ? 180 : 0, 0});
        }
    }

    void addCell(const std::string& cell, vec3 at) {
        if (cell[0] == 's') return addScenery(std::stoi(cell.substr(1)), at);
        // std::stoi stops at the plus, so "23+down" gives tile 23 and the extra "down". That word
        // is a state of the trap: it goes to addTrap and is kept from addExtra, which would look
        // for a model of that name.
        const int tile = std::stoi(cell);
        const std::string extra =
            cell.find('+') == cell.npos ? "" : cell.substr(cell.find('+') + 1);
        addGround("tile" + std::to_string(tile), at, tile >= 22 && tile <= 33);
        addTrap(tile, at, extra == "down");
        if (!extra.empty() && extra != "down") addExtra(extra, at);
    }

    const Job& _job;
    std::map<std::string, Model> _models;
    Node _scene;
    // One sequence serves the board and then the map's dunes, so the order of the calls decides
    // what each gets.
    Dice _dice{1};
    // Copied before the constructor's body runs and before asLevel can change the filter. It must
    // stay below `_job` and `_models`, which fakeFog() uses and which are initialised in the order
    // of declaration.
    Filter _mapFakeFog = fakeFog();
};

void photographAll(Job& job) {
    if (!job.wantsSheets) return;
    // One level serves all looks, so each model is built once, and not at all when no sheets are
    // wanted.
    MockLevel level{job};
    for (const Look& look : LOOKS) {
        job.sheets[std::string{"level-"} + look.name + ".png"] = level.asLevel(look).png();
        job.sheets[std::string{"map-"} + look.name + ".png"] = level.asMap(look).png();
    }
}

// No sources are listed that could tell of a changed model, and caching is turned off.
const Recipe mockLevel{{.name = "sheets/level", .run = photographAll, .cached = false}};

}  // namespace

}  // namespace content
