#include "game/modules/game/component/SpinCounter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SpinCounter, CountsWholeTurnsFromWhereverTheTouchBegan) {
    const struct {
        double start;
        double step;  // degrees a move of the stick, its sign the sense of turning
    } spins[]{{0, 30}, {350, 30}, {359, -45}, {90, -8}, {180, 24}};
    for (const auto& [start, step] : spins) {
        SCOPED_TRACE(testing::Message() << "from " << start << " by " << step);
        game::SpinCounter counter;
        counter.begin(start);
        int launches = 0;
        double firstLaunch = 0;
        for (double turned = step; std::abs(turned) <= 12 * 360; turned += step) {
            const double heading = std::fmod(std::fmod(start + turned, 360) + 360, 360);
            if (counter.follow(heading) && ++launches == 1) firstLaunch = std::abs(turned);
        }
        EXPECT_EQ(firstLaunch, 10 * 360);
        EXPECT_EQ(launches, 3) << "the tenth, eleventh and twelfth turns";
    }
}

}  // namespace
