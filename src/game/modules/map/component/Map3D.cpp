/*
 * Runs the built map: the reveal, dragging, zooming, colours and teardown. The phase goes from
 * Building to Revealing and then Open, or straight to Open without a reveal, and dispose can end
 * it at each of these. The gesture callbacks work out a speed, and run adds it to the x of the
 * camera's pivot, lets it decay, and then updates the colours and tags from the new position.
 * Tweens move the same x, so whatever takes over the camera first has to stop the glide or the
 * tween before it.
 */
#include "game/modules/map/component/Map3D.h"

#include "framework/utils/NumberUtilities.h"
#include "framework/utils/Thread.h"
#include "game/Globals.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/modules/map/MapModule.h"
#include "game/modules/map/component/LevelThumb3D.h"
#include "game/modules/map/component/MapBatches.h"
#include "game/sound/Sound.h"
#include "game/view/canvas/component/BatsManager.h"
#include "game/view/canvas/component/CameraShaker.h"
#include "game/view/canvas/component/FogOverlay.h"
#include "game/view/canvas/component/Scene2D.h"
#include "ostrelui3d/element/Element.h"
#include "ostrelui3d/gesture/TranslateGesture.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/System.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

constexpr double FOG_NEAR = 21.4;
constexpr double FOG_FAR = 22.5;

// Rows of the colour strip.
constexpr int FOG_BOTTOM_ROW = 5;
constexpr int FOG_TOP_ROW = 15;
constexpr int AMBIENT_ROW = 25;

constexpr double TILES_PER_PIXEL = 0.01;
// Applied once a frame: a speed of 0.5 drops to 0.46 on the next frame and is below half after 9.
constexpr double FRICTION = 0.92;
/// A press no longer than this is a swipe, after which the map glides on.
constexpr double SWIPE_MILLISECONDS = 200;

/// The curtain is up by then.
constexpr double REVEAL_DELAY = 3.8;

int completedLevels() {
    return static_cast<int>(PlayerInfoProxy::instance()->getPlayedLevels().size());
}

}  // namespace

void Map3D::dispose() {
    // Holds the map alive until the end of this call, even if the callbacks and lists cleared
    // below held the last other reference.
    const Ref<Map3D> self = this;
    // Setting the phase first makes a repeated or nested call return at once, while the old value
    // tells what has to be undone.
    const Phase phase = std::exchange(_phase, Phase::Disposed);
    if (phase == Phase::Disposed) return;
    const Scene2D& scene2D = *Globals::scene2D();
    // The constructor paused the thread and completeBuild would have restarted it. When the build
    // is cut short this has to happen here, unless the game itself is paused.
    if (phase == Phase::Building && !Globals::isPaused()) Globals::thread()->start();
    // endReveal would have given the touches back, but its tween is killed below.
    if (phase == Phase::Revealing) scene2D.uiLayer()->setTouchable(true);
    // Build steps still waiting are bound either to the map or to the batches, so both need
    // cancelling before the batches go.
    tween::killDelayedCallsOf(this);
    tween::killDelayedCallsOf(_batches);
    Globals::thread()->removeFromRunList(this);

    for (const auto& thumb : std::exchange(_thumbs, {}))
        thumb->dispose();
    _batches->dispose();
    if (_bats) _bats->dispose();
    scene2D.uiLayer()->removeChild(_dragArea, true);
    if (_gesture) _gesture->dispose();
    _map->detach();
    tween::killTweensOf(_camera);
    tween::killTweensOf(_cameraPivot);
    tween::killTweensOf(_fog);
    scene2D.fogLayer()->removeChildren();
    FogOverlay::instance()->removeAllLights();
    onReady.dispose();
    onLevelSelected.dispose();

    scene::Scene& world = *Globals::scene3D();
    // The scene outlives the map, so the camera, fog and background set for it are taken back.
    world.setCamera(nullptr);
    world.clearColor = Vec3{0};
    world.fog.reset();
    world.freeMemory();
}

