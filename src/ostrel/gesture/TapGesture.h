#pragma once

#include "ostrel/gesture/TranslateGesture.h"

namespace runtime {
class Timer;
}

namespace ostrel {

/// A press that travels 30 pixels at most. It is reported at its release or, as a long tap, once
/// it has been held for long enough.
class TapGesture : public TranslateGesture {
public:
    using TranslateGesture::TranslateGesture;

    bool longTapEnabled() const { return _longTapEnabled; }
    void setLongTapEnabled(bool enabled) { _longTapEnabled = enabled; }
    int longTapDuration() const { return _longTapDuration; }
    void setLongTapDuration(int milliseconds) { _longTapDuration = milliseconds; }
    /// From the moment that the press has lasted so long until its release.
    bool isLongTap() const { return _isLongTap; }

protected:
    void removeEventListeners() override;
    void check() override;
    void onPress() override;
    void onMove(Point position) override { follow(position); }
    void onRelease(Point position) override;
    void onMouseWheel(int) override {}

private:
    static constexpr int TRANSLATE_TOLERANCE = 30;

    void onHeldLong();
    void endLongTap();

    Ref<runtime::Timer> _timeout;
    int _longTapDuration = 700;
    bool _longTapEnabled = false;
    bool _isLongTap = false;
    bool _triggered = false;
};

}  // namespace ostrel
