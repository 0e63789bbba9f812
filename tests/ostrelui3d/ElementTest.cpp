/*
 * Builds elements on a test screen, changes their properties, advances the clock, and then reads
 * back positions, sizes or drawn pixels. Most setters take effect when a frame validates the
 * element, so a test steps the runtime before looking; a few cases check what is already true
 * without a step. The later tests move from single elements to layouts, which place the children
 * of the element that they are set on. Coordinates are read relative to the parent, so the boxes
 * of earlier table rows can stay on the screen.
 */
#include "ostrelui3d/element/WrappedImage.h"
#include "ostrelui3d/layout/HorizontalEvenDistributionLayout.h"
#include "ostrelui3d/layout/HorizontalLayout.h"
#include "ostrelui3d/layout/VerticalEvenDistributionLayout.h"
#include "ostrelui3d/layout/VerticalLayout.h"
#include "support/ToolkitScreen.h"

#include <gtest/gtest.h>

using namespace ostrelui3d;

TEST(Element, DrawsOnceAFrameAndOnlyTheStepsLastAskedFor) {
    ToolkitScreen screen;
    const auto element = screen.box(100, 100);
    int draws = 0;
    element->onValidated.add([&] { ++draws; });
    // Both setters fall in one frame, so they share a single draw. The 200 wide box then ends at
    // 440 + 200 = 640, the right edge of the screen.
    element->setWidth(200);
    element->setAlignH(HAlign::RIGHT);
    screen.runtime.advance(0.1);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(element->x(), 440);

    element->setAlignH(HAlign::LEFT);
    // An explicit request replaces the steps that setAlignH asked for. This frame therefore runs
    // the layout step alone and x stays at 440, although the alignment is already LEFT.
    element->invalidate(InvalidationFlag::LAYOUT);
    screen.runtime.step();
    EXPECT_EQ(element->x(), 440);

    // While validation is prevented the request is kept, not lost: the count stays at 2, and the
    // first step after lifting the ban finally moves the box to 0.
    element->setValidationPrevented(true);
    element->invalidate();
    screen.runtime.advance(0.1);
    EXPECT_EQ(draws, 2);
    element->setValidationPrevented(false);
    screen.runtime.step();
    EXPECT_EQ(element->x(), 0);
}

TEST(Element, AlignsInItsParent) {
    const struct {
        int room;
        HAlign across;
        VAlign down;
        int expected;
    } cases[] = {
        {301, HAlign::CENTER, VAlign::CENTER, 100}, {93, HAlign::CENTER, VAlign::CENTER, -4},
        {300, HAlign::LEFT, VAlign::TOP, 3},        {300, HAlign::RIGHT, VAlign::BOTTOM, 197},
        {300, HAlign::FACTOR, VAlign::FACTOR, 75},
    };
    ToolkitScreen screen;
    for (const auto& [room, across, down, expected] : cases) {
        const auto child = screen.box(100, 100, screen.box(room, room));
        for (const auto margin : {&Element::setMarginLeft, &Element::setMarginRight,
                                  &Element::setMarginTop, &Element::setMarginBottom}) {
            (*child.*margin)(3);
        }
        child->setXPosFactor(0.25);
        child->setYPosFactor(0.25);
        // The pivot shifts y but not the visible place, which is why y is expected 10 above the
        // table's value.
        child->setPivotY(10);
        child->setAlignH(across);
        child->setAlignV(down);
        screen.runtime.step();
        EXPECT_EQ(Point(child->x(), child->y()), Point(expected, expected + 10));
    }
}