void Map3D::startReveal() {
    _phase = Phase::Revealing;
    Globals::scene3D()->mouseEnabled = false;
    Globals::scene2D()->uiLayer()->setTouchable(false);

    LevelThumb3D& current = currentThumb();
    const double before = thumbAt(current.index() - 1).center().x();
    // With nothing completed there is no earlier island. thumbAt(-1) gives the first one, which is
    // also the target, so the journey starts from fixed points instead.
    const bool isFirstVisit = completedLevels() == 0;
    _cameraPivot->setX(isFirstVisit ? START_X : before);
    _fog->setX(isFirstVisit ? -8 : before);

    tween::to(*_cameraPivot, 4.5)
        .set(scene::X, current.center().x())
        .ease(Ease::elasticOut)
        .delay(REVEAL_DELAY)
        .onStart(&current, [&current] {
            Sound::play(Sound::MAP_FOG_MOVE);
            current.showOverlay(0.5);
        });
    // Both tweens start together, but this one takes 2.5 seconds and the camera's 4.5, so the map
    // opens to the player 2 seconds before the camera comes to rest.
    tween::to(*_fog, 2.5)
        .set(scene::X, current.center().x())
        .ease(Ease::quartInOut)
        .delay(REVEAL_DELAY)
        .then(this, &Map3D::endReveal);
}

void Map3D::endReveal() {
    Globals::scene2D()->uiLayer()->setTouchable(true);
    openToPlayer(2);
    // The end scene comes back here with the flag still set, and every level done.
    LevelThumb3D& current = currentThumb();
    // With all of 20 levels done, the current thumb has index 19 while the count is 20, so nothing
    // is selected.
    if (MapModule::playNextLevel() && current.index() == completedLevels()) current.select();
    current.flash();
    Sound::play(Sound::NEW_LEVEL);

    const auto shaker = make<CameraShaker>(*_camera);
    shaker->start(0.04);
    shaker->fadeOut(1, 3, true);
}

void Map3D::showWithoutReveal() {
    _fog->setX(currentThumb().center().x());
    // The fog goes by the number of completed levels and the camera by the stored current level,
    // so the two may stand apart.
    _cameraPivot->setX(thumbAt(PlayerInfoProxy::instance()->currentLevelIndex()).center().x());
    // The curtain gives the touches back as it rises.
    openToPlayer(0.5);
}

void Map3D::openToPlayer(double tagDelay) {
    // The phase has to change first: setMouseEnabled below only stores its value until the map is
    // open.
    _phase = Phase::Open;
    for (const auto& thumb : _thumbs)
        thumb->showOverlay(tagDelay);
    _gesture->setEnabled(true);
    setMouseEnabled(_mouseEnabled);
}

void Map3D::run(double) {
    // onDrag adds up its steps from here until the next frame.
    _draggedPixels = 0;
    if (_speed != 0) {
        const LevelThumb3D& last = *_thumbs.back();
        double x = _cameraPivot->x();
        // The limit is applied before the step is added, so the camera settles on the edge as the
        // speed fades: x goes -0.5, -0.46, -0.42 and so on towards 0. On the right, the limit is
        // reached once the last island is left of the middle of the screen.
        if (_speed < 0 && x < 0) {
            x = 0;
        } else if (_speed > 0 && last.getScreenCoords().x < Globals::stageWidth() / 2.0) {
            x = last.center().x();
        }
        _cameraPivot->setX(x + _speed);
        _speed *= FRICTION;
        // Decay alone would take very long to reach zero, so a tiny speed is cut off.
        if (std::abs(_speed) < 0.001) _speed = 0;
    }
    applyColors();
    for (const auto& thumb : _thumbs)
        thumb->update();
}

void Map3D::zoomIn(const scene::Node* target) {
    tween::to(*_camera, 1).set(scene::ZOOM, ZOOM_NEAR).ease(Ease::elasticOut).delay(0.2);
    if (!target) return;
    // A glide still running would keep adding to the x that the tween sets.
    _speed = 0;
    tween::to(*_cameraPivot, 0.8).set(scene::X, target->x()).ease(Ease::quartOut).keepOthers();
}

void Map3D::zoomOut() {
    tween::to(*_camera, 1).set(scene::ZOOM, ZOOM_FAR).ease(Ease::elasticOut);
}

