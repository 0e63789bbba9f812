#pragma once

#include "platform/scene/Track.h"

namespace scene {

/// Where one node is in its track. Advancing only counts; the pose is sampled when it is wanted.
class Playback {
public:
    explicit Playback(Ref<const Track> track) : _track(std::move(track)) {}

    const Track& track() const { return *_track; }

    void start(double first, double last, PlayMode mode);
    /// Goes on from where it is. One that was never started plays up to `lastFrame`.
    void resume(double lastFrame, PlayMode mode);
    void fadeFrom(const Pose& pose, double updates);
    /// One update. False when the pose stays as it was.
    bool advance(double frames);

    double frame() const;
    void apply(Pose& pose) const;

private:
    Ref<const Track> _track;
    bool _started = false;
    PlayMode _mode = PlayMode::Loop;
    double _first = 0;
    double _length = 0;
    double _elapsed = 0;  // up to the length, or twice that when going back and forth
    double _fadeLength = 0;
    double _fadeLeft = 0;
    Pose _fadeStart;
};

}  // namespace scene
