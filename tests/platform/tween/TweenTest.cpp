/*
 * Drives tweens by hand with tween::tick(), in seconds, and checks where the target's fields stand
 * afterwards. A tween starts with to(), and chained calls say which fields move and how. The later
 * tests collect running tweens with gatherAll(), whose result pauses and resumes them as one, and
 * the last test lets a runtime do the ticking.
 */
#include "platform/tween/Tween.h"

#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

namespace {

struct Thing final : virtual Object {
    // One counter serves both callbacks: units count this one, hundreds count other().
    void count() { ++calls; }
    void other() { calls += 100; }
    double x = 0, y = 0, z = 0, heading = 0;
    int calls = 0;
};

constexpr auto X = tween::field<&Thing::x>;
constexpr auto Y = tween::field<&Thing::y>;

class Tweens : public testing::Test {
protected:
    Ref<Thing> thing = make<Thing>();
};

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndEaseOut) {
    tween::to(*thing, 1).set(X, 20).by(Y, 4).delay(1).then(thing, &Thing::count);
    // Set before the delay ends, so 10 is the start. Halfway through, the default ease has covered
    // 0.75 of the way: 10 + 10 * 0.75 = 17.5.
    thing->x = thing->y = 10;
    tween::tick(1.5);
    EXPECT_DOUBLE_EQ(thing->x, 17.5);
    tween::tick(0.5);
    EXPECT_EQ(thing->x, 20);
    EXPECT_EQ(thing->y, 14);
    EXPECT_EQ(thing->calls, 1);
    EXPECT_EQ(tween::activeCount(), 0);
}

TEST(Eases, AreContinuousFromZeroToOne) {
    // An ease declared after bounceOut would not be reached.
    for (int ease = 0; ease <= static_cast<int>(Ease::bounceOut); ++ease) {
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(tween::apply(Ease{ease}, step / 1000.0),
                        tween::apply(Ease{ease}, (step + 1) / 1000.0), 0.02)
                << "ease " << ease << " at " << step;
        }
    }
}

TEST_F(Tweens, YoyoAndTurnTheShorterWay) {
    thing->y = 350;
    // At 1.25 seconds x is a quarter into its way back, 8 - 2 = 6. Meanwhile y goes up from 350
    // through 360, which reads as 0 halfway.
    tween::to(*thing, 1).set(X, 8).ease(Ease::linear).repeat(1).yoyo();
    tween::to(*thing, 2.5).turn(Y, 10).ease(Ease::linear);
    tween::tick(1.25);
    EXPECT_DOUBLE_EQ(thing->x, 6);
    EXPECT_NEAR(thing->y, 0, 1e-9);
    tween::tick(5);
    EXPECT_EQ(thing->x, 0);
    EXPECT_EQ(thing->y, 10);
}

TEST_F(Tweens, TakeOnlyTheSamePropertiesFromRunningTweens) {
    tween::to(*thing, 2).set(X, 1).set(Y, 1).then(thing, &Thing::count);
    tween::to(*thing, 2).set(tween::field<&Thing::z>, 1).then(thing, &Thing::other);
    tween::tick(0.5);
    // Without a duration it acts at once, before any tick. The first tween loses x but finishes y
    // and calls count(). The second loses its only field and never calls other(), so calls is 1
    // and not 101.
    tween::to(*thing, 0).set(X, 5).set(tween::field<&Thing::z>, 5);
    EXPECT_EQ(thing->x, 5);
    tween::tick(2);
    EXPECT_EQ(thing->x, 5);
    EXPECT_EQ(thing->y, 1);
    EXPECT_EQ(thing->calls, 1);
}

TEST_F(Tweens, FollowACurveWithItsHeading) {
    tween::to(*thing, 4)
        .through({{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}, {1, 0, 0}}, X, Y,
                 tween::field<&Thing::z>)
        .heading(tween::field<&Thing::heading>)
        .ease(Ease::linear)
        .repeat(tween::FOREVER);
    // One round of 4 seconds and 3 of the next: three quarters along, at the point (0, 0, -1). The
    // path runs along +x there, which is heading 0.
    tween::tick(7);
    EXPECT_NEAR(thing->z, -1, 1e-6);
    EXPECT_NEAR(thing->heading, 0, 1e-3);
}

TEST_F(Tweens, AreCancelledByCallbackOrTargetAndPauseTogether) {
    tween::delayedCall(1, {thing, &Thing::other});
    tween::delayedCallInFrames(2, {thing, &Thing::count});
    tween::to(*thing, 1).set(X, 1);
    const auto paused = tween::gatherAll();
    paused->pause();
    // Made after the gather, so it runs while the others are held.
    tween::delayedCall(0, {thing, &Thing::count});
    tween::tick(9);
    EXPECT_EQ(thing->calls, 1);

    // Both kills reach into the paused group. The delayed count() survives them and waits for 2
    // ticks of whatever length: tick(9) is the first, tick(0) the second.
    tween::killDelayedCallsTo({thing, &Thing::other});
    tween::killTweensOf(thing);
    paused->resume();
    tween::tick(9);
    EXPECT_EQ(thing->calls, 1);
    tween::tick(0);
    EXPECT_EQ(thing->calls, 2);
    EXPECT_EQ(thing->x, 0);
}

TEST_F(Tweens, AGatherSparesWhatItIsToldToAndLetsGoOfWhatIsTakenOut) {
    const auto spared = make<Thing>();
    const auto isSpared = [&](const Object& object) { return &object == spared.get(); };
    tween::to(*thing, 1).set(X, 1);
    tween::to(*spared, 1).set(X, 1);
    tween::delayedCall(0.5, {spared, &Thing::count});
    const auto paused = tween::gatherAll(isSpared);
    paused->pause();
    tween::tick(1);
    EXPECT_EQ(thing->x, 0);
    EXPECT_EQ(spared->x, 1);
    EXPECT_EQ(spared->calls, 1) << "a delayed call goes by its owner";

    tween::ungather([&](const Object& object) { return &object == thing.get(); });
    tween::tick(1);
    EXPECT_EQ(thing->x, 1) << "taken out of the paused timeline, it runs";
}

TEST_F(Tweens, ASecondGatherTakesOnlyWhatThePausedFirstLeftRunning) {
    const auto later = make<Thing>();
    tween::to(*thing, 1).set(X, 1);
    const auto first = tween::gatherAll();
    first->pause();
    tween::to(*later, 1).set(X, 1);
    // Leaves the first group's tween where it is, so resuming the second moves only later.
    const auto second = tween::gatherAll();
    second->pause();
    tween::tick(0.5);
    EXPECT_EQ(later->x, 0);
    second->resume();
    tween::tick(0.5);
    EXPECT_EQ(thing->x, 0) << "still held by the first";
    EXPECT_GT(later->x, 0);
}

TEST_F(Tweens, KeepATargetThatDropsItselfAliveAndOutliveAnError) {
    runtime::Runtime runtime{runtime::Options::forTests()};
    const Weak<Thing> seen = thing;
    tween::delayedCall(0, [] { throw std::runtime_error("on purpose"); });
    tween::to(*thing, 1).set(X, 1).onUpdate([&] {
        // Kills the running tween and drops the test's Ref from inside the callback, so the target
        // must be kept alive until this returns. The error thrown by the delayed call must not
        // stop the tween from running in the same step.
        tween::killTweensOf(thing);
        thing.reset();
        seen->count();
    });
    runtime.step();
    EXPECT_FALSE(seen);
    EXPECT_EQ(runtime.uncaughtErrors(), std::vector<std::string>{"on purpose"});
}

}  // namespace
