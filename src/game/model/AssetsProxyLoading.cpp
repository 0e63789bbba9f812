// The catalogue's start-up: the curtain's pictures, then the other pictures and the sounds, then
// the models.
#include "game/model/AssetsProxy.h"

#include "framework/loader/Assets3DLoader.h"
#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/AppSettingsProxy.h"
#include "game/model/CollisionSheet.h"
#include "game/model/Localize.h"
#include "game/sound/Sound.h"
#include "ostrelui3d/style/Font.h"
#include "platform/audio/Sound.h"
#include "platform/display/TextFormat.h"
#include "platform/display/TextureAtlas.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Request.h"
#include "platform/runtime/System.h"
#include "platform/scene/Bundle.h"
#include "platform/scene/Material.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using display::BitmapData;
using ostrel::AssetsLoader;
using ostrel::AssetType;

// Must stay in falling order: getUIAtlasType takes the first that fits, and the last as its
// fallback.
constexpr std::array SIZE_CLASSES{1536, 1080, 960, 768, 720, 640, 480, 320};
constexpr int LARGEST_BASELINE_CLASS = 960;
constexpr const char* MINERVA_FILE = "minerva.qmx";

/// The files of every font that a text of the game or of its toolkits names; the two toolkits
/// name the same three. The debug console's are not among them: the game never shows it.
std::array<std::string, 5> fontFiles() {
    return {fmt::format("{}.otf", AssetsProxy::FONT_MAIN_REGULAR),
            fmt::format("{}.otf", AssetsProxy::FONT_MAIN_ITALIC),
            fmt::format("{}.ttf", ostrelui3d::Font::TYPE_LIGHT),
            fmt::format("{}.ttf", ostrelui3d::Font::TYPE_REGULAR),
            fmt::format("{}.ttf", ostrelui3d::Font::TYPE_BOLD)};
}

/// The entries "source/NAME.zqmx" that are handed out whole.
constexpr std::array WHOLE_MODELS{"player",
                                  "player_rolled",
                                  "npc0",
                                  "npc1",
                                  "npc2",
                                  "eva",
                                  "smallmummy",
                                  "torch0",
                                  "eva_beam",
                                  "sand_props2",
                                  "pfeil",
                                  "torchparticle",
                                  "exit_glow",
                                  "heartsparticles",
                                  "mummy_burn",
                                  "mummy_die",
                                  "teleporterparticle",
                                  "mummy_fight"};
/// Those of which only the child "mesh" is handed out.
constexpr std::array MESH_MODELS{
    "npc0_map",     "npc1_map",   "npc2_map",        "eva_map",    "map_fog",     "bat",
    "spiketrap",    "trapdoor",   "blocker",         "jumppad",    "board",       "ball",
    "birdtrap",     "laser",      "blobshadow",      "area_light", "torchmarker", "spots",
    "dangermarker", "torchplane", "teleport_planes", "treasure0",  "treasure1",   "treasure2",
    "treasure3",    "weight0",    "weight0_1"};

// Cuts the location at its first "?", so the message names the file without the random query that
// loadBundle appends. A location without one is shown whole.
void giveUp(std::string_view location, std::string_view cause) {
    runtime::fatal(
        fmt::format("Cannot load {}: {}", location.substr(0, location.find('?')), cause));
}

/// Runs a step that reads a file, and ends the game when the file turns out broken.
template <class Step>
bool readOrGiveUp(std::string_view location, Step step) {
    try {
        step();
        return true;
    } catch (const FormatError& error) {
        // Only a FormatError is turned into a message about the file; other exceptions pass
        // through. Callers return at once on false and so do not go on with half-read data.
        giveUp(location, error.what());
        return false;
    }
}

// The key must have been queued in the loader before, as its element is used without a null test.
const std::string& locationOf(const std::string& key) {
    return AssetsLoader::getAssetLoaderElement(key)->url();
}

template <class T>
bool isOrGiveUp(const std::string& key) {
    // A file can arrive intact and still be of another type than its key promises; the lookup by
    // type then gives null.
    if (AssetsLoader::getAsset<T>(key)) return true;
    giveUp(locationOf(key), "it is the wrong kind of file");
    return false;
}

