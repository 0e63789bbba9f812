/*
 * Exercises the display tree without much regard to pixels: geometry and hit tests, stage events
 * while listeners rearrange the tree, and the way touches travel. Touches enter through Screen2D
 * and may reach two receivers, the layer's own stage and the classic stage, so several tests log
 * both into one list and compare the order. Objects are often held through Weak references or
 * handed over entirely, which shows whether the tree or an event in progress keeps them alive.
 */
#include "platform/display/Graphics.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "support/Screen2D.h"

#include <gmock/gmock.h>

#include <numbers>

using namespace display;
using testing::ElementsAre;
using Phase = Screen2D::Phase;

TEST(DisplayTree, BoundsAndHitsFollowPivotScaleTurnAndClip) {
    Screen2D screen;
    const auto holder = screen.add<Sprite>();
    const auto quad = make<Quad>(40, 20);
    holder->addChild(quad);
    holder->setPosition(100, 100);
    quad->centerPivot();
    quad->setWidth(80);
    // The quad is now 80 by 20 and turned by a quarter around its centre at (100, 100), so it
    // covers x from 90 to 110 and y from 60 to 140.
    quad->setRotation(std::numbers::pi / 2);

    const Rect box = quad->bounds(nullptr);
    EXPECT_NEAR(box.x, 90, 1e-9);
    EXPECT_NEAR(box.height, 80, 1e-9);
    // This point is the middle of the turned quad's end: 40 from the pivot, halved by the scale of
    // 2, plus the pivot's own 20.
    EXPECT_NEAR(quad->globalToLocal({100, 140}).x, 40, 1e-9);

    Stage& stage = screen.layer->stage();
    // Alpha does not matter to hit tests; a fully transparent quad is still found.
    quad->setAlpha(0);
    EXPECT_EQ(stage.hitTest({100, 135}), quad);
    EXPECT_EQ(stage.hitTest({135, 100}), &stage);
    // In stage coordinates the clip ends at y = 110. That hides the point at 135 and leaves 60 to
    // 110 of the quad, a height of 50.
    holder->setClipRect(Rect{-50, -50, 100, 60});
    EXPECT_EQ(stage.hitTest({100, 135}), &stage);
    EXPECT_NEAR(holder->height(), 50, 1e-9);
    holder->setMouseChildren(false);
    EXPECT_EQ(stage.hitTest({100, 100}), holder);
    holder->setTouchable(false);
    EXPECT_EQ(stage.hitTest({100, 100}), &stage);

    // The holder has one child, so 1 is the last valid index. The next line would make the root a
    // child of its own descendant.
    EXPECT_THROW(holder->addChildAt(make<Sprite>(), 2), std::out_of_range);
    EXPECT_THROW(holder->addChild(screen.root), std::invalid_argument);
}

TEST(DisplayTree, AnnouncesTheStageOnceWhateverListenersMove) {
    Screen2D screen;
    const auto parent = make<Sprite>(), late = make<Sprite>(), evicted = make<Sprite>();
    std::vector<std::string> heard;
    parent->addChild(evicted);
    // The listener changes the children while the stage is being announced to them. The newcomer
    // must hear of it once, and the one removed before its turn must hear nothing.
    parent->onAddedToStage.add([&] {
        parent->addChild(late);
        evicted->removeFromParent();
    });
    late->onAddedToStage.add([&] { heard.emplace_back("late came"); });
    late->onRemovedFromStage.add([&] { heard.emplace_back("late left"); });
    evicted->onAddedToStage.add([&] { heard.emplace_back("evicted came"); });

    screen.root->addChild(parent);
    // Adding a child again to the parent it already has must not announce the stage a second time.
    screen.root->addChild(parent);
    screen.root->removeChildren();
    EXPECT_THAT(heard, ElementsAre("late came", "late left"));
}

TEST(DisplayTree, AnObjectMayDestroyItselfAndItsNeighboursInAnyEvent) {
    Screen2D screen;
    int calls = 0;
    // Removes and disposes of whatever is on the root, including the object whose event is
    // running.
    const auto wipe = [&] {
        ++calls;
        screen.root->removeChildren(0, -1, true);
    };
    // Whichever quad hears the frame first destroys both, so the pair adds one call and not two.
    // The touch and the arrival on the stage add one each, which makes three.
    for (int i = 0; i < 2; ++i)
        screen.add<Quad>(50, 50)->onEnterFrame.add(wipe);
    screen.runtime.step();
    screen.add<Quad>(50, 50)->onTouch.add(wipe);
    screen.tap({5, 5});
    auto doomed = make<Sprite>();
    doomed->addChild(make<Sprite>())->onAddedToStage.add(wipe);
    // The exchange gives up the test's own reference, so after this call nothing here keeps the
    // sprite alive.
    screen.root->addChild(std::exchange(doomed, nullptr));

    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(screen.runtime.uncaughtErrors().empty());
}

