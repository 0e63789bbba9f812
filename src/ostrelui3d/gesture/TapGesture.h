#pragma once

#include "ostrelui3d/gesture/TranslateGesture.h"
#include "platform/runtime/Timer.h"

namespace ostrelui3d {

/// A touch that travels no more than half a unit, on a target that can still be touched.
class TapGesture : public TranslateGesture {
public:
    explicit TapGesture(display::DisplayObject* target = nullptr);

    void dispose() override;

    /// When on, holding still is recognised in place of the release.
    bool longTapEnabled() const { return _longTapEnabled; }
    void setLongTapEnabled(bool enabled) { _longTapEnabled = enabled; }
    int longTapDuration() const { return _longTapDuration; }
    void setLongTapDuration(int milliseconds) { _longTapDuration = milliseconds; }
    bool isLongTap() const { return _isLongTap; }

protected:
    void check() override;
    void touchBegan() override;
    void touchMoved(Point global) override;
    void touchEnded() override;

private:
    void onHeld();
    void cancelTimer();

    int _tolerance;
    bool _longTapEnabled = false;
    int _longTapDuration = 700;
    bool _isLongTap = false;
    bool _longTapFired = false;
    Weak<runtime::Timer> _timer;
};

}  // namespace ostrelui3d