// Used both to queue the picture and to recognise its failure in onLoadError, so the two addresses
// always agree.
std::string mailPicture(std::string_view language) {
    return fmt::format("{}mail_{}.jpg", AppSettingsProxy::mediaUrl(), language);
}

// Without pretty pillars the set is "models3", whatever the fog. With them, ground fog decides
// between "models" and "models2".
std::string_view elementSet() {
    if (!Globals::features().hasPrettyPillars) return "models3";
    return Globals::features().hasGroundFog ? "models" : "models2";
}

// Throws rather than giving up itself, so that readOrGiveUp in onBundle reports the failure under
// this file's name.
Ref<scene::Node> readMinerva() {
    const std::optional<Bytes> bytes = runtime::readFile(runtime::appDir() / MINERVA_FILE);
    if (!bytes) throw FormatError("it cannot be read");
    return &scene::readBundle(*bytes, MINERVA_FILE)->child<scene::Mesh>("mesh");
}

}  // namespace

int AssetsProxy::getUIAtlasType(bool checkProfile) {
    // Every panel is drawn to fit a 4:3 stage of its class's height, so a stage narrower than
    // that takes its class from its width: a tall window gets the panels of a 4:3 one as wide.
    const int room = std::min(Globals::stageHeight(), Globals::stageWidth() * 3 / 4);
    // A stage of 1920 by 1080 has room for min(1080, 1440) and gets 1080. One of 800 by 1200 has
    // room for min(1200, 600) and gets 480. Below 320 nothing fits and the smallest class is used.
    const auto fitting =
        std::ranges::find_if(SIZE_CLASSES, [room](int size) { return size <= room; });
    const int size = fitting == SIZE_CLASSES.end() ? SIZE_CLASSES.back() : *fitting;
    // The cap only lowers: 1536 and 1080 become 960, while 720 stays 720.
    if (checkProfile && !Globals::isExtendedProfile())
        return std::min(size, LARGEST_BASELINE_CLASS);
    return size;
}

bool AssetsProxy::checkFonts() {
    // Stops at the first faulty font, so the message names one file even when several are broken.
    for (const std::string& file : fontFiles()) {
        if (const auto fault = display::fontFault(file)) {
            giveUp("fonts/" + file, *fault);
            return false;
        }
    }
    return true;
}

void AssetsProxy::loadPreloader() {
    _loader->onAssetLoaded.add({this, &AssetsProxy::onPreloaderAsset});
    // This listener serves the first phase only and is swapped in loadMainAssets. The error
    // listener below stays for both phases.
    _loader->onComplete.add({this, &AssetsProxy::loadMainAssets});
    _loader->onIoError.add({this, &AssetsProxy::onLoadError});
    const std::string atlas =
        fmt::format("{}preloader/preloader-{}", AppSettingsProxy::mediaUrl(), _assetSizeType);
    // Queued ahead of the JSON, because onPreloaderAsset acts when the JSON arrives and expects
    // the picture to be there by then.
    _loader->addAsset("preloader-image", atlas + ".png", AssetType::DISPLAY_OBJECT);
    _loader->addAsset("preloader-json", atlas + ".json", AssetType::TEXT);
    _loader->load();
}

// Queues nothing itself: the constructor has queued the curtain's pictures, and the later phases
// follow from the loader's onComplete.
void AssetsProxy::init() {
    Sound::mainTheme()->play();
    _loader->load();
}

void AssetsProxy::onPreloaderAsset(const ostrel::AssetLoadedEvent& event) {
    if (event.currentAssetKey != "preloader-json") return;
    // The work is done once, so the main files that come through the same loader later do not pass
    // here.
    _loader->onAssetLoaded.remove({this, &AssetsProxy::onPreloaderAsset});
    if (!isOrGiveUp<BitmapData>("preloader-image")) return;
    if (!readOrGiveUp(event.currentAssetURL, [this] { readPreloaderFrames(); })) return;
    // Set just for the notification below: listeners must copy what they want with
    // getPreloaderTexture before they return.
    _preloaderPixels = AssetsLoader::getAsset<BitmapData>("preloader-image");
    sendNotification(Notification::PRELOADER_ATLAS_LOADED);
    // The member is emptied before the picture is disposed, so getPreloaderTexture gives null from
    // then on and never reads disposed pixels.
    std::exchange(_preloaderPixels, nullptr)->dispose();
}

