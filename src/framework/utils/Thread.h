#pragma once

#include "framework/utils/IRunnable.h"

#include <array>
#include <vector>

namespace framework {

/// The run list: steps its members once a frame, in the order they joined, and keeps them alive
/// until they leave. A thread in name only; it runs on the stage's enter-frame event.
class Thread final : public virtual Object {
public:
    explicit Thread(double fps = 24, bool autoStart = true);

    /// Nothing is listed twice. One that joins during a pass runs in that pass; when one that has
    /// already run leaves during a pass, the next in line misses that frame.
    void addToRunList(IRunnable* object);
    void removeFromRunList(IRunnable* object);
    void clearRunList();
    std::size_t runListSize() const { return _runList.size(); }

    void start();
    void pause();
    void dispose();

    /// Forgets slow frames, so that the next `dt` is 1.
    void clearFPSStack();

    double fps() const { return 1000 / _frameLength; }
    void setFps(double fps) { _frameLength = 1000 / fps; }

    /// The runtime's clock in milliseconds at the start of this frame.
    double currentTime() const { return _currentTime; }
    /// This frame's `dt`.
    double currentDelta() const { return _currentDelta; }
    double delta() const { return _currentDelta; }

private:
    static constexpr int HISTORY_LENGTH = 5;

    void runFrame();

    std::vector<Ref<IRunnable>> _runList;
    std::array<double, HISTORY_LENGTH> _ratios{};  // of the last frames' lengths to the nominal one
    double _frameLength;
    double _currentTime;
    double _currentDelta = 1;
};

}  // namespace framework
