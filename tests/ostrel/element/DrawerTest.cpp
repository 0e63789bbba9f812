/*
 * Drives a drawer on a simulated 600 by 480 screen and judges it by screenshots, visibility and
 * signals. DrawerScreen lays a drawer over blue content and names that content as the container to
 * slide. The tests then open the drawer, advance the runtime's clock past the animation and look
 * at what is left on the screen.
 */
#include "ostrel/element/Drawer.h"

#include "support/ClassicScreen.h"

#include <gtest/gtest.h>

namespace ostrel {

namespace {

struct DrawerScreen : ClassicScreen {
    explicit DrawerScreen(DrawerType type, Input input = Input::Mouse)
        : ClassicScreen(input), drawer(add<Drawer>(type)) {
        paint(*content, 0x0000FF);
        drawer->setContainerToSlide(content);
    }
    void open() {
        drawer->show();
        runtime.advance(0.6);
    }

    // Declared before the drawer, so it is added first and the drawer comes to lie above it.
    Ref<Element> content = add<Element>();
    Ref<Drawer> drawer;
};

TEST(Drawer, PushesAndShadesFromEachEdgeAndClosesOnASwipeBack) {
    struct Case {
        DrawerType type;
        Rect drawer, shade;
        Point from, back;
    };
    using enum DrawerType;
    for (const auto& [type, drawer, shade, from, back] : {
             // The drawer takes 85 % of its axis, 0.85 * 480 = 408 or 0.85 * 600 = 510, and the
             // shade gets the rest.
             Case{TOP, {0, 0, 600, 408}, {0, 408, 600, 72}, {300, 200}, {0, -80}},
             Case{RIGHT, {90, 0, 510, 480}, {0, 0, 90, 480}, {350, 200}, {80, 70}},
             Case{BOTTOM, {0, 72, 600, 408}, {0, 0, 600, 72}, {300, 250}, {0, 80}},
             Case{LEFT, {0, 0, 510, 480}, {510, 0, 90, 480}, {250, 200}, {-80, 0}},
         }) {
        DrawerScreen screen{type, type == RIGHT ? DrawerScreen::Input::Touch
                                                : DrawerScreen::Input::Mouse};
        EXPECT_TRUE(boxOf(*screen.shot(), 0xFFFFFF).empty());
        screen.open();
        screen.drawer->validate();
        // A drag the opening way, for TOP from {300, 200} to {300, 280}, must leave the drawer
        // open.
        screen.drag({from, from - back});
        const auto shot = screen.shot();
        EXPECT_EQ(boxOf(*shot, 0xFFFFFF), drawer);
        const std::uint32_t shaded = shot->getPixel(toInt(shade.x), toInt(shade.y));
        // Blue darkened by a quarter: 255 * 0.75 is about 191, which is BF.
        EXPECT_TRUE(looksLike(shaded, 0x0000BF));
        EXPECT_EQ(boxOf(*shot, shaded), shade);

        screen.drag({from, from + back});
        screen.runtime.advance(0.4);
        EXPECT_EQ(boxOf(*screen.shot(), 0x0000FF), (Rect{0, 0, 600, 480}));
        EXPECT_FALSE(screen.drawer->visible());
    }
}

struct Shade : testing::TestWithParam<DrawerScreen::Input> {};
INSTANTIATE_TEST_SUITE_P(By, Shade,
                         testing::Values(DrawerScreen::Input::Mouse, DrawerScreen::Input::Touch));

// A finger's tap reaches the shade as a click, as the mouse's does.
TEST_P(Shade, ClosesItsDrawerOnAClickEvenBeforeItShows) {
    DrawerScreen screen{DrawerType::RIGHT, GetParam()};
    std::string heard;
    screen.drawer->onShowStart.add([&] { heard += 's'; });
    screen.drawer->onShowComplete.add([&] { heard += 'S'; });
    screen.drawer->onHideStart.add([&] { heard += 'h'; });
    screen.drawer->onHideComplete.add([&] { heard += 'H'; });
    screen.drawer->hide();
    screen.drawer->show();
    screen.drawer->show();
    screen.runtime.advance(0.15);
    // The drawer is still sliding at 0.15 seconds; x = 80 lies within the 90 pixels it leaves free
    // at the end.
    screen.tap({80, 100});
    screen.runtime.advance(0.6);
    screen.open();
    // Hiding a hidden drawer and showing one already on its way are silent. The tap cuts the first
    // show short, so its 's' gets no 'S'.
    EXPECT_EQ(heard, "shHsS");
}

TEST(Drawer, DisposedLeavesNothingBehind) {
    DrawerScreen screen{DrawerType::LEFT};
    screen.open();
    screen.drawer->dispose();
    const auto shot = screen.shot();
    EXPECT_EQ(shot->getPixel(0, 0), 0x0000FFu);
    EXPECT_EQ(shot->getPixel(599, 0), 0x0000FFu);
    EXPECT_THROW(screen.drawer->show(), std::logic_error);
}

}  // namespace

}  // namespace ostrel
