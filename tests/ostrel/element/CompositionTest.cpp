/*
 * Runs three coloured pages through a composition and checks both the order of their activations
 * and what is on the screen. The pages write to one shared log, and the colours let a screenshot
 * tell where a page lies. The fixture adds the pages before the book is on the stage; showFirst
 * puts it there, shows A and empties the log, so a test's expected text starts with its own first
 * change.
 */
#include "ostrel/element/Composition.h"

#include "ostrel/element/NavigationBar.h"
#include "ostrel/element/Scrollable.h"
#include "ostrel/element/SideBar.h"
#include "support/ClassicScreen.h"

#include <gtest/gtest.h>

namespace ostrel {

namespace {

using Type = PageTransitionType;

constexpr std::uint32_t RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;
// The navigation bar takes the top 32 of 480 pixels; the point below it in this list lies on the
// bar's back arrow.
constexpr Rect PAGE_AREA{0, 32, 600, 448};
constexpr Point BACK{20, 16};

/// Writes "+" with its name and its data when it is activated, and "-" when it is deactivated.
struct Page final : IPage {
    Page(std::string name, std::uint32_t color, std::string& log) : name(name), log(log) {
        paint(*element, color);
    }
    display::DisplayObject* component() override { return element; }
    std::string title() const override { return name; }
    SideBar* sideBar() const override { return side; }
    bool hasNavigationBar() const override { return hasBar; }
    void preparePage(const std::any&) override {}
    void activate(const std::any& data) override {
        // The data has to be a string literal: the cast asks for const char* and throws for a
        // std::string.
        log += "+" + name + (data.has_value() ? std::any_cast<const char*>(data) : "");
        // Runs after the log entry, so a page change started from here is logged behind this
        // activation.
        onActivate();
    }
    void deactivate(const std::any&) override { log += "-" + name; }
    void dispose() override { element->dispose(); }

    std::string name;
    std::string& log;
    Ref<Element> element = make<Scrollable>();
    Ref<SideBar> side;
    bool hasBar = true;
    Callback onActivate;
};

struct Pages : testing::TestWithParam<ClassicScreen::Input>, ClassicScreen {
    Pages() : ClassicScreen(GetParam()) {
        book->setNavbar(make<NavigationBar>());
        for (const auto& page : {a, b, c})
            book->addPage(page->name, page);
    }
    void showFirst() {
        root->addChild(book);
        show("A");
        log.clear();
    }
    void show(const std::string& name, const std::any& data = {}) {
        book->showPage(name, data);
        // Long enough for a whole transition, so the new page is in place when this returns.
        runtime.advance(0.8);
    }
    void goBack() {
        tap(BACK);
        runtime.advance(0.8);
    }
    Rect seen(std::uint32_t color) { return boxOf(*shot(), color); }

