/*
 * Builds visual effects directly or lets a small level bring them up, then checks both their look
 * and what they leave in shared state. That state is wide: mesh batches found by name, singleton
 * instances, asset nodes handed out by the proxy, and marker fields on tiles. Each test creates
 * its CreatureLevel first, before it asks a proxy or manager singleton for anything. Effects that
 * move or age are then advanced by stepping or waiting on that level, or by drawing the batch by
 * hand.
 */
#include "framework/utils/PRNG.h"
#include "game/model/AssetsProxy.h"
#include "game/modules/game/component/DangerMarker.h"
#include "game/modules/game/component/effect/AreaLight.h"
#include "game/modules/game/component/effect/BatchedParticleEmitter.h"
#include "game/modules/game/component/effect/BatchedParticles.h"
#include "game/modules/game/component/effect/Minerva.h"
#include "game/modules/game/component/effect/SandEnvironment.h"
#include "game/modules/game/component/effect/Spots.h"
#include "game/modules/game/component/effect/TutorialMarker.h"
#include "platform/scene/Material.h"
#include "platform/scene/Particles.h"
#include "support/CreatureLevel.h"

namespace {

using namespace game;
using support::CreatureLevel;
using testing::ElementsAre;

TEST(DangerMarker, SkipsWallsAndGapsAndLeavesOtherRowsAlone) {
    CreatureLevel level{"S # .   ."};
    scene::MeshBatch& batch = *MeshBatchManager::instance()->getBatch(DangerMarker::NAME);
    const auto row = make<DangerMarker>(batch);
    const auto other = make<DangerMarker>(batch);
    row->init(2);
    // The second init replaces the first: the expected list has just two cells for this row,
    // columns 2 and 4.
    row->init(4);
    other->init(1);
    // In the map S is column 0, the wall 1, floor 2, the gap 3 and floor 4. Placement starts on
    // the wall at column 1, so only 2 and 4 may show. The other marker was not placed and still
    // reports column 0, before and after the row is disposed.
    row->place(1, 0, 1, 0);
    EXPECT_THAT(level.shownIn(DangerMarker::NAME), ElementsAre(Cell{2, 0}, Cell{4, 0}, Cell{0, 0}));
    row->dispose();
    EXPECT_THAT(level.shownIn(DangerMarker::NAME), ElementsAre(Cell{0, 0}));
}

TEST(Spots, LieWhereTheSeedSaysAndSpeedUpByAtMostFiveDegrees) {
    CreatureLevel level{"S"};
    const auto batch = make<scene::MeshBatch>(*AssetsProxy::instance()->getSpots(), true);
    const auto spots = make<Spots>(*batch, true);
    spots->init(SpotSettings{.amount = 2, .seed = 7, .border = 1, .rotation = -1}, 0, 4, 0, 2);
    // Repeats the layout's random sequence: after eight draws from seed 7, the ninth must be the
    // second spot's x. Its range is 0 to 4 widened by the border of 1, so -1 to 5. Adding or
    // reordering draws in the layout would move the spots and fail here.
    framework::PRNG layout{7};
    for (int draw = 0; draw < 8; ++draw)
        layout.nextInt();
    EXPECT_NEAR(batch->children()[1]->x(), layout.nextDoubleRange(-1, 5), 1e-5);

    // Modifiers are kept per owner and their sum is capped at 5. With 3 + 3 the first step turns
    // by -1 - 5 = -6. Once one owner is removed, the next step turns by -1 - 3 = -4, which gives
    // -10.
    spots->addRotationMod(batch, 3);
    spots->addRotationMod(spots, 3);
    level.step();
    EXPECT_NEAR(batch->rotation().y, -6, 1e-3);
    spots->removeRotationMod(spots);
    level.step();
    EXPECT_NEAR(batch->rotation().y, -10, 1e-3);
    spots->dispose();
    EXPECT_FALSE(Spots::instance());
}

TEST(AreaLight, HasItsOwnHeightAndStrength) {
    CreatureLevel level{"S"};
    const scene::Mesh& asset = *AssetsProxy::instance()->getAreaLight();
    const auto first = make<AreaLight>(asset);
    const auto second = make<AreaLight>(asset);
    first->init({.alpha = 0.1});
    second->init({.alpha = 0.9});
    // Both lights come from one asset, so the first keeping 0.1 after the second is set to 0.9
    // shows that the filter is not shared.
    EXPECT_DOUBLE_EQ(first->textureFilter().alpha, 0.1);
    EXPECT_NEAR(second->y() - first->y(), 0.01, 1e-6);
    first->dispose();
    // The height step of 0.01 is given back on dispose: a new light sits at 5 although the second
    // one is still held.
    EXPECT_EQ(make<AreaLight>(asset)->y(), 5);
}

TEST(ExitEffect, LeavesTheSharedGlowAsItFoundIt) {
    CreatureLevel level{"S o . E"};
    const scene::Node& glow = *AssetsProxy::instance()->getExitEffect();
    // A reference into the shared material, so it shows the running pulse live. The starting alpha
    // has to be copied before the walk, because the pulse changes this very filter.
    const auto& icon = glow.child("Plane").material("mat").filter<scene::TextureFilter>(0);
    const double alpha = icon.alpha;
    level.walk({{1, 0}});
    level.waitFor("the pulse", [&] { return icon.alpha < 0.3; }, 1);
    EXPECT_EQ(glow.worldPosition(), Vec3(3, 0, 0));
    level.expectCleanExit();
    EXPECT_EQ(icon.alpha, alpha);
}

TEST(TutorialMarker, GoesWhenItsTileIsEnteredOrTheNextTipComes) {
    CreatureLevel level{"S 1 a 2 b", "1 tip id=plates -> a b; 2 tip id=clear; a floor; b floor"};
    // The first tip marks both a at column 2 and b at column 4. Entering column 2 clears that
    // marker alone; b's goes when the second tip, at column 3, is entered.
    level.walk({{1, 0}});
    level.wait(1.3);
    EXPECT_NEAR(level.tile(4, 0).tutorialMarker->scaleY(), 1, 1e-6);
    level.walk({{2, 0}});
    EXPECT_FALSE(level.tile(2, 0).tutorialMarker);
    EXPECT_TRUE(level.tile(4, 0).tutorialMarker);
    level.walk({{3, 0}});
    EXPECT_FALSE(level.tile(4, 0).tutorialMarker);
}

TEST(Minerva, HopsAndBurstsUnlessItIsDisposed) {
    CreatureLevel level{"S"};
    for (const bool disposed : {false, true}) {
        const auto hen = make<Minerva>();
        MeshBatchManager::instance()->getBatch(Minerva::NAME)->addChild(hen);
        hen->init();
        // Counted with the hen already added. After 1.1 seconds the hen has left its parent in
        // both runs, and the one extra node appears only if it was not disposed.
        const std::size_t nodes = level.play().level()->children().size();
        level.wait(0.3);
        EXPECT_GT(hen->y(), 1);
        if (disposed) hen->dispose();
        level.wait(0.8);
        EXPECT_FALSE(hen->parent());
        EXPECT_EQ(level.play().level()->children().size(), disposed ? nodes : nodes + 1);
        // Time for the first run's extra node to go. If it vanished during the second run instead,
        // that run's count would come out one short.
        level.wait(1.1);
    }
}

TEST(BatchedParticles, DrawsOneSystemAtEachEmittersPlaceAndAge) {
    CreatureLevel level{"S"};
    auto& sparks = AssetsProxy::instance()->getExitEffect()->child<scene::Particles>("Particles");
    const auto batch = make<BatchedParticles>();
    const auto first = make<BatchedParticleEmitter>(sparks);
    const auto second = make<BatchedParticleEmitter>(sparks);
    first->speed = 0.25;
    second->speed = 2;
    second->position = {3, 0, 1};
    // The first emitter is added twice on purpose. It must count once, in its original place, so
    // the second is drawn last and leaves its position on the shared system.
    for (const auto& emitter : {first, second, first})
        batch->addEmitter(*emitter);
    batch->draw();
    EXPECT_EQ(sparks.position(), second->position);
    batch->removeEmitter(*second);
    batch->draw();
    // Two draws at speed 0.25 make 0.5; a duplicate entry would have aged it faster. The second
    // emitter took part in one draw and stays at 2.
    EXPECT_EQ(sparks.time(), 0.5);
    EXPECT_EQ(second->time, 2);
    batch->dispose();
    EXPECT_FALSE(BatchedParticles::instance());
}

TEST(SandEnvironment, ScattersTheSameDunesForTheSameSeed) {
    CreatureLevel level{"S"};
    const auto sand = make<SandEnvironment>(*AssetsProxy::instance()->getSandProps());
    sand->init({.amount = 5, .seed = 3, .borderX = 4, .borderZ = 4}, 0, 9, 0, 9);
    const Vec3 last = sand->children().back()->position();
    sand->init({.amount = 5, .seed = 3, .borderX = 4, .borderZ = 4}, 0, 9, 0, 9);
    // A repeated init must clear the old dunes, or there would be ten, and restart the random
    // sequence, or the last one would lie elsewhere.
    EXPECT_EQ(sand->children().size(), 5U);
    EXPECT_EQ(sand->children().back()->position(), last);
}

}  // namespace
