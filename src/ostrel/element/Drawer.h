#pragma once

#include "ostrel/element/Element.h"
#include "ostrel/gesture/SwipeGesture.h"
#include "platform/tween/Ease.h"

namespace ostrel {

/// The edge that a drawer comes from.
enum class DrawerType { TOP, RIGHT, BOTTOM, LEFT };

/// A panel that slides in from an edge of its parent, and may push other content aside and shade
/// it. A click on the shade, or a swipe back towards the edge, closes it.
class Drawer : public Element {
public:
    explicit Drawer(DrawerType type = DrawerType::RIGHT);
    /// Also puts the pushed content back, and leaves its parent.
    void dispose() override;

    // In seconds. Each throws std::logic_error when the drawer has no parent.
    void show(double duration = 0.3);
    void hide(double duration = 0.3);
    void toggle(double duration = 0.3) { _openend ? hide(duration) : show(duration); }
    /// From the start of `show` to the start of `hide`.
    bool openend() const { return _openend; }
    DrawerType type() const { return _type; }

    /// What is pushed aside. Its place of rest is (0, 0).
    Sprite* containerToSlide() const { return _containerToSlide; }
    void setContainerToSlide(Sprite* container);
    /// Whether that is shaded.
    bool blockMainContainer() const { return _shade != nullptr; }
    void setBlockMainContainer(bool block);
    double blockerAlpha() const { return _blockerAlpha; }
    void setBlockerAlpha(double alpha) { _blockerAlpha = alpha; }
    bool swipeToClose() const { return _swipeGesture != nullptr; }
    void setSwipeToClose(bool swipe);

    Signal<Drawer*> onShowStart;
    Signal<Drawer*> onShowComplete;
    Signal<Drawer*> onHideStart;
    Signal<Drawer*> onHideComplete;

protected:
    void draw(unsigned flags) override;

private:
    /// 0 for x, 1 for y.
    int axis() const;
    /// How far it moves along that axis to open.
    double travel() const;
    double closedPlace();
    bool isMoving() const;
    void requireParent() const;
    void move(double duration, Ease ease, Callback then);
    void layShade();
    void onShown();
    void onHidden();
    void onShadeMouse(const display::MouseEvent& event);
    void onSwipe();

    DrawerType _type;
    Weak<Sprite> _containerToSlide;
    Ref<Blocker> _shade;
    Ref<SwipeGesture> _swipeGesture;
    Ref<tween::Tween> _movement;
    Ref<tween::Tween> _push;
    double _blockerAlpha = 0.5;
    bool _openend = false;
};

}  // namespace ostrel