void AssetsProxy::readPreloaderFrames() {
    const Rect picture = AssetsLoader::getAsset<BitmapData>("preloader-image")->rect();
    const nlohmann::json atlas = parseJson(AssetsLoader::getText("preloader-json"), "the atlas");
    for (const auto& [name, entry] : JsonView{atlas}["frames"].members()) {
        const JsonView frame = entry["frame"];
        const Rect area{frame["x"].number(), frame["y"].number(), frame["w"].number(),
                        frame["h"].number()};
        // The intersection equals the frame only when the frame lies wholly inside. In a picture
        // 512 wide, a frame at x 500 with width 20 is cut to 12 and refused. A frame without area
        // is refused too.
        if (area.empty() || picture.intersection(area) != area) {
            throw FormatError(fmt::format("the frame \"{}\" is not inside the picture", name));
        }
        _preloaderFrames[name] = area;
    }
    // These four must be present; further frames are kept but not demanded.
    for (const char* name : {"logo", "still0", "still1", "still2"}) {
        if (!_preloaderFrames.contains(name)) {
            throw FormatError(fmt::format("it has no frame \"{}\"", name));
        }
    }
}

void AssetsProxy::loadMainAssets() {
    // Swapped before anything new is queued; otherwise the end of the main files would start this
    // phase again instead of loadBundle.
    _loader->onComplete.remove({this, &AssetsProxy::loadMainAssets});
    _loader->onComplete.add({this, &AssetsProxy::loadBundle});
    // This is the size that names the interface's atlas and that StartupCommand later divides by
    // 1536 for the 2D scale, so the two stay in step.
    _assetSizeType = getUIAtlasType(true);
    queueMainAssets(Localize::locale());
}

void AssetsProxy::queueMainAssets(const std::string& language) {
    const std::string& media = AppSettingsProxy::mediaUrl();
    const std::string atlas = fmt::format("{}ui/ui-{}", media, _assetSizeType);
    const Globals::Tuning& tuning = Globals::tuning();
    constexpr AssetType decoded = AssetType::DISPLAY_OBJECT;
    _mailLanguage = language;
    // The method can run a second time, from onLoadError, while the first list is still under way.
    // It therefore stops the loader and queues the whole list again.
    _loader->stopLoading(true);
    _loader->addAsset("mapColors", media + "map_colors.png", decoded);
    // Android takes the archive from the media location, the other platforms by its bare name.
    _loader->addAsset("sounds", (Globals::isAndroid() ? media : "") + "sounds.zip", decoded);
    _loader->addAsset("ui-image", atlas + ".png", decoded);
    _loader->addAsset("ui-xml", atlas + ".xml", AssetType::TEXT);
    _loader->addAsset("vignette", media + "vignette.png", decoded);
    _loader->addAsset("mailImage", mailPicture(language), decoded);
    _loader->addAsset(
        "collisions",
        fmt::format("{}/collisions{}_{}.png", media, tuning.colMap, tuning.colMapVariation),
        decoded);
    _loader->load();
}

void AssetsProxy::onLoadError(const ostrel::LoadError& error) {
    // A missing mail picture in another language is forgiven once: if "mail_fr.jpg" fails, the
    // list is queued again with "mail_en.jpg". If that fails too, the game ends, so there is no
    // endless retry. The prefix test still matches when the reported address has something after
    // the file name.
    if (_mailLanguage != "en" && error.url.starts_with(mailPicture(_mailLanguage))) {
        queueMainAssets("en");  // what has arrived is not fetched again
    } else {
        giveUp(error.url, error.cause);
    }
}