// A parent with a zero side holds the child's draw back altogether. Once the height is one unit,
// 64 pixels, the child takes 1.5 * 101 = 151 in whole pixels as its width and the parent's 64 as
// its height. Read back in units, 151 / 64 is rounded to 2.
TEST(Element, SizesItselfByItsParentUnlessThatHasNoSize) {
    ToolkitScreen screen;
    const auto parent = screen.box(101, 0);
    const auto child = make<Element>();
    int draws = 0;
    child->onValidated.add([&] { ++draws; });
    child->setWidthRelative(1.5);
    parent->addChild(child);
    screen.runtime.step();
    EXPECT_EQ(draws, 0);

    parent->setHeightUnits(1);
    screen.runtime.step();
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(Point(child->width(), child->height()), Point(151, 64));
    EXPECT_EQ(child->widthUnits(), 2);
}

TEST(Element, BackgroundAndBlockerAreSizedAtOnce) {
    ToolkitScreen screen;
    const auto element = screen.box(100, 50);
    element->setAlignH(HAlign::RIGHT);
    element->setHasBackground(true);
    element->background()->setColor(0xFF0000);
    element->showBlocker();
    // Showing the blocker twice must not stack, because the single hideBlocker further down has to
    // remove it.
    element->showBlocker();
    element->blocker()->setColor(0x00FF00);

    const auto shot = screen.shot();
    // The background is a tenth larger than the element each way. The green blocker covers the
    // inner 100 by 50, but the red strip left at the right and bottom still gives bounds of 110 by
    // 55.
    EXPECT_EQ(boxOf(*shot, 0xFF0000), (Rect{0, 0, 110, 55})) << "the alignment was dropped";
    EXPECT_EQ(boxOf(*shot, 0x00FF00), (Rect{0, 0, 100, 50}));
    EXPECT_FALSE(element->touchable());

    // Being enabled and being unblocked are separate conditions, and touchable() needs both.
    // Changing one must leave the other as it was, whichever comes first.
    element->setEnabled(true);
    EXPECT_FALSE(element->touchable()) << "enabling lifted the veil";
    element->setEnabled(false);
    element->hideBlocker();
    EXPECT_FALSE(element->touchable()) << "lifting the veil enabled it";
    element->setEnabled(true);
    EXPECT_TRUE(element->touchable());
    // elements() still has one entry while the child count is 0, so the two must not be used for
    // each other.
    EXPECT_EQ(element->numChildren(), 0);
    EXPECT_EQ(element->elements().size(), 1u);
}

// The panel is held weakly here, so the test itself does not keep it alive. Two children are
// disposed before the frame, and a third removes and disposes the whole panel from inside the
// draw, with one more sibling after it. Adding to the disposed panel still returns the child, but
// gives it no parent.
TEST(Element, SurvivesBeingDisposedInTheMiddleOfItsDraw) {
    ToolkitScreen screen;
    const Weak<Element> panel = screen.box(100, 100);
    panel->setLayout(make<VerticalLayout>());
    panel->addChild(make<Image>(Screen2D::texture(5, 5)))->dispose();
    screen.box(10, 10, panel)->dispose();
    screen.box(10, 10, panel)->onValidated.add([&] {
        panel->removeFromParent(true);
        const auto late = make<Element>();
        EXPECT_EQ(panel->addChild(late), late);
        EXPECT_FALSE(late->parent());
    });
    screen.box(10, 10, panel);
    screen.runtime.step();
    EXPECT_FALSE(panel);
    // An exception thrown inside a listener would be collected by the runtime and not reach the
    // test, so the list has to be checked.
    EXPECT_TRUE(screen.runtime.uncaughtErrors().empty());
}

TEST(WrappedImage, AlwaysHasTheSizeOfItsPicture) {
    ToolkitScreen screen;
    const auto wrapped = make<WrappedImage>(Screen2D::texture(400, 300));
    wrapped->setAlignH(HAlign::CENTER);
    wrapped->setAlignV(VAlign::CENTER);
    screen.box(1024, 768)->addChild(wrapped);
    // No step is run before this: the picture's own size is known when it is added, giving (1024 -
    // 400) / 2 = 312 and (768 - 300) / 2 = 234.
    EXPECT_EQ(Point(wrapped->x(), wrapped->y()), Point(312, 234));

    wrapped->image()->setScale(0.5);
    // A width set by hand does not last; the next step takes the size from the scaled image again.
    wrapped->setWidth(7);
    screen.runtime.step();
    EXPECT_EQ(Point(wrapped->width(), wrapped->height()), Point(200, 150));
}

