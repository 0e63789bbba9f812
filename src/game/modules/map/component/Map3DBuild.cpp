/*
 * Builds the map in steps spread over many frames. The constructor sets up the camera and batches
 * and pauses the thread, addNextThumb adds one island a call and schedules itself again until
 * there is one for each level, and completeBuild adds what depends on the finished strip, shows
 * the map and restarts the thread. The batches come before the islands, which are built from them,
 * and the islands before the dunes, bats and colours, which need the map's length. Disposing the
 * map cancels the steps still waiting.
 */
#include "framework/utils/Rnd.h"
#include "framework/utils/Thread.h"
#include "game/Globals.h"
#include "game/model/AssetsProxy.h"
#include "game/model/GameDataProxy.h"
#include "game/modules/map/component/LevelThumb3D.h"
#include "game/modules/map/component/Map3D.h"
#include "game/modules/map/component/MapBatches.h"
#include "game/view/canvas/component/BatsManager.h"
#include "game/view/canvas/component/FogOverlay.h"
#include "game/view/canvas/component/Scene2D.h"
#include "ostrelui3d/element/Element.h"
#include "ostrelui3d/gesture/TranslateGesture.h"
#include "platform/base/Complain.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Image.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Light.h"
#include "platform/scene/Material.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

using framework::Rnd;

// For 30 levels, the last island comes 29 * 5 = 145 frames after the first.
constexpr int FRAMES_PER_THUMB = 5;
constexpr int FOG_LAYER = FogOverlay::VIGNETTE_LAYER - 1;

/// Empty for a level whose miniature is missing or broken: it can be played all the same.
LevelDocument readMiniature(int index) {
    const GameDataProxy& data = *GameDataProxy::instance();
    const auto ids = data.getLevelIDs(1);
    // The number of islands comes from list 0, so this list may be shorter.
    if (index >= std::ssize(ids)) return {};
    // Only a format error counts as a broken miniature; other exceptions pass through.
    try {
        return data.getLevelObject(ids[index]);
    } catch (const FormatError& error) {
        complain("{}\n", error.what());
        return {};
    }
}

}  // namespace

Map3D::Map3D(bool showNewLevelEffect)
    : _showNewLevelEffect(showNewLevelEffect), _map(make<scene::Node>("map")) {
    addCamera();
    Globals::scene3D()->addChild(_map);
    _batches = make<MapBatches>(*_map);
    Globals::thread()->pause();

    _batches->addActionTiles();
    // The delays all count from now: scenery after 10 frames, pillars after 50, extras after 70.
    // The first island waits for 120, when each batch it may need has been added.
    tween::delayedCallInFrames(10, {_batches, &MapBatches::addScenery});
    tween::delayedCallInFrames(50, {_batches, &MapBatches::addPillars});
    if (Globals::features().hasMapNPCs) {
        tween::delayedCallInFrames(70, {_batches, &MapBatches::addExtras});
    }
    // The position is static, so without this the islands could start where an earlier map ended.
    LevelThumb3D::setXpos(0);
    tween::delayedCallInFrames(120, {this, &Map3D::addNextThumb});
}

void Map3D::addCamera() {
    _cameraPivot = AssetsProxy::instance()->getCamera();
    _camera = &_cameraPivot->child<scene::Camera>("main_camera");
    const auto& camPos = GameDataProxy::instance()->globals().game.camPos;
    // The camera keeps its height and distance, while sideways travel goes to the pivot that
    // carries it, hence the 0.
    _camera->setPosition(0, camPos[1] - 2, camPos[2]);
    _camera->setZoom(ZOOM_FAR);
    _cameraPivot->setX(START_X);
    _map->addChild(_cameraPivot);
    Globals::scene3D()->setCamera(_camera);
}

