#pragma once

#include "platform/base/Delegate.h"
#include "platform/base/Geometry.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Property.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// Moves numbers over time, and calls back later.
///
///     tween::to(plank, 0.3).set(scene::Y, -3).ease(Ease::quartIn).then(plank, &Node::detach);
///     tween::delayedCall(2, {this, &Player::die});
///
/// A tween reads its start values when it starts, after any delay, and then takes the same
/// properties of the same target away from running tweens; one left with none ends without its
/// callback. Until it ends, it keeps its target and the owners of its callbacks alive.
namespace tween {

inline constexpr int FOREVER = -1;

/// Tweens and delayed calls that pause and resume together.
class Timeline final : public virtual Object {
public:
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool paused() const { return _paused; }

private:
    bool _paused = false;
};

class Tween final : public virtual Object {
public:
    /// Stops where it stands, without its callback.
    void kill();
    /// Goes to its end at once, and calls back.
    void complete();
    bool isActive() const { return !_ended; }

private:
    friend class Engine;
    template <class>
    friend class Builder;

    enum class Aim { Value, Offset, Angle };

    struct Track {
        void* object;
        Property<void> property;
        Aim aim;
        double goal;
        double from = 0;
        double to = 0;
    };

    struct Curve {
        std::vector<Vec3> points;
        Track x, y, z;
        std::optional<Track> heading;
    };

    void advance(double seconds);
    void start();
    void show(double progress);
    void showCurve(double share);
    void end();
    void finishBuilding();

    Ref<Object> _target;
    Ref<Timeline> _timeline;
    std::vector<Track> _tracks;
    std::unique_ptr<Curve> _curve;
    double _duration = 0;
    double _delay = 0;
    double _elapsed = 0;
    int _repeat = 0;
    Ease _ease = Ease::quadOut;
    bool _countsFrames = false;
    bool _yoyo = false;
    bool _overwrites = true;
    bool _started = false;
    bool _announced = false;
    bool _ended = false;
    Scheduled<void()> _onStart;
    Scheduled<void()> _onUpdate;
    Scheduled<void()> _onComplete;
};

namespace detail {
Ref<Tween> schedule();
}

/// Describes a tween within one statement. Keep it as a `Ref<Tween>` to stop it later.
/// With no duration and no delay the values are written as the statement ends, and the callbacks
/// follow on the next tick.
template <class T>
class Builder {
public:
    Builder(T& target, double seconds) : _target(target), _tween(detail::schedule()) {
        _tween->_target = &target;
        _tween->_duration = seconds;
    }
    Builder(const Builder&) = delete;
    ~Builder() { _tween->finishBuilding(); }

    template <class U>
    Builder& set(Property<U> property, double value) {
        return add(track(property, Tween::Aim::Value, value));
    }
    /// Moves by this much from wherever it stands at the start.
    template <class U>
    Builder& by(Property<U> property, double offset) {
        return add(track(property, Tween::Aim::Offset, offset));
    }
    /// Turns to an angle in degrees the shorter way.
    template <class U>
    Builder& turn(Property<U> property, double degrees) {
        return add(track(property, Tween::Aim::Angle, degrees));
    }
    /// Follows a smooth curve through two or more points, closed when the last is the first.
    template <class U>
    Builder& through(std::vector<Vec3> points, Property<U> x, Property<U> y, Property<U> z) {
        _tween->_curve.reset(new Tween::Curve{std::move(points), track(x), track(y), track(z)});
        return *this;
    }
    /// After `through`: writes the direction of motion, atan2(dz, dx) in degrees, on every step.
    template <class U>
    Builder& heading(Property<U> property) {
        _tween->_curve->heading = track(property);
        return *this;
    }

    Builder& ease(Ease ease) { return with(&Tween::_ease, ease); }
    Builder& delay(double seconds) { return with(&Tween::_delay, seconds); }
    /// Runs this many more times, or FOREVER.
    Builder& repeat(int count) { return with(&Tween::_repeat, count); }
    /// Every second run goes backwards.
    Builder& yoyo() { return with(&Tween::_yoyo, true); }
    /// Leaves running tweens their properties.
    Builder& keepOthers() { return with(&Tween::_overwrites, false); }

    // Each takes what makes a Callback: (object, &Class::function), (object, lambda) or a Callback.
    template <class... Parts>
    Builder& onStart(Parts&&... parts) {
        return with(&Tween::_onStart, Callback(std::forward<Parts>(parts)...));
    }
    template <class... Parts>
    Builder& onUpdate(Parts&&... parts) {
        return with(&Tween::_onUpdate, Callback(std::forward<Parts>(parts)...));
    }
    template <class... Parts>
    Builder& then(Parts&&... parts) {
        return with(&Tween::_onComplete, Callback(std::forward<Parts>(parts)...));
    }

    operator Ref<Tween>() const { return _tween; }

private:
    template <class U>
    Tween::Track track(Property<U> property, Tween::Aim aim = Tween::Aim::Value, double goal = 0) {
        U& object = _target;
        return {&object, {property.get, property.set}, aim, goal};
    }
    Builder& add(const Tween::Track& added) {
        _tween->_tracks.push_back(added);
        return *this;
    }
    template <class Field, class Value>
    Builder& with(Field Tween::* member, Value value) {
        _tween.get()->*member = std::move(value);
        return *this;
    }

    T& _target;
    Ref<Tween> _tween;
};

/// The ease is quadratic out unless told otherwise.
template <std::derived_from<Object> T>
Builder<T> to(T& target, double seconds) {
    return {target, seconds};
}

/// A call after 0 s comes on the next tick.
Ref<Tween> delayedCall(double seconds, Callback callback);
Ref<Tween> delayedCallInFrames(int frames, Callback callback);

/// Kills every tween of a target, paused or not. Null is fine.
void killTweensOf(const Object* target);
void killDelayedCallsTo(const Callback& callback);
/// Kills every delayed call whose callback belongs to an object.
void killDelayedCallsOf(const Object* owner);
bool isTweening(const Object* target);

/// Asked of a tween's target, or of a delayed call's owner.
using Picks = std::function<bool(const Object&)>;
/// Moves every tween and delayed call that runs now into one new timeline, but for those that
/// `spared` picks. Those that a paused timeline holds already stay where they are, so that a second
/// gather takes only what the first left running.
Ref<Timeline> gatherAll(const Picks& spared = {});
/// Takes the tweens and delayed calls that `picks` picks out of the timelines they were gathered
/// into, so that they run again.
void ungather(const Picks& picks);

/// Steps everything. The frame loop calls this.
void tick(double seconds);
/// Tweens and delayed calls that have not ended.
std::size_t activeCount();

}  // namespace tween
