/*
 * Plays a Game at random, one gesture after another, until the clock has passed the end. act()
 * throws the die, and the gestures take their places from anywhere() or onSomeControl(). The
 * choices draw on _chance, so the order of the draws is part of a run: an added or moved draw
 * changes what follows.
 */
#include "playtest/Monkey.h"

#include "platform/base/Numbers.h"
#include "playtest/Screen.h"

namespace playtest {

namespace {

using Phase = runtime::PointerEvent::Phase;

constexpr int FIRST_FINGER = 1;
constexpr int SECOND_FINGER = 2;
constexpr double SAME_PLACE_PIXELS = 10;

}  // namespace

void Monkey::play(double seconds) {
    const double end = runtime::preciseNow() + seconds * 1000;
    while (runtime::preciseNow() < end)
        act();
}

double Monkey::between(double least, double most) {
    // With 64-bit draws the shift leaves 53 bits, as many as a double holds exactly, and the
    // scaling brings them below 1.
    return least + (most - least) * std::ldexp(static_cast<double>(_chance() >> 11), -53);
}

Point Monkey::anywhere() {
    const double x = between(0, runtime::stage().width());
    return {x, between(0, runtime::stage().height())};
}

Point Monkey::onSomeControl() {
    auto controls = screen::controls();
    // Or a level would be paused for most of the time.
    if (_game.shows("powerup_pause") && between(0, 1) < 0.95) {
        // The controls are bare points, so the buttons to leave out are found by name and matched
        // by their centres.
        for (const char* name : {"powerup_pause", "impressum_button"}) {
            for (const screen::Sighting& button : screen::find(name)) {
                std::erase_if(controls, [&](Point centre) {
                    return glm::distance(centre, button.centre) < SAME_PLACE_PIXELS;
                });
            }
        }
    }
    return controls.empty() ? anywhere() : controls[_chance() % controls.size()];
}

void Monkey::act() {
    // The bounds add up, so the chances are 25, 12, 10, 23, 10, 3, 3 and 14 in a hundred.
    const double die = between(0, 100);
    if (die < 25) return _game.tap(onSomeControl());
    if (die < 37) return _game.tap(anywhere());
    if (die < 47) return doubleTap();
    if (die < 70) return wander(false);
    if (die < 80) return wander(true);
    if (die < 83) return loseFocus();
    if (die < 86)
        return _game.runtime().type(std::string(1, static_cast<char>(toInt(between(32, 127)))));
    _game.wait(between(0, 1));
}

void Monkey::wander(bool withSecondFinger) {
    runtime::Runtime& runtime = _game.runtime();
    Point finger = anywhere();
    runtime.pointer(Phase::Began, finger, FIRST_FINGER);
    for (int leg = toInt(between(1, 5)); leg > 0; --leg) {
        // Goes 5 to 50 % of the way to a random point. The first finger stays down over all legs,
        // while the second comes and goes within each.
        finger += (anywhere() - finger) * between(0.05, 0.5);
        runtime.pointer(Phase::Moved, finger, FIRST_FINGER);
        const Point other = onSomeControl();
        if (withSecondFinger) runtime.pointer(Phase::Began, other, SECOND_FINGER);
        _game.wait(between(0.02, 0.6));
        if (withSecondFinger) runtime.pointer(Phase::Ended, other, SECOND_FINGER);
    }
    runtime.pointer(Phase::Ended, finger, FIRST_FINGER);
    _game.step();
}

// Two fingers on controls, let go within one frame.
void Monkey::doubleTap() {
    const Point first = onSomeControl();
    const Point second = between(0, 1) < 0.5 ? first : onSomeControl();
    runtime::Runtime& runtime = _game.runtime();
    runtime.pointer(Phase::Began, first, FIRST_FINGER);
    runtime.pointer(Phase::Began, second, SECOND_FINGER);
    _game.step();
    runtime.pointer(Phase::Ended, first, FIRST_FINGER);
    runtime.pointer(Phase::Ended, second, SECOND_FINGER);
    _game.tap(first);
}

void Monkey::loseFocus() {
    // In about half of the cases the focus goes while a finger is down.
    if (between(0, 1) < 0.5) _game.runtime().pointer(Phase::Began, onSomeControl(), FIRST_FINGER);
    _game.runtime().setActive(false);
    _game.wait(between(0, 3));
    _game.runtime().setActive(true);
    _game.step();
}

}  // namespace playtest
