/*
 * Feeds pointer input to tap, translate and swipe gestures on a 1024 by 768 screen and records
 * what they report. The fixture's tap gesture writes 't' or 'L' into a string, so a missing,
 * doubled or misjudged tap shows up in the text. Every test runs with mouse and touch.
 */
#include "ostrel/gesture/SwipeGesture.h"
#include "ostrel/gesture/TapGesture.h"
#include "support/ClassicScreen.h"

#include <gtest/gtest.h>

namespace ostrel {

namespace {

using Input = ClassicScreen::Input;

struct Gesture : testing::TestWithParam<Input> {
    ClassicScreen screen{GetParam(), 1024, 768};
    Ref<TapGesture> tap = make<TapGesture>();
    std::string heard;

    Gesture() {
        tap->onGesture.add([this] { heard += tap->isLongTap() ? 'L' : 't'; });
    }
};
INSTANTIATE_TEST_SUITE_P(By, Gesture, testing::Values(Input::Mouse, Input::Touch));

TEST_P(Gesture, ATapTravelsThirtyPixelsAtMost) {
    // Distance is the sum of both axes along the whole path: 20 + 10 = 30 still passes, 21 + 10 =
    // 31 does not, and going 20 out and 20 back makes 40.
    screen.drag({{100, 100}, {120, 110}});
    EXPECT_EQ(heard, "t");
    screen.drag({{100, 100}, {121, 110}});
    screen.drag({{100, 100}, {120, 100}, {100, 100}});
    EXPECT_EQ(heard, "t");
    screen.tap({5, 5});
    screen.runtime.wheel(1);
    EXPECT_EQ(heard, "tt");
}

TEST_P(Gesture, ALongTapComesOnceAndNotAfterBeingSwitchedOff) {
    tap->setLongTapEnabled(true);
    const auto hold = [this](double seconds, bool interrupted = false) {
        screen.press({9, 9});
        // Switching off drops the press in progress; switching on again must not revive it as a
        // tap or a long tap.
        if (interrupted) tap->setEnabled(false);
        tap->setEnabled(true);
        screen.runtime.advance(seconds);
        screen.release({9, 9});
    };
    hold(1, true);
    hold(0.65);
    hold(0.75);
    hold(0.1);
    // The interrupted hold is silent, 0.65 seconds is still a tap, 0.75 is a long one whose
    // release adds no 't', and 0.1 is a tap again.
    EXPECT_EQ(heard, "tLt");
}

TEST_P(Gesture, YieldsToAnOverlappingOneWhenAsked) {
    const auto drag = make<TranslateGesture>();
    // Accepts no gesture but itself, so the tap gives way while the translate gesture exists.
    tap->checkOverlappingGesturesCallback = [](auto* self, auto* other) { return self == other; };
    screen.tap({9, 9});
    EXPECT_EQ(heard, "");
    drag->dispose();
    screen.tap({9, 9});
    EXPECT_EQ(heard, "t");
}

TEST_P(Gesture, ADragReportsEachMoveOfItsOwnFinger) {
    const auto drag = make<TranslateGesture>();
    std::vector<double> moves;
    drag->onGesture.add([&] { moves.push_back(drag->translateX()); });
    screen.press({10, 10});
    screen.move({15, 10});
    // A second finger comes and goes in mid-drag without adding a move or ending the drag.
    for (const auto phase :
         {Screen2D::Phase::Began, Screen2D::Phase::Moved, Screen2D::Phase::Ended})
        screen.runtime.pointer(phase, {500, 500}, 9);
    screen.move({35, 10});
    screen.release({35, 10});
    // Each value is the step since the last position, 15 - 10 = 5 and 35 - 15 = 20; the release
    // repeats the last step.
    EXPECT_EQ(moves, (std::vector<double>{5, 20, 20}));
}

TEST_P(Gesture, ASwipeBeginsNearAnEdge) {
    struct Case {
        Point from, by, direction;
        Rect edges;
    };
    for (const auto& [from, by, direction, edges] : {
             // Near the top, 50 across and 25 down still counts as down, but 200 across and 50
             // down is too flat. A move of 19 is too short, and mid-screen nothing starts. Where
             // two edges meet, the vertical one wins. An edge of -1 switches that side off.
             Case{{500, 100}, {50, 25}, {0, 1}},
             Case{{500, 400}, {50, 25}, {0, 0}},
             Case{{500, 100}, {0, 19}, {0, 0}},
             Case{{500, 100}, {200, 50}, {0, 0}},
             Case{{100, 100}, {40, 40}, {0, 1}},
             Case{{500, 700}, {0, -40}, {0, -1}},
             Case{{900, 400}, {-40, 0}, {-1, 0}},
             Case{{100, 400}, {40, 0}, {1, 0}},
             Case{{100, 400}, {40, 0}, {0, 0}, {.x = -1}},
         }) {
        const auto swipe = make<SwipeGesture>(nullptr, edges);
        // Stays at {0, 0} when no swipe is reported, which is what the rejected cases expect.
        Point reported{0};
        swipe->onGesture.add([&] { reported = {swipe->dirX(), swipe->dirY()}; });
        screen.drag({from, from + by});
        EXPECT_EQ(reported, direction) << from.x << ' ' << from.y;
    }
}

}  // namespace

}  // namespace ostrel
