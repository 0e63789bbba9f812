#pragma once

#include "framework/mvc/patterns/startup/StartupProxy.h"
#include "platform/base/Bytes.h"
#include "platform/base/KeyedMap.h"
#include "platform/display/Texture.h"
#include "platform/scene/Light.h"
#include "platform/scene/Mesh.h"

#include <map>

namespace framework {
class Assets3DLoader;
}
namespace ostrel {
struct AssetLoadedEvent;
struct LoadError;
}  // namespace ostrel
namespace runtime {
struct Response;
}

namespace game {

/// The last start-up step, and from then on the catalogue of every picture and model. A file that
/// is missing or broken ends the game with a message that names it.
class AssetsProxy final : public framework::StartupProxy {
public:
    static constexpr std::string_view NAME = "AssetsProxy";

    static constexpr const char* FONT_MAIN_REGULAR = "mainRegular";
    static constexpr const char* FONT_MAIN_ITALIC = "mainItalic";

    static constexpr const char* UI_TOPPANEL_ACTIVATORS = "toppanel_activators";
    static constexpr const char* UI_TOPPANEL_SCORE = "toppanel_score";
    static constexpr const char* UI_TOPPANEL_TIME = "toppanel_time";
    static constexpr const char* UI_POWERUP_WEIGHT = "powerup_weight";
    static constexpr const char* UI_POWERUP_CAMOUFLAGE = "powerup_camouflage";
    static constexpr const char* UI_POWERUP_HOURGLASS = "powerup_hourglass";
    static constexpr const char* UI_POWERUP_MUMMY = "powerup_smallMummy";
    static constexpr const char* UI_POWERUP_PAUSE = "powerup_pause";
    static constexpr const char* UI_POWERUP_PROTECTION = "powerup_scarab";
    static constexpr const char* UI_POWERUP_TORCH = "powerup_torch";
    static constexpr const char* UI_BIG_PANEL = "big_panel";
    static constexpr const char* UI_HIGHSCORE_PANEL = "highscore_panel";
    static constexpr const char* UI_HIGHSCORE_ENTRY_BACK = "highscore_entry_back";
    static constexpr const char* UI_BONUS_STAR = "bonus_star";
    static constexpr const char* UI_BUTTON = "button";
    static constexpr const char* UI_START_BUTTON = "start_button";
    static constexpr const char* UI_LIFES = "lifes";
    static constexpr const char* UI_BUY_LIFE = "buy_life";

    /// Starts to load the curtain's pictures at once.
    AssetsProxy();
    static AssetsProxy* instance();

    /// Ends the game, naming the file, unless every font that a text may name is there and whole.
    /// The boot asks this before any text is drawn.
    static bool checkFonts();

    void init() override;
    /// The second phase of loading, which the proxy begins by itself.
    void loadMainAssets();
    /// Puts the interface's atlas on the GPU, once the start-up is complete.
    void createTextures();

    /// The stage height that the atlases are drawn for: 320 to 1536. With `checkProfile`, at most
    /// 960 unless the GPU profile is the extended one.
    static int getUIAtlasType(bool checkProfile = false);
    int assetSizeType() const { return _assetSizeType; }

    // A new copy on every call, which shares geometry and materials with the others.
    Ref<scene::Node> getPlayer() const { return copyOf("player"); }
    Ref<scene::Node> getPlayerRolled() const { return copyOf("player_rolled"); }
    Ref<scene::Node> getFatMummy() const { return copyOf("npc0"); }
    Ref<scene::Node> getThinMummy() const { return copyOf("npc1"); }
    Ref<scene::Node> getAnubis() const { return copyOf("npc2"); }
    Ref<scene::Node> getEva() const { return copyOf("eva"); }
    Ref<scene::Node> getSmallMummy() const { return copyOf("smallmummy"); }
    Ref<scene::Node> getTorch() const { return copyOf("torch0"); }
    Ref<scene::Node> getTutorialMarker() const { return copyOf("pfeil"); }
    Ref<scene::Node> getTorchParticles() const { return copyOf("torchparticle"); }
    Ref<scene::Node> getTeleporterParticles() const { return copyOf("teleporterparticle"); }
    Ref<scene::Node> getHeartsParticles() const { return copyOf("heartsparticles"); }
    Ref<scene::Node> getMummyBurn() const { return copyOf("mummy_burn"); }
    Ref<scene::Node> getMummyDie() const { return copyOf("mummy_die"); }
    Ref<scene::Node> getMummyFight() const { return copyOf("mummy_fight"); }
    /// The rig "camera_pivot", with its child "main_camera".
    Ref<scene::Node> getCamera() const { return copyOf("camera"); }
    Ref<scene::Light> getPointLight() const;

