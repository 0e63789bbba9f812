/*
 * Drives a CountdownTimer with the runtime's simulated clock and notes, in seconds, when its
 * completion signal fires, so that the tests can compare exact times.
 */
#include "framework/utils/CountdownTimer.h"

#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

struct Countdown : testing::Test {
    Countdown() {
        runtime::stage().setFrameRate(50);  // frames of whole milliseconds
        timer->onComplete.add([this] { ends.push_back(runtime::now() / 1000.0); });
    }

    runtime::Runtime runtime{runtime::Options::forTests()};
    Ref<CountdownTimer> timer = make<CountdownTimer>();
    std::vector<double> ends;
};

// The end comes with one second left: 60 is over at 59.0, and setTime(1) completes at once,
// without a frame.
TEST_F(Countdown, CompletesOnceWithASecondLeft) {
    timer->setTime(60);
    EXPECT_EQ(timer->timeString(), "1:00");
    runtime.advance(70);
    EXPECT_EQ(ends, std::vector{59.0});
    EXPECT_FALSE(timer->isActive());

    timer->setTime(1);
    EXPECT_EQ(ends.size(), 2);
}

TEST_F(Countdown, TheModifierDrainsItExceptDuringAPause) {
    timer->setTime(20);
    // A modifier of -500 makes a counted second last 500 ms. Two seconds take 20 to 16, the pause
    // adds ten, and 15 more steps reach 1 after 7.5, at 19.5.
    timer->setTimeMod(-500);
    runtime.advance(2);
    timer->pause();
    runtime.advance(5);
    timer->pause();
    runtime.advance(5);
    EXPECT_EQ(timer->restTime(), 16);
    timer->resume();
    runtime.advance(20);
    EXPECT_EQ(ends, std::vector{19.5});
}

TEST_F(Countdown, RestartsFromItsOwnEndButNotFromResume) {
    timer->onComplete.once([this] { timer->setTime(3); });
    timer->setTime(3);
    runtime.advance(5);
    EXPECT_EQ(ends, (std::vector{2.0, 4.0}));

    timer->setTime(3);
    timer->pause();
    timer->stop();
    timer->resume();
    runtime.advance(5);
    EXPECT_EQ(ends.size(), 2);
}

}  // namespace
}  // namespace framework