    // Declared before the pages, which keep a reference to it, so it is built before them and
    // outlives them as members.
    std::string log;
    Ref<Composition> book = make<Composition>("book");
    Ref<Page> a = make<Page>("A", RED, log);
    Ref<Page> b = make<Page>("B", GREEN, log);
    Ref<Page> c = make<Page>("C", BLUE, log);
};

// The arrow and the side bar's button are tapped with the mouse and with a finger.
INSTANTIATE_TEST_SUITE_P(By, Pages,
                         testing::Values(ClassicScreen::Input::Mouse, ClassicScreen::Input::Touch));

TEST_P(Pages, GoBackByTheArrowWithTheirData) {
    showFirst();
    show("B", "1");
    show("B", "2");
    show("nowhere");
    show("C");
    goBack();
    EXPECT_EQ(seen(GREEN), PAGE_AREA);
    EXPECT_EQ(book->navbar()->label()->text(), "B");
    goBack();
    // Showing B again with new data activates it without deactivating it, and the unknown name
    // leaves no trace. Going back from C brings B with "1", the data of its first showing, and the
    // next step back leads to A and not to B again.
    EXPECT_EQ(log, "+B1-A+B2+C-B+B1-C+A-B");
    EXPECT_EQ(seen(RED), PAGE_AREA);
    // Back on the first page there is nowhere to return to, so the arrow is no longer drawn.
    EXPECT_EQ(shot()->getPixel(20, 16), 0u);
}

TEST_P(Pages, MayLieLowerAndDoWithoutTheArrow) {
    showFirst();
    book->navbar()->setArrowEnabled(false);
    show("B");
    goBack();
    EXPECT_EQ(book->currentPage(), b);

    book->setContentY(100);
    runtime.advance(0.1);
    EXPECT_EQ(seen(GREEN), (Rect{0, 100, 600, 380}));
}

TEST_P(Pages, MoveInFromTheirSide) {
    showFirst();
    const auto green = [this](Point at) {
        // Keeps just the green part of the colour, so a page that is still half faded in counts
        // too, while the red page gives 0.
        return shot()->getPixel(toInt(at.x), toInt(at.y)) & GREEN;
    };
    // Of the two points, the first is already covered by the new page after 0.33 s and the second
    // is not. Zooming in and fading cover the whole page area from the start, so their second
    // point lies in the navigation bar at y = 10.
    for (const auto& [type, early, late] :
         {std::tuple{Type::SLIDE_RIGHT_TO_LEFT, Point{590, 250}, Point{10, 250}},
          {Type::SLIDE_LEFT_TO_RIGHT, {10, 250}, {590, 250}},
          {Type::SLIDE_TOP_TO_BOTTOM, {300, 40}, {300, 470}},
          {Type::SLIDE_BOTTOM_TO_TOP, {300, 470}, {300, 40}},
          {Type::ZOOM_OUT, {300, 250}, {10, 250}},
          {Type::ZOOM_IN, {10, 250}, {10, 10}},
          {Type::FADE_IN, {10, 250}, {10, 10}}}) {
        book->showPage("B", {}, type);
        runtime.advance(0.33);
        EXPECT_TRUE(green(early)) << int(type);
        EXPECT_FALSE(green(late)) << int(type);
        // The current page changes only when the transition is over.
        EXPECT_EQ(book->currentPage(), a);
        runtime.advance(0.5);
        EXPECT_EQ(seen(GREEN), PAGE_AREA);
        goBack();
    }
}

TEST_P(Pages, AskedForEarlyWaitWithAllTheirArguments) {
    b->hasBar = false;
    book->showPage("A");
    book->showPage("B", "1", Type::NONE, false);
    runtime.advance(0.5);
    // Nothing is activated while the book is off the stage; the requests wait and are then carried
    // out in their order.
    EXPECT_EQ(log, "");
    root->addChild(book);
    runtime.advance(0.15);
    EXPECT_EQ(log, "+A+B1-A");
    // The last argument, false, keeps the change to B out of the history. B also has no navigation
    // bar, so it fills the full 480 pixels of height.
    EXPECT_TRUE(book->history().list().empty());
    book->validate();
    EXPECT_EQ(seen(GREEN), (Rect{0, 0, 600, 480}));
}

TEST_P(Pages, FinishOneChangeBeforeTheNext) {
    // The moments lie at the start of the change to B, within it and near its end. In each case B
    // has to be activated and A deactivated before C comes, and B has to be in the history for the
    // way back.
    for (const double wait : {0.0, 0.2, 0.4, 0.65}) {
        showFirst();
        book->showPage("B");
        runtime.advance(wait);
        show("C");
        EXPECT_EQ(log, "+B-A+C-B") << wait;
        goBack();
        EXPECT_EQ(seen(GREEN), PAGE_AREA) << wait;
    }
}

TEST_P(Pages, MayLeadOnAsTheyAreActivated) {
    showFirst();
    b->onActivate = [this] { book->showPage("A"); };
    show("B");
    // The second change begins only after the first one has finished, so the 0.8 s in show are not
    // enough for both.
    runtime.advance(0.2);
    EXPECT_EQ(log, "+B-A+A-B");
    EXPECT_EQ(seen(RED), PAGE_AREA);
}

TEST_P(Pages, NeverLeaveABlank) {
    showFirst();
    show("B");
    book->showPage("A", {}, Type::NONE, false);
    runtime.advance(0.2);
    // The history still holds A from the change to B, so going back leads from A to A and must
    // leave it on the screen.
    goBack();
    EXPECT_EQ(seen(RED), PAGE_AREA);

    show("B");
    show("C");
    // The way back from C would lead to B. With B removed, it has to pass over that entry and
    // reach A.
    book->removePage("B", true);
    goBack();
    EXPECT_EQ(seen(RED), PAGE_AREA);
}

TEST_P(Pages, OfNoSizeStillChange) {
    showFirst();
    // An element of 0 by 0 gives the transition no picture to move, yet the change has to complete
    // without an error.
    b->element->setFixedSize(0, 0);
    show("B");
    EXPECT_EQ(book->currentPage(), b);
    EXPECT_TRUE(runtime.uncaughtErrors().empty());
}

TEST_P(Pages, EndWithTheirComposition) {
    showFirst();
    book->showPage("B");
    runtime.advance(0.35);
    book->dispose();
    runtime.advance(1);
    // Disposed in mid-change, the book does not finish it: A is not deactivated. C is disposed
    // along with it although it was never shown.
    EXPECT_EQ(log, "+B");
    EXPECT_TRUE(c->element->isDisposed());
    EXPECT_FALSE(OstrelUI::getComposition("book"));
}

TEST_P(Pages, BringASideBarThatClosesWhenTheyGo) {
    a->side = make<SideBar>();
    showFirst();
    tap({570, 16});
    runtime.advance(0.6);
    // The open side bar is 510 wide and leaves 90 pixels of the page at the left; it covers the
    // navigation bar as well.
    EXPECT_EQ(seen(0xFFFFFF), (Rect{90, 0, 510, 480}));
    show("B");
    EXPECT_EQ(seen(GREEN), PAGE_AREA);
    // B has no side bar, so its button is missing there. Back on A the button has to work again,
    // which shows that the bar was closed and not disposed.
    EXPECT_FALSE(book->navbar()->sidebarIcon());
    goBack();
    tap({570, 16});
    EXPECT_TRUE(a->side->openend());
}

}  // namespace

}  // namespace ostrel