    // The same node on every call: never dispose one. Those that take an id give null for an
    // unknown one.
    /// A tile, pillar or piece of scenery.
    scene::Mesh* getElement(std::string_view id) const;
    /// The material that all of those share.
    scene::Material* getStaticMaterial() const;
    scene::Mesh* getMapNPC(std::string_view key) const;
    scene::Mesh* getTreasure(std::string_view id) const;
    /// "weight0" stands on the floor, "weight1" is carried.
    scene::Mesh* getWeight(std::string_view id) const;
    scene::Mesh* getMapFog() const { return mesh("map_fog"); }
    scene::Mesh* getBat() const { return mesh("bat"); }
    scene::Mesh* getActivePlane() const { return mesh("active"); }
    scene::Mesh* getSpikeTrap() const { return mesh("spiketrap"); }
    scene::Mesh* getTrapDoor() const { return mesh("trapdoor"); }
    scene::Mesh* getBlocker() const { return mesh("blocker"); }
    scene::Mesh* getJumpPad() const { return mesh("jumppad"); }
    scene::Mesh* getBoard() const { return mesh("board"); }
    scene::Mesh* getRumboBall() const { return mesh("ball"); }
    scene::Mesh* getBirdTrap() const { return mesh("birdtrap"); }
    scene::Mesh* getBirdBullet() const { return mesh("laser"); }
    scene::Mesh* getBlobShadow() const { return mesh("blobshadow"); }
    scene::Mesh* getSpots() const { return mesh("spots"); }
    scene::Mesh* getAreaLight() const { return mesh("area_light"); }
    scene::Mesh* getTorchMarker() const { return mesh("torchmarker"); }
    scene::Mesh* getDangerMarker() const { return mesh("dangermarker"); }
    scene::Mesh* getTorchPlane() const { return mesh("torchplane"); }
    scene::Mesh* getTeleporterPlanes() const { return mesh("teleport_planes"); }
    scene::Mesh* getTeleporterGlow() const { return mesh("teleporter_glow"); }
    scene::Mesh* getMinerva() const { return mesh("minerva"); }
    scene::Node* getSandProps() const { return shared("sand_props2"); }
    scene::Node* getExitEffect() const { return shared("exit_glow"); }
    scene::Node* getEvaBeam() const { return shared("eva_beam"); }

    /// Cell 0 to 49 of the collision sheet itself, not a copy; null for any other number.
    display::BitmapData* getCollisionBitmapData(int id) const;
    display::BitmapData* getCollisionBlockerBitmapData() const;
    std::span<const Ref<display::BitmapData>> collisionCells() const { return _collisionCells; }
    /// Its columns run along the map. Row 5 is the bottom fog, 15 the top fog, 25 the ambient.
    display::BitmapData* getMapColors() const;
    display::BitmapData* getVignetteBitmapData() const;
    Bytes getMailJPG() const;

    /// Null for a name that the atlas lacks.
    display::Texture* getUITexture(std::string_view name) const;
    display::Texture* getFogLightTexture(int id = 1) const;
    /// A copy of one of the curtain's pictures. Null unless "preloaderAtlasLoaded" is being sent.
    Ref<display::BitmapData> getPreloaderTexture(std::string_view name) const;

    /// Parks a model in the 3D scene, tiny and far above, so that the GPU has met it before it
    /// first shows. A key that is taken leaves `asset` untouched. Returns `asset`.
    Ref<scene::Node> cache3DAsset(const std::string& key, Ref<scene::Node> asset,
                                  bool upload = false);
    /// Takes a model out, at full size but where it was parked. Null when there is none.
    Ref<scene::Node> get3DAssetFromCache(const std::string& key);
    void clear3DAssetCache() { _cache.dispose(); }

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    void loadPreloader();
    void onPreloaderAsset(const ostrel::AssetLoadedEvent& event);
    void readPreloaderFrames();
    void queueMainAssets(const std::string& language);
    void onLoadError(const ostrel::LoadError& error);
    void loadBundle();
    void onBundle(runtime::Response& response);
    void takeModels(const scene::Node& bundle);
    void switchOffNormalMaps();

    scene::Node* shared(std::string_view name) const;
    scene::Mesh* mesh(std::string_view name) const;
    Ref<scene::Node> copyOf(std::string_view name) const { return shared(name)->clone(); }

    Ref<framework::Assets3DLoader> _loader;
    int _assetSizeType;
    std::string _mailLanguage;
    Ref<display::BitmapData> _preloaderPixels;
    ByName<Rect> _preloaderFrames;
    ByName<Ref<scene::Node>> _models;
    Ref<scene::Node> _elements;
    ByName<Ref<display::Texture>> _textures;
    std::vector<Ref<display::BitmapData>> _collisionCells;
    KeyedMap<std::string, Ref<scene::Node>> _cache;
};

}  // namespace game