TEST(Layouts, SpreadPlainObjectsBetweenTwoHeights) {
    const std::vector<Ref<display::DisplayObject>> quads{make<display::Quad>(1, 20),
                                                         make<display::Quad>(1, 31)};
    // The quads use 51 of the 100 pixels between 10 and 110. The spare 49 are divided by the
    // number of quads, 24 in whole pixels, so the second starts at 10 + 20 + 24 = 54.
    HorizontalEvenDistributionLayout::distributeDisplayObjects(quads, 10, 110);
    EXPECT_EQ(Point(quads[0]->y(), quads[1]->y()), Point(10, 54));
}

TEST(Layouts, PlaceTheirChildren) {
    // Marks a child to be hidden and is also its size, larger than any room in the table, so a
    // layout that counted it would visibly misplace the rest.
    constexpr int HIDDEN = 999;
    const struct {
        Ref<ILayout> layout;
        int room;
        std::vector<int> sides;
        std::vector<Point> places;
        int firstMargins = 0;
    } cases[] = {
        {make<VerticalLayout>(), 300, {40, 30}, {{0, 0}, {0, 45}}},
        {make<VerticalLayout>(), 300, {40, 30}, {{0, 5}, {0, 50}}, 5},
        {make<VerticalLayout>(-7, 0, HAlign::RIGHT, VerticalLayout::BOTTOM_TO_TOP),
         300,
         {60, 60, 60},
         {{240, 240}, {240, 187}, {240, 134}}},
        {make<HorizontalLayout>(), 300, {50, HIDDEN, 60}, {{0, 0}, {55, 0}}},
        {make<HorizontalLayout>(0, 0, VAlign::NONE, HorizontalLayout::RIGHT_TO_LEFT),
         500,
         {80, 80, 80, 80, 80},
         {{420, 0}, {340, 0}, {260, 0}, {180, 0}, {100, 0}}},
        {make<HorizontalLayout>(20, 0, VAlign::CENTER, HorizontalLayout::RIGHT_TO_LEFT),
         600,
         {100, 60},
         {{500, 250}, {420, 270}}},
        {make<VerticalEvenDistributionLayout>(),
         500,
         {100, 100, 100},
         {{0, 0}, {0, 167}, {0, 334}}},
        {make<VerticalEvenDistributionLayout>(), 500, {}, {}},
        {make<HorizontalEvenDistributionLayout>(), 600, {100, HIDDEN, 100}, {{133, 0}, {366, 0}}},
    };
    ToolkitScreen screen;
    // The default gap is 5, and -7 makes children overlap: 240 - 60 + 7 = 187. Even distribution
    // differs by direction: vertically three children share 200 spare pixels as 200 / 3, rounded
    // to 67, and start at 0; horizontally two visible ones leave 400 / 3 = 133 before the first as
    // well.
    for (const auto& [layout, room, sides, places, firstMargins] : cases) {
        const auto master = screen.box(room, room);
        master->setLayout(layout);
        for (const int side : sides) {
            const auto child = screen.box(side, side, master);
            child->setVisible(side != HIDDEN);
            // Only the first child gets margins. With 5 they are 3 above and 2 below, and both
            // count before the child: it lands at 5, and the next at 5 + 40 + 5 = 50.
            if (firstMargins == 0 || master->numChildren() > 1) continue;
            child->setMarginTop(firstMargins - 2);
            child->setMarginBottom(2);
        }
        screen.runtime.advance(0.05);

        std::vector<Point> found;
        for (const auto& child : master->elements()) {
            if (child->visible()) found.emplace_back(child->x(), child->y());
        }
        EXPECT_EQ(found, places) << "in " << room;
    }
}