void Map3D::addNextThumb() {
    // A thumb's place in the list is its level index, which thumbAt relies on.
    const int index = static_cast<int>(_thumbs.size());
    const auto thumb = make<LevelThumb3D>(index, *_map);
    thumb->init(*_batches, *_cameraPivot, readMiniature(index));
    thumb->pointerIsOnMap = {this, &Map3D::pointerIsOnMap};
    thumb->onSelected.pipe(onLevelSelected);
    _thumbs.push_back(thumb);

    // Checked after the new thumb is in the list, so completeBuild can count on a last one.
    if (_thumbs.size() < GameDataProxy::instance()->getLevelIDs(0).size()) {
        tween::delayedCallInFrames(FRAMES_PER_THUMB, {this, &Map3D::addNextThumb});
    } else {
        completeBuild();
    }
}

void Map3D::completeBuild() {
    const RenderFeatures& features = Globals::features();
    addLight();
    if (features.hasSandDunes) _batches->addDunes(_thumbs.back()->center().x());
    addDragArea();
    _cameraPivot->rotateY(5);
    addFog();
    if (features.hasBats) addBats();

    // Either way needs the fog and the drag area's gesture, so both must have been added above.
    _showNewLevelEffect ? startReveal() : showWithoutReveal();
    Globals::thread()->addToRunList(this);

    FogOverlayVignette* vignette = FogOverlay::instance()->vignetteQuad();
    if (!Globals::isConstrainedProfile()) Globals::scene3D()->addChild(vignette);
    vignette->setScale(1.2);

    _colors = AssetsProxy::instance()->getMapColors();
    // xpos now holds the length of the whole strip: 1000 columns over 250 tiles make 4 a tile.
    // This has to be set before the thread starts, since run reads it through applyColors.
    _columnsPerTile = _colors->width() / LevelThumb3D::xpos();
    applyColors();

    Globals::thread()->start();
    // Triggered last, so that listeners find the map complete.
    onReady.trigger();
}

void Map3D::addLight() {
    const bool lit = Globals::features().hasPointLight;
    Globals::scene3D()->lighting = lit ? scene::Lighting::PerVertex : scene::Lighting::NoLights;
    if (!lit) return;
    const auto light = AssetsProxy::instance()->getPointLight();
    light->multiplier = 1.8;
    light->attenuation = 1.5;
    light->radius += 2;
    light->setVisible(true);
    _cameraPivot->addChild(light);
}

void Map3D::addDragArea() {
    // It also dims the islands, so that the tags and buttons stand out.
    _dragArea = make<display::Quad>(Globals::stageWidth(), Globals::stageHeight(), 0x000000);
    _dragArea->setAlpha(0.3);
    // The tags are already in the layer, so index 0 puts the area beneath them and they get the
    // touches first.
    Globals::scene2D()->uiLayer()->addChildAt(_dragArea, 0);

    _gesture = make<ostrelui3d::TranslateGesture>(_dragArea);
    _gesture->onStart.add({this, &Map3D::onDragStart});
    _gesture->onGesture.add({this, &Map3D::onDrag});
    _gesture->onStop.add({this, &Map3D::onDragStop});
    // Off until openToPlayer, so that a drag can't disturb the reveal.
    _gesture->setEnabled(false);
}

void Map3D::addFog() {
    const auto fog = AssetsProxy::instance()->getMapFog()->cloneMesh();
    scene::Material& material = fog->material("mat");
    material.filter<scene::ColorFilter>(1).color = 0x3C1104;
    // The fog then doesn't hide, by its depth, what is drawn after it.
    material.depthWrite = false;
    fog->setScaleX(1.2);
    fog->setPosition(0, 3.75, 0);
    fog->setLayer(FOG_LAYER);
    _map->addChild(fog);
    _fog = fog;
}

// The farther the player has come, the more bats there are, all over the part that is open.
void Map3D::addBats() {
    const double reached = currentThumb().center().x();
    const double length = _thumbs.back()->center().x();
    // With a maximum of 40 bats, reaching 50 on a map of length 200 gives 10. There are at least
    // 3.
    const int count = std::max(toInt(reached * Globals::features().maxBats / length), 3);

    _bats = make<BatsManager>();
    _map->addChild(_bats);
    for (int i = 0; i < count; ++i) {
        const double x = Rnd::real(3, reached - 3);
        const int width = toInt(Rnd::real(7, 10));
        const double z = Rnd::real(-3, -2);
        _bats->addBat(x, z, x + width, Rnd::real(0.5, 1));
    }
}

}  // namespace game