// Completion only means that the files have arrived. Their types are checked here, so that
// onBundle, createTextures and getMailJPG can use them without null tests.
void AssetsProxy::loadBundle() {
    const std::array pictures{"mapColors", "ui-image", "vignette", "mailImage", "collisions"};
    if (!std::ranges::all_of(pictures, isOrGiveUp<BitmapData>)) return;
    if (!isOrGiveUp<audio::SoundLibrary>("sounds")) return;
    // The random query makes the address differ from earlier ones, so a cache does not answer with
    // an old bundle.
    runtime::Request::get(fmt::format("{}/{}-{}.qmx?{}", AppSettingsProxy::mediaUrl(),
                                      Globals::platformName(), Globals::features().qualityType,
                                      framework::Rnd::random()),
                          {this, &AssetsProxy::onBundle});
}

void AssetsProxy::onBundle(runtime::Response& response) {
    if (!response.ok()) return giveUp(response.location, response.error);
    // takeModels runs inside the guarded step, so a FormatError raised while the nodes are picked
    // out is also reported against the bundle.
    const auto readBundle = [&] { takeModels(*scene::readBundle(response.body, "the bundle")); };
    if (!readOrGiveUp(response.location, readBundle)) return;
    // Guarded apart from the bundle, so that a fault here names the separate file.
    if (!readOrGiveUp(MINERVA_FILE, [this] { _models["minerva"] = readMinerva(); })) return;

    framework::SoundFX::init(AssetsLoader::getAsset<audio::SoundLibrary>("sounds"));
    _collisionCells = cutCollisionCells(*AssetsLoader::getAsset<BitmapData>("collisions"));
    if (!Globals::features().hasNormalMaps) switchOffNormalMaps();
    sendNotification(Notification::ASSETS_LOADED);
    // Reached only when everything is in place; each failure above returns first, and the start-up
    // then does not complete.
    proceed();
}

// The bundle's root is a temporary of onBundle. The references stored here are what keeps the
// chosen nodes alive after it has gone.
void AssetsProxy::takeModels(const scene::Node& bundle) {
    const auto entry = [&bundle](std::string_view name) -> scene::Node& {
        return bundle.child(fmt::format("source/{}.zqmx", name));
    };
    _elements = &entry(elementSet());
    for (const char* name : WHOLE_MODELS)
        _models[name] = &entry(name);
    for (const char* name : MESH_MODELS)
        _models[name] = &entry(name).child<scene::Mesh>("mesh");
    // In these two entries the wanted mesh is the child "active", not "mesh".
    for (const char* name : {"active", "teleporter_glow"}) {
        _models[name] = &entry(name).child<scene::Mesh>("active");
    }
    _models["pointlight"] = &entry("pointlight").child<scene::Light>("light");
    // The pivot is stored rather than the entry, so a copy from getCamera has it as its top node.
    _models["camera"] = &entry("camera").child("camera_pivot");
}

// Works on the stored originals. Copies share their materials, so one change here reaches each
// later copy of the five figures.
void AssetsProxy::switchOffNormalMaps() {
    for (const char* name : {"player", "npc0", "npc1", "npc2", "eva"}) {
        scene::Material* material = shared(name)->getMaterialByName("mat");
        // A figure without this material, or without a normal map among its filters, is left as it
        // is.
        if (!material) continue;
        const auto normalMap = std::ranges::find_if(material->filters, [](scene::Filter* filter) {
            return dynamic_cast<scene::NormalMapFilter*>(filter) != nullptr;
        });
        if (normalMap == material->filters.end()) continue;
        (*normalMap)->enabled = false;
        // The filter was switched off after the material had been made, so it is built again to
        // take that in.
        material->build();
    }
}

// Runs once only, since it disposes the source picture at its end. A broken atlas description is
// reported under the XML's address.
void AssetsProxy::createTextures() {
    const bool built = readOrGiveUp(locationOf("ui-xml"), [this] {
        BitmapData& pixels = *AssetsLoader::getAsset<BitmapData>("ui-image");
        const auto atlas = make<display::TextureAtlas>(
            display::Texture::fromBitmapData(pixels), AssetsLoader::getText("ui-xml"), "the atlas");
        for (const std::string& name : atlas->names())
            _textures[name] = atlas->getTexture(name);
        pixels.dispose();  // the GPU has them now, and a lost context ends the game
    });
    // Not sent after a failure, so listeners can count on _textures being filled.
    if (built) sendNotification(Notification::UI_TEXTURES_CREATED);
}

}  // namespace game
