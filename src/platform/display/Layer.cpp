/*
 * Steps and draws a display tree of its own. Touches from the runtime stage wait in a queue until
 * nextFrame() delivers them, ticks the tree and renders it with the top hidden. The overlay
 * listener paints the top later, once the classic list has been drawn.
 */
#include "platform/display/Layer.h"

#include "platform/display/Painter.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"

namespace display {

namespace {

runtime::PerRun<Weak<Layer>> newest;

}  // namespace

Layer::Layer(Ref<Sprite> root) : _stage(make<Stage>()), _root(std::move(root)) {
    *newest = this;
    runtime::stage().onPointer.add({this, &Layer::queue});
    // The classic list must be drawn first, so it must be listening first.
    classicStage();
    runtime::stage().onRenderOverlay.add({this, &Layer::renderTop});
    _stage->addChild(_root);
}

Layer* Layer::current() {
    return *newest;
}

void Layer::queue(const runtime::PointerEvent& event) {
    using Phase = runtime::PointerEvent::Phase;
    if (event.phase == Phase::Hover) return;
    // Only a press settles its target here; later phases carry null.
    _queue.push_back({event, event.phase == Phase::Began ? hitAt(event.position) : nullptr});
}

DisplayObject* Layer::hitAt(Point global) const {
    DisplayObject* hit = _stage->hitTest(global);
    if (!_covered) return hit;
    const Ref<Sprite> top = _top.lock();
    return top && top->contains(hit) ? hit : nullptr;
}

void Layer::setTop(Sprite* top) {
    _top = top;
}

bool Layer::topTakes(Point global) const {
    const Ref<Sprite> top = _top.lock();
    return top && top->stage() == _stage && top->contains(_stage->hitTest(global));
}

void Layer::nextFrame() {
    // A touch handler may let go of the last other reference to the layer.
    const Ref<Layer> self = this;
    // The queue is emptied first, so touches that arrive during delivery wait for the next frame.
    for (const QueuedTouch& touch : std::exchange(_queue, {}))
        runtime::guarded([&] { _stage->deliverTouch(touch.event, touch.hit); });
    _stage->tick();

    // The top waits for the classic display list.
    const Ref<Sprite> top = _top.lock();
    const bool shown = top && top->visible();
    if (shown) top->setVisible(false);
    try {
        _stage->render();
    } catch (...) {
        if (shown) top->setVisible(true);
        throw;
    }
    if (shown) top->setVisible(true);
    Painter::get().warmWaiting();
}

void Layer::renderTop() {
    const Ref<Sprite> top = _top.lock();
    if (top && top->visible() && top->stage() == _stage)
        Painter::get().drawInto(nullptr, {this, &Layer::paintTop});
}

void Layer::paintTop() {
    // renderTop() has checked that the top is alive. Its parents are not painted here, so the
    // global transform brings in theirs.
    Sprite& top = *_top.lock();
    Painter::get().paintRoot(top, top.globalTransform());
}

void Layer::warm() {
    Painter::get().warmSoon();
}

}  // namespace display
