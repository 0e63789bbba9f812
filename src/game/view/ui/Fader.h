#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextFormat.h"

#include <array>

namespace display {
class Bitmap;
class Image;
class TextField;
}  // namespace display

namespace game {

/// The loading curtain. It lies on the classic display list, above everything but the alerts, and
/// from the start of a drop until the end of the lift nothing of the GPU 2D layer under it takes
/// touches. Whoever changes the screen drops it and waits for `onFadedIn`; the next screen lifts
/// it.
class Fader final : public display::Sprite {
public:
    /// What the curtain shows.
    enum Mode {
        MODE_PRELOADING,
        MODE_LOADING_MAP,
        MODE_LOADING_LEVEL,
        MODE_LOADING_ASSETS,
        MODE_LOADING_EXTRO,
        MODE_TO_BE_CONTINUED,
        MODE_CONTEXT_LOST,
    };

    Fader();
    /// Made on first use.
    static Fader* instance();
    void dispose() override;
    /// Whether a curtain is all the way down.
    static bool coversStage();
    /// Whether a curtain is anywhere on the stage: dropping, down or lifting.
    static bool isOnStage();

    /// Drops the curtain and freezes the 3D picture behind it. The lift's delay is `fadeOut`'s to
    /// say, whatever is given here.
    void start(double duration = 0.5, double fadeOutDelay = 1, Mode mode = MODE_PRELOADING);
    /// Drops it with the 3D picture running on.
    void fadeIn(double duration = 0.5, Mode mode = MODE_PRELOADING, bool showStill = true);
    void fadeOut(double duration = 0.5, double delay = 1);

    void showDownloadingPackageInfo(std::string_view html = "");
    /// Turns the loader icon. The stage's frames drive it, so it turns while the game is paused.
    void run(double dt = 1);

    Signal<> onStart;
    Signal<> onFadedIn;
    /// The lift has ended. Touches come back just after this.
    Signal<> onEnd;

private:
    void cover(double duration, Mode mode, bool freezeCanvas);
    void lift(double duration, double delay);
    void onLifted();
    void onPreloaderAtlasLoaded();

    void layOut(Mode mode);
    void layOutLoading(display::Image* still, const std::string& textKey, int variants);
    void addIcon();
    void spin() { run(); }
    void placeLabel(const std::string& key, display::TextAlign align, int size);
    void centre(display::DisplayObject& part);

    double _scale;
    Mode _mode = MODE_PRELOADING;
    Ref<display::Sprite> _content;
    Ref<display::Sprite> _icon;
    Ref<display::Bitmap> _gradient;
    Ref<display::TextField> _label;
    Ref<display::TextField> _packageLabel;
    Ref<display::Image> _logo;
    std::array<Ref<display::Image>, 3> _stills;
};

}  // namespace game
