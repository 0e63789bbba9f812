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
    _stage->addChild(_root);
}

Layer* Layer::current() {
    return *newest;
}

void Layer::queue(const runtime::PointerEvent& event) {
    using Phase = runtime::PointerEvent::Phase;
    if (event.phase == Phase::Hover) return;
    _queue.push_back(
        {event, event.phase == Phase::Began ? _stage->hitTest(event.position) : nullptr});
}

void Layer::nextFrame() {
    const Ref<Layer> self = this;
    for (const QueuedTouch& touch : std::exchange(_queue, {}))
        runtime::guarded([&] { _stage->deliverTouch(touch.event, touch.hit); });
    _stage->tick();
    _stage->render();
    Painter::get().warmWaiting();
}

void Layer::warm() {
    Painter::get().warmSoon();
}

}  // namespace display
