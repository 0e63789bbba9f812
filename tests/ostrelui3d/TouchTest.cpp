/*
 * Sends simulated touches through gestures, buttons and scrolling lists and records what they
 * report. The helper types stand between the toolkit and the tests: they count or log callbacks,
 * so that a test can compare a whole history in one check. Time passes only when a test advances
 * the runtime, which decides between long and short taps, lets a button's pop finish and lets a
 * flick glide to its end.
 */
#include "ostrelui3d/element/Button.h"
#include "ostrelui3d/element/Scrollable.h"
#include "ostrelui3d/layout/VerticalLayout.h"
#include "ostrelui3d/style/DefaultButtonStyle.h"
#include "platform/base/Numbers.h"
#include "support/ToolkitScreen.h"

#include <gmock/gmock.h>

using namespace ostrelui3d;
using testing::ElementsAre;
using Phase = Screen2D::Phase;

namespace {

struct Pad : ToolkitScreen {
    Pad() {
        tapping->onGesture.add([this] { taps.push_back(tapping->isLongTap()); });
    }

    // Has to be declared before the gesture, whose initialiser uses it.
    Ref<display::Quad> quad = add<display::Quad>(200, 200);
    Ref<TapGesture> tapping = make<TapGesture>(quad);
    std::vector<bool> taps;  // whether each was a long one
};

// Stands in for a real sound by logging the volume of each play. It hands back no channel, so
// whoever plays it must cope with null.
struct Click final : audio::Sound {
    Ref<audio::Channel> play(double volume, int, double) override {
        volumes.push_back(volume);
        return nullptr;
    }
    double length() const override { return 0; }

    std::vector<double> volumes;
};

/// Its label sits a little above the middle.
struct RaisedLabel final : DefaultTextStyle {
    int marginTop() const override { return -8; }
};

// Red when up and green when down, which lets a shot tell the state. The label and the sound are
// members handed out again at each request, so a test can inspect the very click that its button
// played.
struct ClickingStyle final : DefaultButtonStyle {
    ClickingStyle() {
        setUpState(Screen2D::texture(200, 80, 0xFFFF0000));
        setDownState(Screen2D::texture(200, 80, 0xFF00FF00));
    }
    Ref<ITextStyle> textStyle() const override { return label; }
    Ref<audio::Sound> sound() const override { return click; }

    Ref<RaisedLabel> label = make<RaisedLabel>();
    Ref<Click> click = make<Click>();
};

// Writes a + for each activation and a - for each deactivation, so the string shows their order as
// well as their number.
struct Row final : Element {
    void activate(const std::any&) override { history += '+'; }
    void deactivate(const std::any&) override { history += '-'; }

    std::string history;
};

struct List final : Scrollable {
    List() {
        _onScroll.add([this] { ++moves; });
    }

    int moves = 0;
};

/// Presses, waits, and lets go straight after a last step.
void flick(Screen2D& screen, Point step, double heldFor = 0) {
    const Point start{50, 50};
    screen.touch(Phase::Began, start);
    screen.runtime.advance(heldFor);
    // The last move and the release go straight to the runtime with no time between them, so the
    // release still has the speed of the step.
    screen.runtime.pointer(Phase::Moved, start + step);
    screen.runtime.pointer(Phase::Ended, start + step);
    screen.runtime.advance(3);
}

}  // namespace

TEST(TapGesture, ToleratesHalfAUnitOfTravel) {
    // Half a unit is 32 pixels: 4 * 8 = 32 is still a tap and 3 * 11 = 33 is not. Fifty steps of
    // 0.9 travel 45 and tap all the same, so steps that small do not use up the allowance.
    const std::tuple<int, double, bool> cases[] = {{4, 8, true}, {3, 11, false}, {50, 0.9, true}};
    Pad pad;
    for (const auto& [steps, step, taps] : cases) {
        pad.taps.clear();
        pad.touch(Phase::Began, {10, 10});
        for (int i = 1; i <= steps; ++i)
            pad.touch(Phase::Moved, {10 + i * step, 10});
        pad.touch(Phase::Ended, {10 + steps * step, 10});
        EXPECT_EQ(pad.taps.size(), taps) << steps;
    }
}

