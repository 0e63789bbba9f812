/*
 * Places one miniature level on the map and keeps its 2D tag aligned with it. init builds the
 * island at a running x shared by all thumbs, adds the click box and the tag, and then moves that
 * x on, so the islands stand in the order of their init calls. update projects the island's centre
 * to the screen and wakes or empties the tag as it comes into view or leaves it. A tap on the tag
 * and a short press on the box both end in select, which triggers onSelected.
 */
#include "game/modules/map/component/LevelThumb3D.h"

#include "framework/utils/NumberUtilities.h"
#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/modules/map/component/LevelInfoOverlay.h"
#include "game/modules/map/component/MiniatureBuilder.h"
#include "game/view/canvas/component/Scene2D.h"
#include "platform/runtime/PerRun.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

constexpr int CELLS_BETWEEN = 3;
/// A press during which the map scrolled this far was a drag.
constexpr double DRAG_DISTANCE = 0.2;

runtime::PerRun<double> nextX;

// Since indices count from 0, this is also the index of the next level to play: with 4 levels
// completed, that is index 4.
int completedLevels() {
    return static_cast<int>(PlayerInfoProxy::instance()->getPlayedLevels().size());
}

}  // namespace

LevelThumb3D::LevelThumb3D(int index, scene::Node& map)
    : _index(index), _map(&map), _center(make<scene::Node>()) {}

void LevelThumb3D::dispose() {
    // Each member is emptied before its object is disposed, so a second call finds nothing left to
    // dispose here.
    for (const auto& object : std::exchange(_objects, {}))
        object->dispose();
    if (_clickCube) std::exchange(_clickCube, nullptr)->dispose();
    onSelected.dispose();
    if (const auto overlay = std::exchange(_overlay, nullptr)) {
        // The fade started by showOverlay ends in allowTaps, which uses the tag, so it must not
        // outlive it.
        tween::killTweensOf(overlay);
        Globals::scene2D()->uiLayer()->removeChild(overlay, true);
    }
}

double LevelThumb3D::xpos() {
    return *nextX;
}

void LevelThumb3D::setXpos(double x) {
    *nextX = x;
}

void LevelThumb3D::init(const MapBatches& batches, scene::Node& cameraPivot,
                        const LevelDocument& thumbData) {
    _cameraPivot = &cameraPivot;
    const Vec3 origin{xpos(), 0, framework::Rnd::real(-0.2, 0.2)};
    auto [objects, min, max] = MiniatureBuilder::build(thumbData, batches, *_map, origin);
    _objects = std::move(objects);

    _center->setPosition(origin + Vec3{(min.x + max.x) / 2.0, 0, 0});
    _map->addChild(_center);

    // Both bounds are inclusive: cells 0 to 6 are 7 wide, and with the gap of 3 the next island
    // starts 10 further on.
    const int width = max.x - min.x + 1;
    // With 4 levels completed, indices 0 to 4 get a box. Later islands have nothing to press.
    if (_index <= completedLevels()) addClickCube(width, max.y - min.y + 1);
    addOverlay();
    *nextX += width + CELLS_BETWEEN;
}

void LevelThumb3D::addClickCube(int width, int depth) {
    _clickCube = scene::Mesh::box("clickCube", {width, 7, depth}, Globals::mapClickCubeMaterial());
    _clickCube->setPosition(_center->position() + Vec3{0, -1.5, 0.5});
    _clickCube->onMouseDown.add({this, &LevelThumb3D::onPressed});
    _clickCube->onMouseUp.add({this, &LevelThumb3D::onReleased});
    _map->addChild(_clickCube);
}

void LevelThumb3D::addOverlay() {
    const int completed = completedLevels();
    std::string score;
    int stars = 0;
    // Only completed levels have an entry in the list; index == completed would read past its end.
    if (_index < completed) {
        const PlayerLevelInfoVO& result = PlayerInfoProxy::instance()->getPlayedLevels()[_index];
        score = framework::NumberUtilities::format(result.totalScore());
        stars = result.stars;
    }

    _overlay = make<LevelInfoOverlay>();
    // Below the buttons, so that it slides under them.
    Globals::scene2D()->uiLayer()->addChildAt(_overlay, 0);
    _overlay->init(_index, score, stars, _index <= completed, _index == completed);
    // Hidden at first, so that the first update to find the tag on screen sees a change and
    // activates it.
    _overlay->setVisible(false);
    _overlay->setAlpha(0);
    _overlay->onTap.add({this, &LevelThumb3D::select});
}

void LevelThumb3D::update() {
    if (!_overlay) return;
    LevelInfoOverlay& tag = *_overlay;
    const Point spot = getScreenCoords();
    const int halfWidth = toInt(tag.width() / 2);
    const int offset = toInt(tag.height() * 0.67);
    // An open level's tag is shifted down and a closed one's up, by about two thirds of its
    // height: 134 for a height of 200.
    tag.setPosition(spot.x - halfWidth, spot.y + (tag.isPlayed() ? offset : -offset));

    const bool onScreen =
        tag.x() + tag.width() >= 0 && tag.x() <= Globals::stageWidth() + halfWidth;
    // Labels are built or dropped only when the tag crosses the screen's edge, not on each update.
    if (onScreen == tag.visible()) return;
    tag.setVisible(onScreen);
    onScreen ? tag.activate() : tag.deactivate();
}

void LevelThumb3D::showOverlay(double delay) {
    if (!_overlay) return;
    // A tag out of view skips the fade and is made opaque at once, ready for when update shows it.
    if (_overlay->visible()) {
        tween::to(*_overlay, 0.6)
            .set(display::ALPHA, 1)
            .delay(delay)
            .then(this, &LevelThumb3D::allowTaps);
    } else {
        _overlay->setAlpha(1);
        allowTaps();
    }
}

void LevelThumb3D::allowTaps() {
    _overlay->setTouchable(_overlay->isPlayed());
}

void LevelThumb3D::flash(double delay) {
    if (_overlay) _overlay->flash(delay);
}

void LevelThumb3D::select() {
    onSelected.trigger(this);
}

Point LevelThumb3D::getScreenCoords() const {
    return Globals::scene3D()->camera().project(_center->worldPosition());
}

void LevelThumb3D::onPressed() {
    // A press that starts off the map leaves no value, so the release after it selects nothing.
    _pressedAtX.reset();
    if (pointerIsOnMap()) _pressedAtX = _cameraPivot->x();
}

void LevelThumb3D::onReleased() {
    const auto pressedAtX = std::exchange(_pressedAtX, std::nullopt);
    // A camera that went from 4 to 4.1 during the press still selects; from 4 to 4.3 it was a
    // drag.
    if (pressedAtX && std::abs(_cameraPivot->x() - *pressedAtX) < DRAG_DISTANCE) select();
}

}  // namespace game
