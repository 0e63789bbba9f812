/*
 * Steps every tween and delayed call from one engine list. Builders and the delayedCall functions
 * add entries; each tick advances them in order, which reads start values, writes properties and
 * calls back, and then sweeps out the ended ones. A delayed call is simply a tween with no target,
 * tracks or duration. Setters and callbacks may kill or add tweens at almost every step, so
 * killing only sets a flag, and the code looks at `_ended` again after calling out.
 */
#include "platform/tween/Tween.h"

#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"

#include <algorithm>

namespace tween {

/// Every tween and delayed call, in the order in which they were made. One that ends lets go of
/// its target only when it is swept out after a tick, so that nothing dies under its own `kill`.
class Engine {
public:
    ~Engine() {
        // Marking them all first makes the sweep take the whole list.
        for (const Ref<Tween>& tween : _tweens)
            tween->kill();
        sweep();
    }

    Ref<Tween> add() { return _tweens.emplace_back(make<Tween>()); }

    Ref<Tween> addCall(double delay, bool inFrames, Callback callback) {
        const Ref<Tween> call = add();
        call->_delay = delay;
        call->_countsFrames = inFrames;
        call->_onComplete = std::move(callback);
        return call;
    }

    void tick(double seconds) {
        // Tweens made during the tick wait for the next one.
        const std::size_t count = _tweens.size();
        // Kept outside the `try` so that a throw costs one tween only: if entry 2 throws, `next`
        // is already 3, entry 2 is killed and the loop goes on from 3. An index also survives the
        // list growing under a callback.
        std::size_t next = 0;
        while (next < count) {
            try {
                while (next < count)
                    _tweens[next++]->advance(seconds);
            } catch (const std::exception&) {
                _tweens[next - 1]->kill();
                runtime::guarded([] { throw; });
            }
        }
        sweep();
    }

    /// Takes a starting tween's properties away from the running tweens of its target.
    void overwrite(const Tween& starting) {
        const auto taken = [&](const Tween::Track& track) {
            // The setter's address identifies the property, so two tracks clash when they write
            // through the same setter to the same object.
            return std::ranges::any_of(starting._tracks, [&](const Tween::Track& own) {
                return own.object == track.object && own.property.set == track.property.set;
            });
        };
        for (const Ref<Tween>& other : _tweens) {
            // One that still waits out its delay keeps its tracks: it has read nothing yet, and
            // takes the properties over itself when it starts.
            if (other->_target != starting._target || other == &starting || !other->_started)
                continue;
            // A tween of X and Y that loses X goes on with Y. The count spares tweens that had no
            // tracks to begin with, such as those that only follow a curve.
            if (std::erase_if(other->_tracks, taken) > 0 && other->_tracks.empty()) other->kill();
        }
    }

    void killOf(const Object* target) {
        // Delayed calls have a null target, so without the null test a null argument would kill
        // them all.
        killIf([&](const Tween& tween) { return target && tween._target == target; });
    }
    void killCallsTo(const Callback& callback) {
        killIf([&](const Tween& call) { return !call._target && callback == call._onComplete; });
    }
    void killCallsOf(const Object* owner) {
        killIf([&](const Tween& call) {
            return owner && !call._target && call._onComplete.owner() == owner;
        });
    }

    bool isTweening(const Object* target) const {
        return target && std::ranges::any_of(_tweens, [&](const Ref<Tween>& tween) {
                   return tween->isActive() && tween->_target == target;
               });
    }

    Ref<Timeline> gather(const Picks& spared) {
        // The new timeline is not paused yet; the entries stop only once the caller pauses it.
        const auto timeline = make<Timeline>();
        for (const Ref<Tween>& tween : _tweens) {
            const bool held = tween->_timeline && tween->_timeline->paused();
            if (!held && !picks(*tween, spared)) tween->_timeline = timeline;
        }
        return timeline;
    }
    void ungather(const Picks& which) {
        for (const Ref<Tween>& tween : _tweens) {
            if (picks(*tween, which)) tween->_timeline.reset();
        }
    }

    std::size_t activeCount() const { return std::ranges::count_if(_tweens, &Tween::isActive); }

private:
    static bool picks(const Tween& tween, const Picks& which) {
        // An empty function picks nothing: `gather` then spares none, and `ungather` releases
        // none.
        if (!which) return false;
        const Object* subject = tween._target ? tween._target.get() : tween._onComplete.owner();
        return subject && which(*subject);
    }

    template <class Test>
    void killIf(Test test) {
        for (const Ref<Tween>& tween : _tweens) {
            if (test(*tween)) tween->kill();
        }
    }

    void sweep() {
        std::erase_if(_tweens, [&](const Ref<Tween>& tween) {
            // The extra reference keeps the tween whole until the erase is done, so no destructor
            // runs while the list is being rearranged.
            if (tween->_ended) _swept.push_back(tween);
            return tween->_ended;
        });
        // Letting go runs destructors, which may come back here.
        for (const Ref<Tween>& tween : _swept) {
            // Done even if someone still holds the tween: an object that keeps a reference to its
            // own tween would otherwise keep itself alive through it.
            tween->_onStart = tween->_onUpdate = tween->_onComplete = {};
            tween->_target.reset();
        }
        _swept.clear();
    }