TEST(DisplayInput, ATouchBubblesAndEndsEvenAfterItsObjectHasLeft) {
    Screen2D screen;
    const auto panel = screen.add<Sprite>();
    // Weak, so that the last check can tell whether the finished touch has let go of the quad.
    const Weak<DisplayObject> quad = panel->addChild(make<Quad>(50, 50));
    std::vector<std::pair<int, TouchPhase>> heard;
    panel->onTouch.add([&](const TouchEvent& touch) { heard.emplace_back(touch.id, touch.phase); });

    screen.touch(Phase::Began, {10, 10}, 7);
    screen.touch(Phase::Began, {200, 200}, 8);
    // Touch 7 has left the quad but still belongs to it, and the panel above goes on hearing it.
    // Touch 8 began elsewhere and is not heard there.
    screen.touch(Phase::Moved, {200, 10}, 7);
    quad->removeFromParent();
    // A touch under way has its target already; shutting the stage to touches must not swallow its
    // end.
    screen.layer->stage().setTouchable(false);
    screen.touch(Phase::Ended, {200, 10}, 7);
    using enum TouchPhase;
    EXPECT_THAT(heard, ElementsAre(std::pair{7, Began}, std::pair{7, Moved}, std::pair{7, Ended}));
    EXPECT_FALSE(quad);
}

TEST(DisplayInput, TheClassicClickComesFirstAndOnlyForAReleaseOnWhatWasPressed) {
    Screen2D screen;
    std::vector<std::string> heard;
    classicStage().addChild(make<Quad>(20, 20));
    classicStage().onMouse.add([&](const MouseEvent& event) {
        if (event.type == MouseEvent::Type::Click) heard.emplace_back("click");
        if (event.type == MouseEvent::Type::ReleaseOutside) heard.emplace_back("outside");
    });
    screen.layer->stage().onTouch.add([&](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::Ended) heard.emplace_back("layer");
    });

    screen.tap({100, 100});
    // Pressed on the quad and released on the empty stage: no click, but a release outside.
    screen.touch(Phase::Began, {5, 5});
    screen.touch(Phase::Ended, {100, 100});
    EXPECT_THAT(heard, ElementsAre("click", "layer", "outside", "layer"));
}

TEST(DisplayInput, TheLayersTopIsDrawnOverTheClassicListAndKeepsItFromTheTouchesItTakes) {
    Screen2D screen;
    std::vector<std::string> heard;
    classicStage().addChild(make<Quad>(320, 240, 0xFF0000));
    classicStage().onMouse.add([&](const MouseEvent& event) {
        if (event.type == MouseEvent::Type::Down) heard.emplace_back("classic down");
        if (event.type == MouseEvent::Type::Click) heard.emplace_back("classic click");
    });
    screen.add<Quad>(320, 240, 0x0000FF);
    const auto top = screen.add<Sprite>();
    const auto box = make<Quad>(100, 100, 0x00FF00);
    box->setPosition(10, 10);
    top->addChild(box);
    box->onTouch.add([&](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::Ended) heard.emplace_back("top");
    });
    // The top is drawn above the classic stage while the rest of the layer stays below it. Where
    // the top has nothing to hit, the touch falls through to the classic list.
    screen.layer->setTop(top);

    screen.runtime.step();
    const auto shot = screen.shot();
    EXPECT_EQ(boxOf(*shot, 0x00FF00), (Rect{10, 10, 100, 100}));
    EXPECT_PRED2(looksLike, shot->getPixel(200, 200), 0xFF0000) << "the rest of the layer below";

    screen.tap({50, 50});
    screen.tap({200, 200});
    box->setTouchable(false);
    screen.tap({50, 50});
    EXPECT_THAT(heard, ElementsAre("top", "classic down", "classic click", "classic down",
                                   "classic click"));

    // Still set as the top but no longer in the tree, the sprite must not be drawn.
    top->removeFromParent();
    screen.runtime.step();
    EXPECT_PRED2(looksLike, screen.shot()->getPixel(50, 50), 0xFF0000) << "drawn once, if at all";
}

TEST(DisplayInput, ADraggedSpriteKeepsItsGripAndItsLimits) {
    Screen2D screen;
    const auto knob = make<Sprite>();
    // A fill with zero alpha shows nothing but can still be pressed.
    knob->graphics().beginFill(0, 0);
    knob->graphics().drawRect(0, 0, 20, 20);
    classicStage().addChild(knob);
    // The listener belongs to the sprite, so it captures a plain pointer; a Ref in it would make
    // the sprite hold itself.
    knob->onMouse.add([sprite = knob.get()](const MouseEvent& event) {
        if (event.type == MouseEvent::Type::Down) sprite->startDrag(false, Rect{0, 0, 100, 10});
    });

    screen.touch(Phase::Began, {5, 5});
    // The grip was 5 by 5 into the knob, which asks for (50, 75); the limits cut y to 10.
    screen.touch(Phase::Moved, {55, 80});
    knob->stopDrag();
    screen.touch(Phase::Moved, {90, 5});
    EXPECT_EQ(Point(knob->x(), knob->y()), Point(50, 10));
}