TEST(TapGesture, IgnoresASecondFingerAndForgetsATouchThatEndsWhileDisabled) {
    Pad pad;
    pad.touch(Phase::Began, {10, 10}, 1);
    // The gesture follows the finger that came first, so the second one can go down and up without
    // making a tap.
    pad.touch(Phase::Began, {90, 90}, 2);
    pad.touch(Phase::Ended, {90, 90}, 2);
    pad.tapping->setEnabled(false);
    pad.touch(Phase::Ended, {10, 10}, 1);
    EXPECT_TRUE(pad.taps.empty());

    // The first touch ended unseen while the gesture was disabled. If it were still remembered,
    // this new tap would be ignored.
    pad.tapping->setEnabled(true);
    pad.tap({10, 10});
    EXPECT_EQ(pad.taps.size(), 1u);
}

TEST(TapGesture, ALongTapTakesThePlaceOfTheRelease) {
    Pad pad;
    pad.tapping->setLongTapEnabled(true);
    // The limit lies between the two times. Held for 0.8 the long tap is reported and the release
    // adds nothing; held for 0.6 the release makes an ordinary tap.
    for (const double held : {0.8, 0.6}) {
        pad.touch(Phase::Began, {10, 10});
        pad.runtime.advance(held);
        pad.touch(Phase::Ended, {10, 10});
        pad.runtime.advance(1);
    }
    EXPECT_THAT(pad.taps, ElementsAre(true, false));
}

TEST(TranslateGesture, ReportsEachStepAndMayVetoATap) {
    Pad pad;
    const auto drag = make<TranslateGesture>(pad.quad);
    std::vector<double> steps;
    drag->onGesture.add([&] { steps.push_back(drag->translateX()); });
    drag->onStop.add([&] { steps.push_back(0); });
    // std::equal_to is true only for a gesture compared with itself, so the drag on the same quad
    // does not pass and the tap is refused. Once the drag is disposed, nothing stands in its way.
    pad.tapping->checkOverlappingGesturesCallback = std::equal_to<BaseGesture*>{};

    pad.touch(Phase::Began, {10, 10});
    pad.touch(Phase::Moved, {13, 10});
    pad.touch(Phase::Moved, {18, 10});
    pad.touch(Phase::Ended, {19, 10});
    // The moves report 13 - 10 = 3 and 18 - 13 = 5. The release at 19 reports 6, counted from 13,
    // the place before the last move, and the 0 comes from onStop.
    EXPECT_THAT(steps, ElementsAre(3, 5, 6, 0));
    EXPECT_TRUE(pad.taps.empty());

    drag->dispose();
    pad.tap({10, 10});
    EXPECT_EQ(pad.taps.size(), 1u);
}

TEST(Button, PopsTogglesAndClicksAndComesToRestAfterQuickTaps) {
    ToolkitScreen screen;
    const auto style = make<ClickingStyle>();
    const auto button = screen.add<Button>(style);
    button->setPosition(100, 100);
    button->setIsToggle(true);
    std::vector<bool> states;
    button->onTap.add([&](Button* tapped) { states.push_back(tapped->selected()); });

    screen.tap({150, 150});
    // The pop enlarges the button by a tenth around its centre: 200 grows by 20, of which 10 go to
    // the left, and 80 becomes 88.
    EXPECT_NEAR(button->bounds(nullptr).x, 90, 1e-6);
    EXPECT_NEAR(button->bounds(nullptr).height, 88, 1e-6);
    Button::setMasterVolume(0);
    screen.tap({150, 150});
    screen.tap({150, 150});
    button->setEnabled(false);
    screen.tap({150, 150});
    button->setEnabled(true);
    screen.runtime.advance(0.6);

    EXPECT_THAT(states, ElementsAre(true, false, true));
    EXPECT_THAT(style->click->volumes, ElementsAre(1, 0, 0));
    // Three taps counted and the one on the disabled button did not, so it ends selected and
    // green. Quick taps must not add up their pops: at rest it has its exact place and size again.
    EXPECT_EQ(boxOf(*screen.shot(), 0x00FF00), (Rect{100, 100, 200, 80}));
}

