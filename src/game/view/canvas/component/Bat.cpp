/*
 * Flies a bat round a closed path of random points and beats its wings by changing its x scale.
 * `init` builds the path and starts one endless tween along it. That tween writes the heading, and
 * `setHeading` uses those calls as a clock for switching between gliding and flapping, so the
 * wings rest when the tween is killed.
 */
#include "game/view/canvas/component/Bat.h"

#include "framework/utils/Rnd.h"
#include "platform/runtime/System.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

using framework::Rnd;

constexpr double CEILING = 3.68;
constexpr int WING_BEAT_MS = 50;

std::vector<Vec3> pointsAround(const Rect& area) {
    const int count = Rnd::integer(6, 8);
    // Whole degrees: 7 points stand 51 apart, which leaves 54 for the gap that closes the loop.
    const int degreesApart = 360 / count;
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        const double angle = toRadians(degreesApart * i);
        // Measured from the centre, so 0.5 touches the area's edge and 1.5 goes a full width
        // beyond it.
        const double radiusX = area.width * Rnd::real(0.5, 1.5);
        const double radiusZ = area.height * Rnd::real(0.5, 1.5);
        points.emplace_back(area.x + area.width / 2 + std::cos(angle) * radiusX,
                            CEILING + Rnd::real(-1.5, 0),
                            area.y + area.height / 2 + std::sin(angle) * radiusZ);
    }
    return points;
}

// Takes the root of the summed squares, not the summed lengths: legs of 3 and 4 count as 5, which
// gives 4 to 5 seconds.
double lapSeconds(std::span<const Vec3> points) {
    double squares = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 leg = points[i] - points[i - 1];
        squares += glm::dot(leg, leg);
    }
    return std::sqrt(squares) * Rnd::real(0.8, 1);
}

}  // namespace

void Bat::init(double x, double z, double ex, double ez) {
    _size = Rnd::real(0.3, 0.4);
    changeState(STATE_FLY);

    std::vector<Vec3> path = pointsAround({x, z, ex - x, ez - z});
    const double seconds = lapSeconds(path);
    // Ends the path where it starts, so that a repeat does not jump. Reversing it afterwards keeps
    // both ends equal.
    path.push_back(path.front());
    if (Rnd::boolean()) std::ranges::reverse(path);

    // Has to read the path before the tween moves it away.
    setPosition(path.front());
    tween::to(*this, seconds)
        .through(std::move(path), scene::X, scene::Y, scene::Z)
        .heading(tween::property<&Bat::heading, &Bat::setHeading>)
        .ease(Ease::linear)
        .repeat(tween::FOREVER);
}

void Bat::dispose() {
    const Ref<Bat> self = this;
    tween::killTweensOf(this);
    Node::dispose();
}

void Bat::setHeading(double degrees) {
    _heading = degrees;
    setRotation(0, 90 - degrees, 0);
    if (runtime::now() > _endTime) {
        changeState(_state == STATE_FLY ? STATE_FLAP : STATE_FLY);
    } else if (_state == STATE_FLAP && runtime::now() > _flapTime) {
        beatWings();
    }
}

void Bat::changeState(State state) {
    _state = state;
    _endTime =
        runtime::now() + (state == STATE_FLY ? Rnd::integer(3000, 5000) : Rnd::integer(1000, 2000));
    _flapTime = runtime::now() + WING_BEAT_MS;
    // The first beat therefore opens to full width, and the second is the first to fold.
    _folded = true;
    setScaleX(_size);
}

void Bat::beatWings() {
    _folded = !_folded;
    _flapTime = runtime::now() + WING_BEAT_MS;
    // The batch takes the x scale for the whole instance.
    setScaleX(_folded ? _size - 0.1 : _size);
}

}  // namespace game
