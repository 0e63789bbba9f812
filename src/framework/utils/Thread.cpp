/*
 * Steps the run list on the stage's enter-frame event with a `dt` smoothed over the last frames.
 * `start` and `pause` add and remove the listener, and the list survives a pause.
 */
#include "framework/utils/Thread.h"

#include "platform/runtime/Stage.h"
#include "platform/runtime/System.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace framework {
namespace {

constexpr double MAX_DELTA = 3;

}  // namespace

Thread::Thread(double fps, bool autoStart)
    : _frameLength(1000 / fps), _currentTime(runtime::preciseNow()) {
    // The ratios begin as zeros, which would make the first `dt` 0.
    clearFPSStack();
    if (autoStart) start();
}

void Thread::addToRunList(IRunnable* object) {
    if (std::ranges::find(_runList, object, &Ref<IRunnable>::get) == _runList.end()) {
        _runList.emplace_back(object);
    }
}

void Thread::removeFromRunList(IRunnable* object) {
    const auto found = std::ranges::find(_runList, object, &Ref<IRunnable>::get);
    if (found != _runList.end()) _runList.erase(found);
}

void Thread::clearRunList() {
    _runList.clear();
}

void Thread::start() {
    runtime::stage().onEnterFrame.add({this, &Thread::runFrame});
}

void Thread::pause() {
    runtime::stage().onEnterFrame.remove({this, &Thread::runFrame});
}

void Thread::dispose() {
    pause();
    clearRunList();
}

void Thread::clearFPSStack() {
    _ratios.fill(1);
}

void Thread::runFrame() {
    const double lastTime = std::exchange(_currentTime, runtime::preciseNow());
    const double mean = std::accumulate(_ratios.begin(), _ratios.end(), 0.0) / HISTORY_LENGTH;
    // The mean is taken before this frame's ratio goes in, so a frame of double length among
    // normal ones makes the following `dt` (2 + 4) / 5 = 1.2.
    _currentDelta = std::min(mean, MAX_DELTA);
    std::shift_right(_ratios.begin(), _ratios.end(), 1);
    _ratios.front() = (_currentTime - lastTime) / _frameLength;

    // By index, because members join and leave during the pass.
    for (std::size_t i = 0; i < _runList.size(); ++i) {
        // Keeps the member alive through its step, even if it removes itself from the list.
        const Ref<IRunnable> running = _runList[i];
        running->run(_currentDelta);
    }
}

}  // namespace framework