TEST(Button, CentresItsLabelByTheLabelsMargins) {
    ToolkitScreen screen;
    const auto button = screen.add<Button>(make<ClickingStyle>());
    button->label()->setText("Play");
    screen.runtime.step();
    const Text& label = *button->label();
    const int width = toInt(label.width()), height = toInt(label.height());
    EXPECT_EQ(Point(button->width(), button->height()), Point(200, 80));
    // Guards the check below, which an empty label of width 0 would also pass.
    EXPECT_GT(width, 0);
    EXPECT_EQ(Point(label.x(), label.y()), Point((200 - width) >> 1, ((80 - height) >> 1) - 8));
}

TEST(Button, MayBeThrownAwayByItsOwnTap) {
    ToolkitScreen screen;
    // Held weakly, so that the button can really go. It has to outlive its own onTap call, and
    // whatever the tap started must not keep it or touch it afterwards.
    const Weak<Button> button = screen.add<Button>(make<ClickingStyle>());
    button->label()->setText("OK");
    button->onTap.add([](Button* tapped) { tapped->removeFromParent(true); });
    screen.tap({50, 50});
    screen.runtime.advance(1);
    EXPECT_FALSE(button);
}

TEST(Scrollable, AFlickGlidesButASlowDragAndShortContentDoNot) {
    // A quick step of 10 glides on to 125. With content of 130 in a list of 100 only 30 can be
    // scrolled, yet the callbacks go on for all 139 moves. A pause of a second before the step, or
    // content that just fits, gives no scrolling at all.
    const struct {
        Point step;
        double heldFor;
        double content;
        int moves;
        double distance;
    } cases[] = {
        {{-10, 0}, 0, 1000, 111, 125}, {{0, -10}, 0, 1000, 139, 125}, {{0, -10}, 0, 130, 139, 30},
        {{0, -10}, 1, 1000, 0, 0},     {{0, -10}, 0, 100, 0, 0},
    };
    ToolkitScreen screen;
    for (const auto& [step, heldFor, content, moves, distance] : cases) {
        const auto list = screen.box<List>(100, 100);
        list->addChild(make<display::Quad>(content, content));
        flick(screen, step, heldFor);
        EXPECT_EQ(list->moves, moves);
        // Scrolling counts downwards from 0, and only the axis of the flick moves, so the sum is
        // the negative distance.
        EXPECT_NEAR(list->scrollX() + list->scrollY(), -distance, 0.02);
    }
}

TEST(Scrollable, StillScrollsWhenItIsPutBackOnTheStage) {
    ToolkitScreen screen;
    const auto list = screen.box<List>(100, 100);
    list->addChild(make<display::Quad>(100, 1000));
    flick(screen, {0, -10});
    list->removeFromParent();
    screen.root->addChild(list);
    flick(screen, {0, -10});
    // Twice the moves and twice the distance show that the list still listens after its return,
    // does so only once, and kept its scroll position.
    EXPECT_EQ(list->moves, 2 * 139);
    EXPECT_NEAR(list->scrollY(), -250, 0.04);
}

TEST(Scrollable, ClipsItsRowsAndTellsThoseThatLeaveAndReturn) {
    ToolkitScreen screen;
    const auto list = screen.box<Scrollable>(100, 100);
    list->setLayout(make<VerticalLayout>(0));
    std::vector<Ref<Row>> rows;
    for (int i = 0; i < 4; ++i)
        rows.emplace_back(screen.box<Row>(100, 60, list))->addChild(make<display::Quad>(300, 60));
    EXPECT_EQ(boxOf(*screen.shot(), 0xFFFFFF), (Rect{0, 0, 100, 100}));

    // The rows start at 0, 60, 120 and 180. Scrolled by -61 the first ends at -1 and leaves, while
    // the third comes in at 59; scrolling back reverses both. The third also begins with a -,
    // because 120 lies outside from the start, and the second is never fully out of view.
    for (const double y : {-61, 0}) {
        list->setScrollY(y);
        screen.runtime.advance(0.1);
    }
    EXPECT_EQ(rows[0]->history, "-+");
    EXPECT_EQ(rows[1]->history, "");
    EXPECT_EQ(rows[2]->history, "-+-");

    // A border of 50 moves the right limit from 100 to 50, and a row that starts at 60 now lies
    // beyond it.
    rows[0]->setX(60);
    list->setCullingBorderRight(50);
    screen.runtime.advance(0.1);
    EXPECT_EQ(rows[0]->history, "-+-");
}
