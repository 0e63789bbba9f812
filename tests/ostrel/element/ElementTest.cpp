/*
 * Checks the base element and its small companions (badge, blocker, background, asset, icon) by
 * laying them out on a simulated screen. Setters mostly just mark an element as stale, so the
 * tests call validate(), step the runtime or take a screenshot before they compare areas or
 * pixels. Column is a minimal layout that stacks elements and counts its draws, which shows how
 * often an element was really laid out.
 */
#include "ostrel/element/Badge.h"
#include "ostrel/element/Blocker.h"
#include "ostrel/element/Icon.h"
#include "ostrel/element/LoadingIndicator.h"
#include "platform/display/Image.h"
#include "support/ClassicScreen.h"

#include <gtest/gtest.h>

namespace ostrel {

namespace {

struct Column final : ILayout {
    void draw(std::span<const Ref<display::DisplayObject>> elements, Element&) override {
        double y = 0;
        for (const auto& element : elements)
            element->setY(std::exchange(y, y + element->height()));
        ++draws;
    }
    void dispose() override {}
    int draws = 0;
};

TEST(Element, DrawsOnceAFrameWithTheLastFlagsAndThenRests) {
    ClassicScreen screen;
    const auto element = screen.add<Element>();
    const auto column = make<Column>();
    element->setLayout(column);
    screen.box({0, 0, 10, 10}, element)->setMaster(element);
    element->setWidthRelative(0.5);
    // These flags replace the ones set by the relative width: the layout is drawn, but the width
    // stays at 600 for now.
    element->invalidate(InvalidationFlag::LAYOUT);
    screen.runtime.advance(0.1);
    EXPECT_EQ(column->draws, 1);
    EXPECT_EQ(element->width(), 600);

    // A held element keeps its invalid state over the frames and catches up once it is released;
    // the full invalidate() now applies the width, 600 * 0.5 = 300.
    element->preventValidation(true)->invalidate();
    screen.runtime.advance(0.1);
    EXPECT_TRUE(element->invalidated());
    element->preventValidation(false);
    screen.runtime.advance(0.1);
    EXPECT_EQ(column->draws, 2);
    EXPECT_EQ(element->width(), 300);
}

TEST(Element, SizesAndAlignsItself) {
    struct Case {
        SizeMode mode;
        HAlign h;
        VAlign v;
        Rect expected;
    };
    using enum SizeMode;
    ClassicScreen screen;
    for (const auto& [mode, h, v, expected] : {
             // Centring ignores the margins and rounds: (600 - 605) / 2 = -2.5 becomes -3, and
             // (480 - 100) / 2 = 190. At the right and bottom they count: 600 - 300 - 8 = 292 and
             // 480 - 240 - 6 = 234. The remaining modes take their share of the space beyond the
             // element's position, then subtract the far margin: (600 - 40) * 0.5 - 8 = 272 and
             // (480 - 80) * 0.5 - 6 = 194.
             Case{ABSOLUTE, HAlign::CENTER, VAlign::CENTER, {-3, 190, 605, 100}},
             Case{RELATIVE_TO_PARENT, HAlign::RIGHT, VAlign::BOTTOM, {292, 234, 300, 240}},
             Case{RELATIVE_TO_CHILDREN, HAlign::LEFT, VAlign::TOP, {4, 2, 30, 15}},
             Case{REMAINING_WIDTH, HAlign::NONE, VAlign::NONE, {40, 80, 272, 100}},
             Case{REMAINING_HEIGHT, HAlign::NONE, VAlign::NONE, {40, 80, 605, 194}},
         }) {
        const auto element = screen.box({40, 80, 605, 100});
        element->addChild(make<display::Quad>(40, 30))->setX(10);
        element->setWidthSizeMode(mode);
        element->setHeightSizeMode(mode);
        element->setWidthRelative(0.5);
        element->setHeightRelative(0.5);
        element->setAlignH(h);
        element->setAlignV(v);
        element->setMarginTop(2);
        element->setMarginLeft(4);
        element->setMarginBottom(6);
        element->setMarginRight(8);
        screen.runtime.step();
        EXPECT_EQ(areaOf(*element), expected) << int(mode);
    }
}

TEST(Element, FitsItsContentAndToleratesNone) {
    using enum ScaleMode;
    ClassicScreen screen;
    // The 20 by 10 quad needs a factor of 5 to fill the width and 10 to fill the height. FIT_BOTH
    // uses each on its own axis and distorts, while FIT_GREATER_SIDE uses 10 for both and
    // overflows evenly, (100 - 200) / 2 = -50.
    for (const auto& [mode, expected] : {std::pair{FIT_HORIZONTAL, Rect{0, 25, 100, 50}},
                                         {FIT_VERTICAL, {-50, 0, 200, 100}},
                                         {FIT_BOTH, {0, 0, 100, 100}},
                                         {FIT_GREATER_SIDE, {-50, 0, 200, 100}}}) {
        const auto element = screen.box({0, 0, 100, 100});
        element->setScaleMode(mode);
        element->validate();
        // Empty content has no size to divide by, so its scale must stay at 1.
        EXPECT_EQ(element->contentContainer()->scaleX(), 1);
        element->addChild(make<display::Quad>(20, 10));
        element->validate();
        EXPECT_EQ(areaOf(*element->contentContainer()), expected);
    }
}

TEST(Element, ListsOnlyTheChildrenThatAreStillInIt) {
    ClassicScreen screen;
    const auto element = screen.add<Element>();
    std::vector<Ref<display::DisplayObject>> children;
    for (int i = 0; i < 4; ++i)
        children.emplace_back(element->addChildAt(make<Element>(), 0));
    element->removeChildren(0, 1);
    screen.root->addChild(children[1]);
    EXPECT_EQ(element->elements(), std::vector{children[0]});
    element->dispose();
    EXPECT_TRUE(dynamic_cast<Element&>(*children[0]).isDisposed());
    // A child that has moved away no longer belongs to the element and survives its disposal.
    EXPECT_FALSE(dynamic_cast<Element&>(*children[1]).isDisposed());
}

TEST(Element, SlidesAndTakesItsNeighboursAlong) {
    ClassicScreen screen;
    const auto list = screen.add<Element>();
    list->setLayout(make<Column>());
    const auto upper = screen.box({0, 0, 50, 100}, list);
    const auto lower = screen.box({0, 0, 50, 100}, list);
    paint(*upper, 0xFF0000);
    screen.runtime.step();
    int done = 0;
    upper->slideUp(list, 0.2, [&] { ++done; });
    screen.runtime.advance(0.3);
    EXPECT_EQ(lower->y(), 0);
    EXPECT_FALSE(upper->visible());

    // Turned back in the middle, it still knows its height.
    upper->slideToggle(list);
    screen.runtime.advance(0.1);
    // The slide is under way, so the neighbour has covered only part of its 100 pixels.
    EXPECT_NEAR(lower->y(), 29, 2);
    // A duration of 0 still calls back. The slide down after it must aim for the full 100 pixels,
    // not for the height reached when it was interrupted.
    upper->slideUp(list, 0, [&] { ++done; });
    upper->slideDown(list);
    screen.runtime.advance(0.3);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(lower->y(), 100);
    EXPECT_EQ(boxOf(*screen.shot(), 0xFF0000), (Rect{0, 0, 50, 100}));
}

TEST(Element, CarriesOneBadgeOnItsCorner) {
    ClassicScreen screen;
    const auto element = screen.box({100, 100, 80, 40});
    const auto first = make<Badge>();
    const auto second = make<Badge>();
    element->setBadge(first);
    screen.runtime.step();
    // The 48 pixel badge is centred on the top right corner {180, 100}: 180 - 24 = 156 and 100 -
    // 24 = 76.
    EXPECT_EQ(first->bounds(nullptr), (Rect{156, 76, 48, 48}));
    // The badge covers this point, yet the hit falls through to the stage, so a badge takes no
    // clicks.
    EXPECT_EQ(display::classicStage().hitTest({180, 100}), &display::classicStage());
    element->setBadge(second);
    screen.runtime.step();
    EXPECT_FALSE(first->stage());
    EXPECT_TRUE(second->stage());
    element->removeFromParent();
    EXPECT_FALSE(second->stage());
}

TEST(Element, BlockerVeilsItAndSpinsUntilDisposed) {
    ClassicScreen screen;
    const auto element = screen.box({0, 0, 100, 60});
    paint(*element, 0xFFFFFF);
    element->showBlocker(true);
    // White under a half-transparent black veil gives mid grey.
    EXPECT_TRUE(looksLike(screen.shot()->getPixel(5, 5), 0x808080));
    EXPECT_FALSE(element->hitTest({5, 5}));

    // The references to the indicator and its wheel outlive the element, so the rotation can still
    // be read after dispose().
    const Ref<LoadingIndicator> indicator = element->blocker()->loadingIndicator();
    // Centred in the element: (100 - 32) / 2 = 34 and (60 - 32) / 2 = 14.
    EXPECT_EQ(areaOf(*indicator), (Rect{34, 14, 32, 32}));
    const Ref<display::DisplayObject> wheel = indicator->getChildAt(0);
    screen.runtime.advance(17 / 60.0);
    EXPECT_NEAR(toDegrees(wheel->rotation()), 90, 0.01);
    element->dispose();
    screen.runtime.step();
    // An unchanged angle after another frame shows that disposal has also ended the animation.
    EXPECT_NEAR(toDegrees(wheel->rotation()), 90, 0.01);
}

TEST(Background, IsInsetByItsOutline) {
    ClassicScreen screen;
    const auto element = screen.box({0, 0, 100, 40});
    paint(*element, 0x0000FF);
    element->background()->setHasOutline(true);
    element->background()->setOutlineColor(0xFF0000);
    element->background()->setOutlineThickness(2);
    // An outline 2 thick starts 1 pixel inside the element, which leaves 100 - 2 = 98 by 40 - 2 =
    // 38.
    EXPECT_EQ(boxOf(*screen.shot(), 0xFF0000), (Rect{1, 1, 98, 38}));
    // An invisible outline claims no room, so the fill reaches the edges again.
    element->background()->setOutlineAlpha(0);
    EXPECT_EQ(boxOf(*screen.shot(), 0x0000FF), (Rect{0, 0, 100, 40}));
}

TEST(Asset, FitsAndTintsItsPicture) {
    ClassicScreen screen;
    const auto asset =
        make<Asset>(screen.add<display::Quad>(256, 128), 2, -1, Asset::FIT_MODE_WIDTH);
    asset->tint(0xFF0000);
    // Fitting by width scales the height along with it: 256 by 128 becomes 128 by 64.
    EXPECT_EQ(boxOf(*screen.shot(), 0xFF0000), (Rect{0, 0, 128, 64}));
    asset->tint(0xFF0000, 0.5);
    // Half a tint lies midway between the white picture and red.
    EXPECT_TRUE(looksLike(screen.shot()->getPixel(5, 5), 0xFF8080));
}

TEST(Icon, RefusesWhatIsNoPicture) {
    ClassicScreen screen;
    EXPECT_THROW(make<Icon>(), std::invalid_argument);
    const auto icon = make<Icon>("window_icon");
    EXPECT_EQ(areaOf(*icon), (Rect{0, 0, 64, 64}));
    EXPECT_THROW(icon->setAsset("../../../nothing"), std::invalid_argument);
    // The old picture is gone although setAsset() threw, so a failed change leaves the icon empty.
    EXPECT_EQ(icon->numChildren(), 0);
}

}  // namespace

}  // namespace ostrel
