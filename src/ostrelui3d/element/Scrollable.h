#pragma once

#include "ostrelui3d/element/Element.h"
#include "ostrelui3d/gesture/TranslateGesture.h"

namespace ostrelui3d {

/// A clipped view whose content can be dragged and flicked. Children outside the view are hidden
/// and deactivated. Leaving the stage stops a glide.
class Scrollable : public Element {
public:
    Scrollable();

    void dispose() override;
    void deactivate(const std::any& data = {}) override;

    bool scrollHEnabled() const { return _scrollHEnabled; }
    bool scrollVEnabled() const { return _scrollVEnabled; }
    void setScrollHEnabled(bool enabled) { _scrollHEnabled = enabled; }
    void setScrollVEnabled(bool enabled) { _scrollVEnabled = enabled; }
    int cullingBorderRight() const { return _cullingBorderRight; }
    void setCullingBorderRight(int pixels) { _cullingBorderRight = pixels; }

    // The content's position. Writing is not held to the edges.
    double scrollX() const { return _contentContainer->x(); }
    double scrollY() const { return _contentContainer->y(); }
    void setScrollX(double x) { _contentContainer->setX(x); }
    void setScrollY(double y) { _contentContainer->setY(y); }

    void lock();
    void unlock();
    void cullElements();

protected:
    void draw(unsigned flags) override;
    void onFirstAddedToStage() override;
    virtual void onLeftStage();
    virtual void onStart();
    virtual void onStop();
    virtual void onTranslate();
    void update();

    Ref<TranslateGesture> _gesture;
    double _speedX = 0;  // pixels a frame
    double _speedY = 0;
    double _friction = 0.92;
    bool _scrollHEnabled = true;
    bool _scrollVEnabled = true;
    bool _useElementCulling = true;
    int _cullingBorderRight = 0;
    bool _locked = false;
    int _pressedAt = 0;
    Ref<display::Quad> _touchArea;
    /// Whenever a frame moves the content.
    Signal<Scrollable*> _onScroll;

private:
    void halt() { _speedX = _speedY = 0; }
    void glide(int axis, double& speed, double stopBelow);
    void cullIfWanted();
};

}  // namespace ostrelui3d
