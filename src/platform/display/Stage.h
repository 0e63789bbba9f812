#pragma once

#include "platform/display/Sprite.h"
#include "platform/runtime/Stage.h"

namespace display {

/// The root of a 2D tree, as large as the runtime's stage. A touch that hits nothing else hits it.
class Stage final : public Sprite {
public:
    Stage();

    int stageWidth() const;
    int stageHeight() const;

    DisplayObject* hitTest(Point local) override;

    /// Sends one step of a touch on its way. `hit` is what lies under a touch that begins.
    void deliverTouch(const runtime::PointerEvent& event, DisplayObject* hit);
    /// Sends `onEnterFrame` through the tree.
    void tick();
    void render();

private:
    friend class Sprite;

    struct Drag {
        Weak<Sprite> sprite;
        Point grip{0};
        std::optional<Rect> limits;
    };

    void followPointer(Point global);
    void collectTickers(DisplayObject& object);
    void tickNext();
    void paintAll();

    std::vector<TouchEvent> _touches;
    std::vector<Ref<DisplayObject>> _tickers;
    std::size_t _ticked = 0;
    Drag _drag;
};

/// The classic display list. It hears input at once, and is ticked and drawn by the frame loop, on
/// top of everything else.
Stage& classicStage();

}  // namespace display
