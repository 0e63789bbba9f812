#pragma once

#include "ostrelui3d/element/Text.h"
#include "ostrelui3d/gesture/TapGesture.h"

#include <optional>

namespace game {

class ButtonFlash;

/// A picture that bounces when it is tapped. It can carry a count and a tutorial arrow.
class HudButton : public ostrelui3d::Element {
public:
    /// `copyAsset` names the picture in the interface atlas. There is no second picture for a
    /// click, whatever `clickAsset` says.
    explicit HudButton(std::string_view copyAsset, std::string_view clickAsset = {},
                       const std::string& group = {});
    void dispose() override;

    // It is always as large as its picture, and scaling scales only that.
    void setWidth(double) final {}
    void setHeight(double) final {}
    double scaleX() const final { return _image->scaleX(); }
    double scaleY() const final { return _image->scaleY(); }
    void setScaleX(double scale) final;
    void setScaleY(double scale) final;
    ostrelui3d::Image* image() const { return _image; }

    void addCounter();
    /// Null before `addCounter`.
    ostrelui3d::Text* counter() const { return _counter; }
    int count() const { return _count; }
    /// Never below 0. Unless the count is ignored, 0 disables the button and more enables it.
    void setCount(int count);
    bool ignoreCount() const { return _ignoreCount; }
    void setIgnoreCount(bool ignore) { _ignoreCount = ignore; }
    /// One whose counter has run out cannot be enabled.
    void setEnabled(bool enabled) override;
    /// Untinted and enabled.
    virtual void reset();

    /// Prepares the arrow, without which `showMarker` does nothing.
    void addMarker();
    void showMarker();
    void hideMarker();

    void showFlash(double delay = 0);
    /// It is untouchable for the half second that this takes, and then as touchable as before.
    void playClickEffect();

    Signal<HudButton*> onTap;

protected:
    /// Hides the arrow, triggers `onTap`, clicks and bounces.
    virtual void onTapped();
    /// Flashes after `delay`, and then every `interval` seconds.
    void startFlashing(double delay, double interval);
    void stopFlashing();

    Ref<ostrelui3d::Image> _image;
    Ref<ButtonFlash> _flash;

private:
    /// What a running bounce returns to.
    struct Rest {
        Point position;
        bool touchable;
    };

    void takeImageSize();
    void endBounce();
    void flashAgain();

    Ref<ostrelui3d::TapGesture> _gesture;
    Ref<ostrelui3d::Text> _counter;
    Ref<ostrelui3d::Image> _arrow;
    std::optional<Rest> _rest;
    double _flashInterval = 0;
    int _count = 0;
    bool _ignoreCount = false;
};

}  // namespace game
