// The baked files of every platform, quality, size class and language hold what the game asks for.
#include "game/Globals.h"
#include "platform/audio/Sound.h"
#include "platform/display/TextureAtlas.h"
#include "platform/scene/Bundle.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Light.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Particles.h"
#include "platform/scene/Scene.h"
#include "playtest/Game.h"
#include "support/Tuning.h"
#include "whole/ContentNames.h"
#include "whole/Navigation.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace whole {
namespace {

using namespace scene;

// Splits at any run of blanks and line breaks, so the indentation of a raw string leaves no empty
// words, and an empty text gives an empty list. The default-made iterator marks the end of the
// stream.
std::vector<std::string> words(std::string_view text) {
    std::istringstream stream{std::string{text}};
    return {std::istream_iterator<std::string>{stream}, {}};
}

// Takes a path relative to the baked application folder. A missing file throws the same kind of
// error as missing content, with the path in its message.
Bytes baked(const std::string& file) {
    std::optional<Bytes> bytes = runtime::readFile(support::bakedApp() / file);
    if (!bytes) throw FormatError(file + " was not baked");
    return *std::move(bytes);
}

Ref<display::BitmapData> picture(const std::string& file) {
    return display::BitmapData::decode(baked(file), file);
}

game::GameData gameData() {
    return game::GameData::read(support::bakedGameData());
}

/// What is missing throws a FormatError that names it, and so fails the test.
class BakedModels : public testing::TestWithParam<std::string> {
protected:
    // lastFrameOf needs a live scene and a running clock, so the game has to be up before any
    // model is checked.
    BakedModels() { _game.awaitStartScreen(); }

    static Ref<Node> bundle(const std::string& file) { return readBundle(baked(file), file); }

    // Measures an animation by playing it. The copy leaves the bundle's own node out of the scene,
    // and playing once keeps it from wrapping round, so that the frame read after the wait is the
    // last one. It is detached so that copies do not pile up in the scene.
    double lastFrameOf(const Node& model) {
        const auto copy = model.clone();
        game::Globals::scene3D()->addChild(copy);
        copy->setFrameSpeed(1000);
        copy->play(PlayMode::Once);
        _game.wait(0.1);
        copy->detach();
        return copy->currentFrame();
    }

    void checkModels(const Node& models) {
        const auto entry = [&](std::string_view name) -> Node& {
            return models.child(fmt::format("source/{}.zqmx", name));
        };
        for (std::string path : words(names::MODELS)) {
            // "eva/gem_pivot/mesh/rotation" becomes the entry eva and three nodes. Each node is
            // looked up from eva itself, so the order after the first slash says nothing about
            // nesting. A path without a slash, such as mummy_burn, only checks that the entry
            // exists.
            std::ranges::replace(path, '/', ' ');
            const std::vector<std::string> parts = words(path);
            const Node& model = entry(parts.front());
            for (const std::string& node : std::span{parts}.subspan(1))
                model.child(node);
        }
        for (const std::string& name : words(names::MODELS_WITH_MAT))
            entry(name).material("mat");
        for (const char* set : {"models", "models2", "models3"})
            checkBoardPieces(entry(set));
        checkExplorer(entry("player"));

        // The slot numbers are part of the check: the texture has to be in slot 0 and the colour
        // in slot 1, so the same filters in another order fail.
        for (const char* name : {"area_light", "spots", "map_fog"}) {
            entry(name).material("mat").filter<TextureFilter>(0);
            entry(name).material("mat").filter<ColorFilter>(1);
        }
        entry("teleport_planes").material("mat").filter<Filter>(0);
        entry("exit_glow").child("Plane").material("mat").filter<TextureFilter>(0);
        entry("pointlight").child<Light>("light");
        entry("camera").child("camera_pivot").child<Camera>("main_camera");
        // The least last frame that each model must reach. A longer animation passes, while a
        // player that ends at frame 480 fails.
        for (const auto& [name, last] : {std::pair{"player", 481},
                                         {"npc0", 174},
                                         {"npc1", 417},
                                         {"npc2", 114},
                                         {"eva", 208},
                                         {"smallmummy", 143}}) {
            EXPECT_GE(lastFrameOf(entry(name)), last) << name;
        }
    }

    static void checkBoardPieces(const Node& set) {
        set.material("mat").filter<FakeFogFilter>(1);
        for (const std::string& piece : words(names::BOARD_PIECES))
            set.child<Mesh>(piece);
        // Scenery named in the game data needs a mesh in each of the three sets too, so a new
        // scenery tile is covered without being added to BOARD_PIECES.
        for (const auto& [id, tile] : gameData().tiles) {
            if (tile.type == game::ElementType::SCENERY) set.child<Mesh>(id);
        }
    }