    std::vector<Ref<Tween>> _tweens;
    std::vector<Ref<Tween>> _swept;
};

namespace {

runtime::PerRun<Engine> engine;

// Sums of frame times fall a hair short of round numbers.
constexpr double TOLERANCE = 1e-7;

}  // namespace

void Tween::kill() {
    _ended = true;
}

void Tween::complete() {
    if (_ended) return;
    // Cuts short a delay too, so the start values may not have been read yet. `_onStart` is not
    // called on this path.
    if (!_started) start();
    end();
}

void Tween::finishBuilding() {
    if (_duration > 0 || _delay > 0) return;
    start();
    show(1);
    // The next tick still runs `end` for the callbacks; with the tracks gone it cannot write over
    // values set in the meantime.
    _tracks.clear();
}

void Tween::advance(double seconds) {
    if (_ended || (_timeline && _timeline->paused())) return;
    _elapsed += _countsFrames ? 1 : seconds;
    // Ten ticks of 0.1 add up to 0.9999999999999999; the tolerance lets a delay of 1 still end on
    // the tenth.
    const double time = _elapsed - _delay + TOLERANCE;
    if (time < 0) return;

    // Separate from `_started`, which finishBuilding may have set before any callback was due.
    if (!_announced) {
        _announced = true;
        if (!_started) start();
        _onStart();
        if (_ended) return;
    }

    // A repeat of 2 makes three runs. Zero durations leave here, before the divisions below.
    if (_duration <= 0 || (_repeat != FOREVER && time >= (_repeat + 1) * _duration)) return end();

    const int run = _repeat == 0 ? 0 : toInt(time / _duration);
    // With a duration of 0.5 and 0.7 s gone, this is run 1 at 0.4, or 0.6 under yoyo. Taking the
    // tolerance off again can give a hair below 0, which `apply` clamps.
    const double progress = std::min((time - TOLERANCE - run * _duration) / _duration, 1.0);
    show(_yoyo && run % 2 == 1 ? 1 - progress : progress);
    if (!_ended) _onUpdate();
}

void Tween::start() {
    _started = true;
    if (_overwrites && !_tracks.empty()) engine->overwrite(*this);
    for (Track& track : _tracks) {
        track.from = track.property.get(track.object);
        track.to = track.aim == Aim::Offset ? track.from + track.goal : track.goal;
        // Counting back from the goal ends the turn on the very number that was asked for.
        if (track.aim == Aim::Angle)
            track.from = track.to - std::remainder(track.to - track.from, 360);
    }
}

void Tween::end() {
    // An odd repeat count under yoyo finishes on a backward run, at the start values.
    show(_yoyo && _repeat % 2 == 1 ? 0 : 1);
    if (!_ended) _onUpdate();
    // Marked as ended before the call, so a callback that completes or kills this same tween does
    // nothing more.
    if (!std::exchange(_ended, true)) _onComplete();
}

void Tween::show(double progress) {
    const double share = apply(_ease, progress);
    // By index: a setter may start a tween that takes tracks away.
    for (std::size_t i = 0; i < _tracks.size() && !_ended; ++i) {
        const Track& track = _tracks[i];
        // At a share of 1 the goal itself is written, as the sum could miss it by a rounding
        // error.
        track.property.set(track.object,
                           share == 1 ? track.to : track.from + (track.to - track.from) * share);
    }
    if (_curve && !_ended) showCurve(share);
}

// A Catmull-Rom spline, with the same time for each span.
void Tween::showCurve(double share) {
    const std::vector<Vec3>& points = _curve->points;
    const int spans = static_cast<int>(points.size()) - 1;
    if (spans < 1) return;
    const bool closed = points.front() == points.back();
    const auto point = [&](int i) {
        // A closed curve wraps past its doubled point: with A B C A, point(-1) is C and point(4)
        // is B. An open one repeats its end points.
        return points[closed ? (i + spans) % spans : std::clamp(i, 0, spans)];
    };

    // An elastic ease can pass 1: a share of 1.1 over 4 spans stays in span 3 with t = 1.4, which
    // extends the last span.
    const int span = std::clamp(toInt(share * spans), 0, spans - 1);
    const double t = share * spans - span;
    const Vec3 from = point(span);
    const Vec3 way = point(span + 1) - from;
    const Vec3 leaving = (point(span + 1) - point(span - 1)) / 2.0;
    const Vec3 arriving = (point(span + 2) - from) / 2.0;
    const Vec3 quadratic = 3.0 * way - 2.0 * leaving - arriving;
    const Vec3 cubic = leaving + arriving - 2.0 * way;

    const Vec3 position = from + t * (leaving + t * (quadratic + t * cubic));
    // The derivative of the position by t. Its length is never scaled to real speed, since only
    // its direction is used.
    const Vec3 motion = leaving + t * (2.0 * quadratic + 3.0 * t * cubic);
    const auto write = [](const Track& track, double value) {
        track.property.set(track.object, value);
    };
    write(_curve->x, position.x);
    write(_curve->y, position.y);
    write(_curve->z, position.z);
    if (_curve->heading) write(*_curve->heading, toDegrees(std::atan2(motion.z, motion.x)));
}

Ref<Tween> detail::schedule() {
    return engine->add();
}

Ref<Tween> delayedCall(double seconds, Callback callback) {
    return engine->addCall(seconds, false, std::move(callback));
}

Ref<Tween> delayedCallInFrames(int frames, Callback callback) {
    // The delay counts unpaused ticks: 3 fires on the third, and both 0 and 1 on the next.
    return engine->addCall(frames, true, std::move(callback));
}

void killTweensOf(const Object* target) {
    engine->killOf(target);
}

void killDelayedCallsTo(const Callback& callback) {
    engine->killCallsTo(callback);
}

void killDelayedCallsOf(const Object* owner) {
    engine->killCallsOf(owner);
}

bool isTweening(const Object* target) {
    // Also true while the tween is paused or waits out its delay.
    return engine->isTweening(target);
}

Ref<Timeline> gatherAll(const Picks& spared) {
    return engine->gather(spared);
}

void ungather(const Picks& picks) {
    engine->ungather(picks);
}

void tick(double seconds) {
    engine->tick(seconds);
}

std::size_t activeCount() {
    return engine->activeCount();
}

}  // namespace tween
