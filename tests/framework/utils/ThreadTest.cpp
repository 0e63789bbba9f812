/*
 * Feeds a Thread with frames of chosen length and reads back, from the runners on its list, the
 * time factors it handed out.
 */
#include "framework/utils/Thread.h"

#include "platform/runtime/Runtime.h"

#include <gmock/gmock.h>

namespace framework {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

struct Runner final : IRunnable {
    void run(double dt) override {
        deltas.push_back(dt);
        action();
    }

    std::vector<double> deltas;
    // The first two tests leave this unset, so run() calls an empty Callback there.
    Callback action;
};

struct RunList : testing::Test {
    runtime::Runtime runtime{runtime::Options::forTests()};
    Ref<Thread> thread = make<Thread>(50);
    Ref<Runner> first = make<Runner>();
    Ref<Runner> second = make<Runner>();
};

TEST_F(RunList, HandsOutTheCappedMeanOfTheFivePreviousFrames) {
    thread->addToRunList(first);
    // At 50 fps a frame of 20 ms counts as 1. One 40 among four 20s gives 24 / 20 = 1.2. The frame
    // of 10000 shows one step later, is capped at 3, and stays for the five steps it spends in the
    // window.
    for (const double frame : {40, 40, 40, 40, 40, 10000, 20, 20, 20, 20, 20, 20})
        runtime.step(frame);
    EXPECT_THAT(first->deltas,
                Pointwise(DoubleNear(1e-9),
                          std::vector<double>{1, 1.2, 1.4, 1.6, 1.8, 2, 3, 3, 3, 3, 3, 1}));
}

TEST_F(RunList, KeepsItsMembersOnceEachAcrossAPause) {
    thread->addToRunList(first);
    thread->addToRunList(first);
    thread->pause();
    runtime.step();
    thread->start();
    thread->start();
    runtime.step();
    EXPECT_EQ(first->deltas.size(), 1);
}

TEST_F(RunList, AMemberMayLeaveAndBringAnotherDuringThePass) {
    const auto late = make<Runner>();
    first->action = [&, leaving = first.get()] {
        thread->removeFromRunList(leaving);
        thread->addToRunList(late);
    };
    // The run list now has the reference that the test gave up, so the action goes on after its
    // own runner was removed.
    thread->addToRunList(std::exchange(first, nullptr));
    thread->addToRunList(second);

    runtime.step();
    // Removal moves the second runner into the place already passed, so it misses this step, while
    // the late one is still reached.
    EXPECT_EQ(second->deltas.size(), 0);
    EXPECT_EQ(late->deltas.size(), 1);
    runtime.step();
    EXPECT_EQ(second->deltas.size(), 1);
}

}  // namespace
}  // namespace framework
