/*
 * Carries input and frames from the runtime into the display tree. A touch is recorded when it
 * begins, with the path from the object hit up to the root, and its later steps follow that path
 * whatever lies under the pointer by then. A tick first gathers the objects that listen and then
 * triggers them, so the tree may change while they run. The drag that a sprite starts is kept here
 * and moved by the primary pointer.
 */
#include "platform/display/Stage.h"

#include "platform/display/Painter.h"
#include "platform/runtime/System.h"

namespace display {

using Phase = runtime::PointerEvent::Phase;

Stage::Stage() {
    _isStage = true;
    _knownOnStage = true;
}

int Stage::stageWidth() const {
    return runtime::stage().width();
}

int Stage::stageHeight() const {
    return runtime::stage().height();
}

DisplayObject* Stage::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    DisplayObject* hit = Sprite::hitTest(local);
    return hit ? hit : this;
}

void Stage::deliverTouch(const runtime::PointerEvent& event, DisplayObject* hit) {
    // Comes before the return for hovering, so a drag also follows a pointer that is not pressed.
    if (event.primary) followPointer(event.position);
    if (event.phase == Phase::Hover) return;

    if (event.phase == Phase::Began) {
        // A touch whose end did not arrive would otherwise be found below in place of the new one.
        std::erase_if(_touches, [&](const TouchEvent& touch) { return touch.id == event.id; });
        if (!hit) return;
        // Holding the stage as a target would make it own itself.
        TouchEvent& begun = _touches.emplace_back(event.id, TouchPhase::Began, event.position,
                                                  hit == this ? nullptr : hit);
        for (DisplayObject* step = hit; step; step = step->displayParent())
            begun.path.emplace_back(step);
    }
    const auto tracked = std::ranges::find(_touches, event.id, &TouchEvent::id);
    if (tracked == _touches.end()) return;

    TouchEvent touch = *tracked;
    touch.global = event.position;
    if (event.phase == Phase::Moved) touch.phase = TouchPhase::Moved;
    if (event.phase == Phase::Ended) {
        touch.phase = TouchPhase::Ended;
        _touches.erase(tracked);
    }
    // Set on the copy alone, so the recorded touch keeps no reference to the stage.
    if (!touch.target) touch.target = this;
    for (const auto& step : touch.path) {
        // Objects destroyed since the touch began are skipped, and the lock keeps the others alive
        // while their listeners run.
        if (const Ref<DisplayObject> listener = step.lock()) listener->onTouch.trigger(touch);
    }
}

void Stage::followPointer(Point global) {
    Sprite* const sprite = _drag.sprite;
    if (!sprite) return;
    // A sprite that has left this stage ends its drag, which also ensures that there is a parent
    // to ask below.
    if (sprite->stage() != this) {
        _drag = {};
        return;
    }
    Point place = sprite->displayParent()->globalToLocal(global) + _drag.grip;
    if (const auto& limits = _drag.limits) {
        place = glm::clamp(place, {limits->x, limits->y}, {limits->right(), limits->bottom()});
    }
    sprite->setPosition(place.x, place.y);
}

void Stage::collectTickers(DisplayObject& object) {
    if (object.onEnterFrame.size() > 0) _tickers.emplace_back(&object);
    for (const auto& child : object.displayChildren())
        collectTickers(*child);
}

void Stage::tick() {
    collectTickers(*this);
    for (_ticked = 0; _ticked < _tickers.size();)
        runtime::guarded({this, &Stage::tickNext});
    _tickers.clear();
}

void Stage::tickNext() {
    // The count moves on before the trigger, so the loop goes forward even when a listener throws.
    DisplayObject& ticker = *_tickers[_ticked++];
    // An earlier listener may have taken this object off the stage, and then it gets no tick.
    if (ticker.stage() == this) ticker.onEnterFrame.trigger();
}

void Stage::render() {
    Painter::get().drawInto(nullptr, {this, &Stage::paintAll});
}

void Stage::paintAll() {
    Painter::get().paintRoot(*this, transform());
}

}  // namespace display