    static void checkExplorer(const Node& explorer) {
        // Here the nesting does matter: the mesh with the bones has to lie under rotation.
        const Mesh& mesh = explorer.child("rotation").child<Mesh>("mesh");
        EXPECT_TRUE(mesh.bone("Bone_torch") && mesh.bone("Bone_weight"));
        for (const std::size_t slot : {0, 1, 2})
            explorer.material("mat").filter<TextureFilter>(slot);
        for (const std::size_t slot : {3, 4})
            explorer.material("mat").filter<ColorFilter>(slot);
    }

private:
    playtest::Game _game{smallScreen()};
};

TEST_P(BakedModels, HaveEveryNodeBoneSlotAndFrame) {
    // Presets can share a quality, and a set reads each bundle once: three presets with two
    // qualities between them give two bundles.
    std::set<std::string> qualities;
    for (const game::RenderPreset& preset : gameData().globals.renderFeatures)
        qualities.insert(preset.preset.qualityType);
    for (const std::string& quality : qualities) {
        SCOPED_TRACE(quality);
        checkModels(*bundle(fmt::format("media/{}-{}.qmx", GetParam(), quality)));
    }

    const auto start = bundle("media/startscene_" + GetParam() + ".qmx");
    for (const std::string& name : words(names::START_SCENE))
        start->child(name);
    const auto end = bundle("media/endscene_" + GetParam() + ".qmx");
    for (const std::string& name : words(names::END_SCENE))
        end->child(name);
    end->child<Particles>("haha");
    EXPECT_GE(lastFrameOf(end->child("player")), 212);
}

// The platform is both a part of the file names and the suffix of the test's name, so it may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, BakedModels, testing::Values("android", "desktop", "ios"),
                         [](const auto& info) { return info.param; });

TEST(BakedContent, EverySizeClassHasEveryPicture) {
    const runtime::Runtime runtime{runtime::Options::forTests()};
    for (const int size : {320, 480, 640, 720, 768, 960, 1080, 1536}) {
        SCOPED_TRACE(size);
        const std::string ui = fmt::format("media/ui/ui-{}", size);
        const auto atlas =
            make<display::TextureAtlas>(display::Texture::fromBitmapData(*picture(ui + ".png")),
                                        toText(baked(ui + ".xml")), ui);
        for (const std::string& name : words(names::UI_TEXTURES))
            EXPECT_TRUE(atlas->getTexture(name)) << name;

        const std::string curtain = fmt::format("media/preloader/preloader-{}", size);
        const Rect sheet = picture(curtain + ".png")->rect();
        const auto frames = nlohmann::json::parse(baked(curtain + ".json")).at("frames");
        for (const char* name : {"logo", "still0", "still1", "still2"}) {
            const nlohmann::json& frame = frames.at(name).at("frame");
            const Rect area{frame["x"], frame["y"], frame["w"], frame["h"]};
            // The frame must lie wholly within the sheet. On a sheet 100 wide, a frame at x 90
            // with a width of 20 is cut to 10 by the intersection, no longer equals itself and
            // fails.
            EXPECT_TRUE(!area.empty() && sheet.intersection(area) == area) << name;
        }
    }
    EXPECT_GE(picture("media/map_colors.png")->height(), 26);
}

TEST(BakedContent, EveryTextIsThereInEveryLanguage) {
    game::Localize::Strings strings = gameData().strings;
    for (const std::string& key : words(names::TEXTS))
        EXPECT_TRUE(strings.contains(key)) << key;
    for (const std::string language : {"en", "de"}) {
        // Goes through every key of the game data, not just those in TEXTS, and counts an empty
        // translation as missing.
        for (auto& [key, translations] : strings)
            EXPECT_NE(translations[language], "") << key << " in " << language;
        picture("media/mail_" + language + ".jpg");
    }
}

TEST(BakedContent, EverySoundIsThereWithAllItsVariants) {
    const runtime::Runtime runtime{runtime::Options::forTests()};
    game::SoundTable table = gameData().globals.sounds;
    for (const std::string& name : words(names::TABLE_SOUNDS))
        EXPECT_GT(table[name].v, 0) << name;
    for (const std::string& name : words(names::AREA_SOUNDS))
        EXPECT_GT(table[name].r, 0) << name;

    std::vector<std::string> wanted = words(names::LIBRARY_SOUNDS);
    for (const auto& [name, sound] : table) {
        // A c of 3 for jump asks for sound_jump1 to sound_jump3; a c of 0 still asks for
        // sound_jump1.
        for (int variant = 1; variant <= std::max(sound.c, 1); ++variant)
            wanted.push_back(fmt::format("sound_{}{}", name, variant));
    }
    // Both archives must hold every wanted sound, so the message names the archive as well.
    for (const char* file : {"sounds.zip", "media/sounds.zip"}) {
        const auto library = make<audio::SoundLibrary>(baked(file), file);
        for (const std::string& name : wanted) {
            const Ref<audio::Sound> sound = library->create(name);
            EXPECT_TRUE(sound && sound->length() > 0) << name << " in " << file;
        }
    }
    for (const int track : {1, 2, 3}) {
        const std::string file = fmt::format("media/music/track{:02}.mp3", track);
        EXPECT_GE(audio::Sound::decode(baked(file), file)->length(), 60) << file;
    }
}

}  // namespace
}  // namespace whole