void Map3D::setMouseEnabled(bool enabled) {
    _mouseEnabled = enabled;
    // A value set during the build or the reveal is kept and takes effect in openToPlayer, so it
    // can't let the player in early.
    if (_phase != Phase::Open) return;
    Globals::scene3D()->mouseEnabled = enabled;
    _dragArea->setTouchable(enabled);
}

void Map3D::setFogBottomColor(std::uint32_t rgb) {
    _fogBottomColor = rgb;
    scene::Scene& world = *Globals::scene3D();
    world.clearColor = unpackColor(rgb);
    // Without ground fog, the pillars are tinted instead to match the background.
    if (Globals::features().hasGroundFog) {
        world.fog = scene::Fog{FOG_NEAR, FOG_FAR, unpackColor(rgb)};
    } else {
        setPillarColor(rgb);
    }
}

void Map3D::setFogTopColor(std::uint32_t rgb) {
    _fogTopColor = rgb;
    const auto color = framework::NumberUtilities::ARGBNumberToValues(rgb);
    FogOverlay::instance()->setColor(color.r, color.g, color.b, 0.8);
}

void Map3D::setAmbientColor(std::uint32_t rgb) {
    _ambientColor = rgb;
    Globals::scene3D()->ambientColor = unpackColor(rgb);
}

void Map3D::setPillarColor(std::uint32_t rgb) {
    _batches->setPillarColor(rgb);
}

void Map3D::applyColors() {
    // At 4 columns a tile, x = 10 reads column 40. The clamp is needed because the camera can pass
    // slightly beyond either end of the strip.
    const int column =
        std::clamp(toInt(_cameraPivot->x() * _columnsPerTile), 0, _colors->width() - 1);
    // The stored column starts at -1, so the first call always sets the colours. After that, a
    // colour set from outside lasts until the camera reaches another column.
    if (std::exchange(_column, column) == column) return;
    setFogBottomColor(_colors->getPixel(column, FOG_BOTTOM_ROW));
    setFogTopColor(_colors->getPixel(column, FOG_TOP_ROW));
    setAmbientColor(_colors->getPixel(column, AMBIENT_ROW));
}

LevelThumb3D& Map3D::thumbAt(int index) const {
    // With 20 thumbs, index 20 gives the last and -1 the first. There must be at least one thumb.
    return *_thumbs[std::clamp(index, 0, static_cast<int>(_thumbs.size()) - 1)];
}

LevelThumb3D& Map3D::currentThumb() const {
    return thumbAt(completedLevels());
}

bool Map3D::pointerIsOnMap() const {
    display::Stage* stage = _dragArea ? _dragArea->stage() : nullptr;
    // The drag area itself has to be the topmost hit. A tag or button above it makes this false,
    // and so does a drag area not yet on the stage.
    return stage && stage->hitTest(runtime::stage().pointer()) == _dragArea;
}

void Map3D::onDragStart(ostrelui3d::BaseGesture* gesture) {
    _speed = 0;
    _fingerX = gesture->startTouchX();
    _pressTime = runtime::now();
}

void Map3D::onDrag(ostrelui3d::BaseGesture* gesture) {
    // The finger's position is stored even while dragging is off, so switching it on again causes
    // no jump.
    const double step = gesture->endTouchX() - std::exchange(_fingerX, gesture->endTouchX());
    // A finger that was down when a level was selected must not pull the camera off it.
    if (!_mouseEnabled || step == 0) return;
    // The reveal's camera is still swinging when the player may take over.
    tween::killTweensOf(_cameraPivot);
    // A mouse reports several steps a frame.
    _draggedPixels += step;
    // A finger moving 20 pixels to the right in one frame gives -0.2 tiles: the camera goes left
    // and the islands follow the finger.
    _speed = -_draggedPixels * TILES_PER_PIXEL;
}

void Map3D::onDragStop() {
    // After a longer press the map stops where it is; after a swipe the last speed stays for run
    // to wear down.
    if (runtime::now() - _pressTime > SWIPE_MILLISECONDS) _speed = 0;
}

}  // namespace game
