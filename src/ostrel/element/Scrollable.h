#pragma once

#include "ostrel/element/Element.h"
#include "ostrel/element/Scrollbar.h"
#include "ostrel/gesture/TranslateGesture.h"

namespace ostrel {

/// A view of larger content, moved by drags and the wheel. A press of up to 200 ms is a flick and
/// leaves the content gliding. Scrolling only shifts a rectangle: nothing is laid out again.
class Scrollable : public Element {
public:
    Scrollable();
    void dispose() override;
    void deactivate(const std::any& data = {}) override;

    /// A press anywhere in its rectangle reaches it, also where there is no content.
    DisplayObject* hitTest(Point local) override;

    bool scrollHEnabled() const { return _scrollbarH->displayParent() == this; }
    void setScrollHEnabled(bool enabled) { enableAxis(*_scrollbarH, enabled); }
    bool scrollVEnabled() const { return _scrollbarV->displayParent() == this; }
    void setScrollVEnabled(bool enabled) { enableAxis(*_scrollbarV, enabled); }

    /// Culling hides and deactivates the children above and below the view, and shows and
    /// activates those in it: it owns their visibility.
    bool useElementCulling() const { return _useElementCulling; }
    void setUseElementCulling(bool use) { _useElementCulling = use; }
    void cullElements();

    /// While it is locked, content, bars and culling stand still.
    void lock();
    void unlock();
    void stopScrolling() { _speed = Point{0}; }
    void resetScrollPosition() { scrollTo(Point{0}); }
    /// On the middle of the widest and of the tallest child.
    void centerContent();
    /// The bars hide by themselves, so there is nothing to do.
    void hideScrollbars() {}

    int scrollPositionX() const { return toInt(_scrollPosition.x); }
    int scrollPositionY() const { return toInt(_scrollPosition.y); }
    // In pixels a frame.
    double speedX() const { return _speed.x; }
    double speedY() const { return _speed.y; }
    int scrollDx() const { return toInt(_speed.x); }
    int scrollDy() const { return toInt(_speed.y); }

    Sprite* scrollContainer() const { return _scrollContainer; }
    Scrollbar* scrollbarH() const { return _scrollbarH; }
    Scrollbar* scrollbarV() const { return _scrollbarV; }
    TranslateGesture* gesture() const { return _gesture; }

    /// Once a frame for each axis that has speed.
    Signal<Scrollable*> onScroll;

protected:
    void draw(unsigned flags) override;
    void update(double dt) override;

private:
    void enableAxis(Scrollbar& bar, bool enabled);
    void glide(int axis, double content, double view);
    void scrollTo(Point position);
    void startUpdating();
    void stopUpdating();
    void onPress();
    void onMove();
    void onRelease();

    Ref<Sprite> _scrollContainer = make<Sprite>();
    Ref<Scrollbar> _scrollbarH;
    Ref<Scrollbar> _scrollbarV;
    Ref<TranslateGesture> _gesture = make<TranslateGesture>(this);
    Point _scrollPosition{0};
    Point _speed{0};
    int _pressTime = 0;
    bool _useElementCulling = true;
    bool _locked = false;
    bool _lockedDuringPress = false;
};

}  // namespace ostrel
