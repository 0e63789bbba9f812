/*
 * Counts how far a track has run and blends its sample with an older pose during a fade.
 */
#include "platform/scene/Playback.h"

#include <algorithm>

namespace scene {

void Playback::start(double first, double last, PlayMode mode) {
    _started = true;
    _mode = mode;
    _first = first;
    _length = last - first;
    _elapsed = 0;
}

void Playback::resume(double lastFrame, PlayMode mode) {
    if (!_started) start(0, lastFrame, mode);
    // Leaving PingPong on the way back needs the place shown, not the count: at length 10, an
    // elapsed 14 shows 6 and becomes 6.
    if (mode != _mode) _elapsed = frame() - _first;
    _mode = mode;
}

void Playback::fadeFrom(const Pose& pose, double updates) {
    _fadeStart = pose;
    _fadeLength = _fadeLeft = updates;
}

bool Playback::advance(double frames) {
    const double before = _elapsed;
    const double period = _mode == PlayMode::PingPong ? 2 * _length : _length;
    _elapsed += frames;
    if (_mode == PlayMode::Once || period == 0) {
        _elapsed = std::clamp(_elapsed, 0.0, _length);
    } else if (_elapsed >= period || _elapsed < 0) {
        // Wraps both ways: at length 10, 12 becomes 2 and -2 becomes 8.
        _elapsed -= std::floor(_elapsed / period) * period;
    }
    // Read before the step, so that the update which ends a fade still reports a change.
    const bool fading = _fadeLeft > 0;
    if (fading) _fadeLeft -= 1;
    return fading || _elapsed != before;
}

double Playback::frame() const {
    return _first + (_elapsed > _length ? 2 * _length - _elapsed : _elapsed);
}

void Playback::apply(Pose& pose) const {
    _track->sample(frame(), pose);
    if (!(_fadeLeft > 0)) return;

    const double old = _fadeLeft / _fadeLength;
    // Blending only what the track drives leaves the other parts of the pose free to be set
    // meanwhile.
    if (!_track->position.values.empty()) {
        pose.position = glm::mix(pose.position, _fadeStart.position, old);
    }
    if (!_track->rotation.values.empty()) {
        pose.rotation = glm::normalize(glm::slerp(pose.rotation, _fadeStart.rotation, old));
    }
    if (!_track->scale.values.empty()) pose.scale = glm::mix(pose.scale, _fadeStart.scale, old);
}

}  // namespace scene
