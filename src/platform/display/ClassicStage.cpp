/*
 * Connects the runtime's frame, pointer and wheel signals to one stage, which is made on first use
 * and kept for the run. Each pointer event is hit-tested once; the result goes to the stage as a
 * touch and then, for the primary pointer only, bubbles as mouse events from the target to its top
 * ancestor.
 */
#include "platform/display/Layer.h"
#include "platform/display/Stage.h"
#include "platform/runtime/PerRun.h"

namespace display {

namespace {

using Phase = runtime::PointerEvent::Phase;
using Type = MouseEvent::Type;

/// Feeds the classic stage with the runtime's frames and input, and makes its mouse events.
class ClassicDriver final : public virtual Object {
public:
    ClassicDriver() {
        runtime::stage().onEnterFrame.add({stage, &Stage::tick});
        runtime::stage().onRenderOverlay.add({stage, &Stage::render});
        runtime::stage().onPointer.add({this, &ClassicDriver::point});
        runtime::stage().onWheel.add({this, &ClassicDriver::turnWheel});
    }

    const Ref<Stage> stage = make<Stage>();

private:
    void point(const runtime::PointerEvent& event) {
        const Point at = event.position;
        const Ref<DisplayObject> under = hitUnder(at);
        stage->deliverTouch(event, under);
        if (!event.primary) return;

        if (event.phase == Phase::Began) {
            _pressed = under;
            bubble({Type::Down, at, under});
        } else if (event.phase == Phase::Ended) {
            // Cleared before any listener runs, while the Ref keeps the pressed object alive
            // through the Up event. If it has died since the press, this is null, and the
            // ReleaseOutside below reaches nobody.
            const Ref<DisplayObject> pressed = std::exchange(_pressed, nullptr).lock();
            bubble({Type::Up, at, under});
            bubble({pressed == under ? Type::Click : Type::ReleaseOutside, at, pressed});
        } else {
            bubble({Type::Move, at, under});
        }
    }

    void turnWheel(int lines) {
        const Point at = runtime::stage().pointer();
        bubble({Type::Wheel, at, hitUnder(at), lines});
    }

    /// Nothing, where the GPU 2D layer's top, drawn above this list, takes the touch: then not
    /// even the stage hears of it.
    DisplayObject* hitUnder(Point at) const {
        const Layer* layer = Layer::current();
        return layer && layer->topTakes(at) ? nullptr : stage->hitTest(at);
    }

    static void bubble(const MouseEvent& event) {
        // The whole path is held by reference before the first listener runs, so one that moves or
        // removes objects changes neither who hears the event nor their lifetime. A null target
        // gives an empty path.
        std::vector<Ref<DisplayObject>> path;
        for (DisplayObject* step = event.target; step; step = step->displayParent())
            path.emplace_back(step);
        for (const auto& listener : path)
            listener->onMouse.trigger(event);
    }

    Weak<DisplayObject> _pressed;
};

runtime::PerRun<Ref<ClassicDriver>> driver;

}  // namespace

Stage& classicStage() {
    if (!*driver) *driver = make<ClassicDriver>();
    return *(*driver)->stage;
}

}  // namespace display
