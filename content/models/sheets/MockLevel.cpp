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
constexpr std::array BOARD{"-  s4 0  0  s6 -  -  s8 s8 s8 s5 0  -",
                           "-  0  32 0  0  21 0  0+treasure3 32+exit_glow 0 0 s9 -",
                           "s7 0  2  0+npc1 s2 -  0  0  0  27+down 27 0 -",
                           "0  17 0  0  0  23 23+down 1+active 0+npc0 18 22 0 -",
                           "-  -  0+treasure0 0 14 0 0+player 0 0+treasure1 0 22+down 0 -",
                           "-  20 0+laser 0+laser 0 0+weight0 35 6 0+treasure2 33 - 26 -",
                           "-  s1 0  -  -  0+pfeil 1  0+torchmarker s3 -  -  0  -",
                           "-  -  s0 -  -  -  0  -  -  -  -  -  -"};

struct Look {
    vec3 fog;
    vec3 ambient;
};

class MockLevel {
public:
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

    Picture photograph(const Look& look) {
        Filter& fakeFog = model("models").find("tile0").surfaces[0].material->filters[1];
        fakeFog.color = look.fog;
        fakeFog.blend = Filter::Blend::add;
        return render(_scene, {.width = 1280,
                               .height = 720,
                               .camera = "main_camera",
                               .ambient = look.ambient,
                               .background = {look.fog, 1},
                               .fog = Fog{look.fog, 22.5f, 31}});
    }

private:
    Model& model(const std::string& name) {
        if (!_models.contains(name)) _models[name] = buildModel(name, _job);
        return _models[name];
    }

    void put(const std::string& name, vec3 at, vec3 turn = {}, float scale = 1) {
        _scene.add(model(name), {at, euler(turn), vec3{scale}});
    }

    void addGround(const std::string& id, vec3 at, bool level) {
        const vec3 sunk = at + vec3{0, level ? -0.1f : _dice.between(-0.3f, -0.1f), 0};
        const vec3 turn = _dice.within(vec3{level ? 0 : 5.0f});
        const float width = level ? 0.96f : _dice.between(0.91f, 0.98f);
        const Model& set = model("models");
        _scene.add(set.find(id), {sunk, euler(turn), {width, 1, width}});
        const int pillar = static_cast<int>(_dice.between(1, 4));
        _scene.add(set.find("pillar" + std::to_string(pillar)),
                   {sunk - vec3{0, level ? 0 : 0.1f, 0}, euler({0, turn.y, 0}), {1.2f, 1, 1.2f}});
    }

    void addScenery(int number, vec3 at) {
        const Node& piece = model("models").find("scenery" + std::to_string(number));
        if (number == 3) {
            _scene.add(piece, {at + vec3{0.5f, -0.3f, 0}, euler({0, -3, -3})});
            return;
        }
        addGround("tile0", at - vec3{0, 0.1f, 0}, false);
        _scene.add(piece, {at - vec3{0, 0.2f, 0}, euler(_dice.within({5, 10, 5}))});
        if (number == 2) put("torchplane", at + vec3{0, 1.3f, 0}, {}, 0.4f);
    }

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
        } else if (name == "active" || name == "pfeil" || name == "torchmarker") {
            put(name, raised(0.18f));
        } else if (name == "exit_glow") {
            put(name, at);
        } else {
            const bool figure = name == "player" || name.starts_with("npc");
            put("blobshadow", raised(0.1f), {}, figure ? 1 : 0.6f);
            put(name, raised(name == "treasure2" ? 0.6f : 0), {0, figure ? 180 : 0, 0});
        }
    }

    void addCell(const std::string& cell, vec3 at) {
        if (cell[0] == 's') return addScenery(std::stoi(cell.substr(1)), at);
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
    Dice _dice{1};
};

const Recipe mockLevel{{.name = "sheets/level",
                        .run =
                            [](Job& job) {
                                if (!job.wantsSheets) return;
                                MockLevel level{job};
                                job.sheets["level-night.png"] =
                                    level.photograph({rgb(0x141c58), rgb(0x8890c0)}).png();
                                job.sheets["level-dawn.png"] =
                                    level.photograph({rgb(0x5c2a20), rgb(0xb09c90)}).png();
                            },
                        .cached = false}};

}  // namespace

}  // namespace content
