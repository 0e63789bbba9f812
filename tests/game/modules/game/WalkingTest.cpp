#include "game/Globals.h"
#include "game/modules/game/BatchID.h"
#include "game/modules/game/component/PlayerVarnSlider.h"
#include "game/modules/game/component/PlayerVarnSupreme.h"
#include "game/modules/game/controls/VarnSlider.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "platform/scene/Scene.h"
#include "support/Level.h"
#include "support/Stick.h"

#include <gmock/gmock.h>

#include <random>

namespace {

using namespace game;
using support::Level;
using support::Stick;
using Phase = runtime::PointerEvent::Phase;

Point positionOf(const Level& level) {
    return {level.player().component()->x(), level.player().component()->z()};
}

/// Walks along a heading until a step gains nothing, and returns how many that took.
int walkUntilStill(FloorWalker& walker, Point direction) {
    for (int steps = 0; steps < 2000; ++steps) {
        const Point before = walker.position();
        walker.step(direction, 0.061);
        if (walker.position() == before) return steps;
    }
    return 2000;
}

TEST(Walking, SlidesAlongAnEdgeAndComesToRestInACorner) {
    Level level{". . . . .;S . . . ."};
    Stick stick{level};
    stick.hold(135, 0.6);
    EXPECT_GT(positionOf(level).x, 1.3);
    EXPECT_NEAR(positionOf(level).y, -0.25, 0.06);

    stick.hold(135, 2);
    const Point corner = positionOf(level);
    EXPECT_GT(corner.x, 4);
    stick.hold(135, 0.05);
    EXPECT_EQ(positionOf(level), corner);
}

TEST(Walking, EntersACorridorFromAnywhereInFrontOfIt) {
    Level level{"      .;      .;    . . .;. . . S . . .;    . . .;      .;      ."};
    for (const Point way : {Point{0.138, -0.99}, {1, 0}, {0.138, 0.99}, {-1, -0.01}}) {
        const Point ahead{std::round(way.x), -std::round(way.y)};
        for (double offset = -0.45; offset < 0.46; offset += 0.025) {
            FloorWalker walker{*LevelProxy::instance()};
            walker.setPosition(Point{3, 3} + 1.2 * ahead + offset * Point{ahead.y, ahead.x});
            // In the open, 30 steps would cover 1.83 tiles.
            for (int steps = 0; steps < 30; ++steps)
                walker.step(way, 0.061);
            EXPECT_GT(glm::dot(walker.position() - Point{3, 3}, ahead), 2.5)
                << way.x << ' ' << way.y << " at " << offset;
        }
    }
}

TEST(Walking, PassesASideCorridorOrTurnsIntoItButNeverSnagsOnItsMouth) {
    Level level{"  .;  .;. . .;  .;  S"};
    // The stick's nearest ways to straight right and straight left, a step up or down.
    for (const Point way :
         {Point{0.959, -0.283}, {0.959, 0.283}, {-0.962, -0.273}, {-0.962, 0.273}}) {
        for (const Point offset : {Point{0, 0}, {0.2, 0.1}, {0.2, 0.2}, {0, 0.2}}) {
            FloorWalker walker{*LevelProxy::instance()};
            // Towards the corridor, and on the side of it that he steers to.
            const Point start{1 - std::round(way.x) * (1 - offset.x),
                              2 - std::copysign(offset.y, way.y)};
            walker.setPosition(start);
            for (int steps = 0; steps < 150; ++steps)
                walker.step(way, 0.061);
            const Point gone = walker.position() - start;
            EXPECT_GT(std::max(std::abs(gone.x), std::abs(gone.y)), 1.5)
                << way.x << ' ' << way.y << " from " << start.x << ' ' << start.y;
        }
    }
}

TEST(Walking, RoundsBendsOnADiagonalAndNeverTrembles) {
    Level level{"    . .;  . .;S ."};
    FloorWalker walker{*LevelProxy::instance()};
    walker.setPosition({0, 0});
    EXPECT_LT(walkUntilStill(walker, {0.65, -0.76}), 110);
    EXPECT_LT(glm::distance(walker.position(), Point{3, 2}), 0.3);

    for (int degrees = 0; degrees < 360; degrees += 7) {
        walker.setPosition({1, 1});
        const double angle = toRadians(degrees);
        EXPECT_LT(walkUntilStill(walker, {std::cos(angle), std::sin(angle)}), 2000) << degrees;
    }
}

TEST(Walking, SlidesSteeplyAlongAWallIntoACorridorWithoutSwaying) {
    Level level{". . S . .;.       ."};
    // The stick's two ways nearest to down the screen but one, towards either corridor.
    for (const Point way : {Point{-0.421, 0.907}, {0.412, 0.911}}) {
        FloorWalker walker{*LevelProxy::instance()};
        walker.setPosition({2, 1});
        double lowest = walker.position().y;
        for (int steps = 0; steps < 100; ++steps) {
            walker.step(way, 0.061);
            // The wall is below him: he may close in on it, but never draw back.
            EXPECT_LT(walker.position().y, lowest + 1e-3) << way.x << " after " << steps;
            lowest = std::min(lowest, walker.position().y);
        }
        EXPECT_LT(walker.position().y, 0.5) << way.x;
        EXPECT_NEAR(walker.position().x, way.x < 0 ? 0 : 4, 0.3) << way.x;
    }
}

TEST(Walking, RandomSteeringNeverEndsInAWallOrOffTheFloor) {
    Level level{"i . .   . . . i;. # . . . B .;. .   S   . . .;  . . . b . % .;R . .   . . . .;i . "
                ". . .   .",
                "i island; b blocker activated; B bird fireRange=0; R ball", "time: 60:00"};
    const auto& player = dynamic_cast<PlayerVarnSlider&>(level.player());
    std::mt19937 chance{7};
    std::set<const ElementVO*> visited;
    Stick stick{level};
    for (int frames = 0; frames < 100'000;) {
        stick.point(double(chance() % 360));
        // Only the first of each run of updates is drawn, to keep the test quick.
        for (int update = 0, count = 1 + int(chance() % 60); update < count; ++update, ++frames) {
            update == 0 ? level.step() : Globals::scene3D()->onUpdate.trigger();
            const Point at = positionOf(level);
            const ElementVO* tile =
                LevelProxy::instance()->getTile(roundHalfUp(at.x), roundHalfUp(at.y));
            ASSERT_TRUE(tile && !tile->blocking && !player.walker().isInWall())
                << at.x << ' ' << at.y;
            ASSERT_EQ(tile, player.currentTile());
            visited.insert(tile);
        }
    }
    EXPECT_GT(visited.size(), 28U);
}

TEST(Walking, AStoneThatRisesAtHisFeetLetsHimOut) {
    Level level{"S t b . .", "t floor -> b; b blocker activated flipFlop"};
    const auto& player = dynamic_cast<PlayerVarnSlider&>(level.player());
    EXPECT_TRUE(level.walk({{4, 0}}));
    EXPECT_FALSE(level.walk({{0, 0}}));

    level.player().setPos(2, 0);
    level.wait(1);
    EXPECT_FALSE(player.walker().isInWall());
    EXPECT_NE(level.cell().x, 2);
}

TEST(Stick, SnapsDragsBeyondItsDeadZoneAndCreepsAfterTheFinger) {
    Level level{"S ."};
    auto& stick = dynamic_cast<VarnSlider&>(*level.player().controls());
    std::vector<StickDirection> heard;
    int jumps = 0;
    stick.onDirection().add([&](const StickDirection& direction) { heard.push_back(direction); });
    stick.onJump().add([&] { ++jumps; });
    const auto touch = [&](Phase phase, Point offset, int id = 1) {
        level.runtime().pointer(phase, Stick::CENTRE + offset, id);
        level.step();
    };

    touch(Phase::Began, {0, 0});
    touch(Phase::Moved, {19, -19});
    touch(Phase::Began, {100, 0}, 2);
    touch(Phase::Moved, {200, 0}, 2);
    touch(Phase::Ended, {200, 0}, 2);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(jumps, 1);

    const std::pair<Point, StickDirection> drags[]{
        {{19, -30}, {.dirX = 0.4122, .dirY = -0.9111, .deg = 32}},
        {{0, -20}, {.dirX = 0.1380, .dirY = -0.9904, .deg = 0}},
        {{-30, 0}, {.dirX = -1, .dirY = -0.0097, .deg = 270}},
        {{60, 0}, {.dirX = 1, .dirY = 0, .deg = 90}}};
    for (const auto& [drag, expected] : drags) {
        touch(Phase::Moved, drag);
        EXPECT_NEAR(heard.back().dirX, expected.dirX, 1e-3);
        EXPECT_NEAR(heard.back().dirY, expected.dirY, 1e-3);
        EXPECT_EQ(heard.back().deg, expected.deg);
    }
    level.wait(0.5);
    EXPECT_EQ(stick.origin(), Stick::CENTRE + Point(10.5, 0));
}

TEST(Stick, TenQuickTurnsLaunchTheEasterEgg) {
    Level level{". . .;. S .;. . ."};
    const scene::Node& flock = *MeshBatchManager::instance()->getBatch(BatchID::MINERVA);
    Stick{level}.hold(100, 0.05);
    Stick stick{level};
    const auto spin = [&](int turns) {
        for (int step = 0; step < 6 * turns; ++step)
            stick.hold(170 + 60 * step, 0.03);
    };
    spin(9);
    EXPECT_TRUE(flock.children().empty());
    spin(2);
    EXPECT_EQ(flock.children().size(), 2U);
}

TEST(TileStepping, WalksFromCentreToCentreAndCompletesALevel) {
    Level level{"S"};
    GameModule::setPlayerType<PlayerVarnSupreme>();
    level.enterLevelDocument(
        Level::document("        T   Q . E;        ^;S . J   . ",
                        "T teleporter -> Q; Q floor; J jumppad startDir=right"));
    Stick{level}.hold(100, 0.1);
    level.wait(0.5);
    EXPECT_EQ(positionOf(level), Point(1, 0));

    Stick stick{level};
    stick.hold(0, 0.3);
    EXPECT_EQ(positionOf(level), Point(1, 0));
    stick.hold(90, 1.2);
    EXPECT_EQ(positionOf(level), Point(4, 0));
    stick.hold(44, 1.2);
    EXPECT_EQ(positionOf(level), Point(6, 2));
    EXPECT_EQ(level.play().cameraPivot()->worldPosition(), Vec3(6, 0, 2));
    stick.point(45);
    level.until("levelCompleted");
}

}  // namespace
