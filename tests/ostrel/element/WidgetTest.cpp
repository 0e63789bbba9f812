/*
 * Operates buttons, toggles, ranges and scrollable lists the way a user would, running each test
 * once with the mouse and once by touch. The Widget fixture owns the screen and builds the two
 * larger set-ups, a range and a list of rows. Gestures go in as presses, moves and releases;
 * advancing the runtime then plays out glides and animations before positions are compared.
 */
#include "ostrel/element/Button.h"
#include "ostrel/element/Range.h"
#include "ostrel/element/Scrollable.h"
#include "ostrel/element/Toggle.h"
#include "support/ClassicScreen.h"

#include <gtest/gtest.h>

namespace ostrel {

namespace {

using Input = ClassicScreen::Input;

struct Widget : testing::TestWithParam<Input> {
    ClassicScreen screen{GetParam()};

    /// 232 pixels wide, so that the knob travels 200.
    Ref<Range> addRange(display::Sprite* parent = nullptr) {
        // The knob is 32 wide, so its centre runs from x = 16 to x = 216 and a pixel is worth 0.5
        // of the default 0 to 100.
        return screen.box<Range>({0, 0, 232, 44}, parent);
    }
    /// A view of 200 pixels on ten empty rows of 100.
    Ref<Scrollable> addList() {
        const auto list = screen.box<Scrollable>({0, 0, 300, 200});
        for (int row = 0; row < 10; ++row)
            screen.box({0, row * 100.0, 300, 100}, list);
        return list;
    }
};
INSTANTIATE_TEST_SUITE_P(By, Widget, testing::Values(Input::Mouse, Input::Touch));

TEST_P(Widget, ButtonReportsTapsWhileEnabled) {
    const auto button = screen.add<Button>();
    int taps = 0;
    button->onTap.add([&] { ++taps; });
    screen.tap(*button);
    // Beside the button, so it must not count.
    screen.tap({170, 30});
    button->setEnabled(false);
    screen.tap(*button);
    // Being enabled and being veiled are separate states, and a tap needs the button enabled and
    // unveiled. Lifting the veil does not enable it, and enabling it does not lift the veil.
    button->showBlocker()->hideBlocker();  // still disabled
    screen.tap(*button);
    button->showBlocker()->setEnabled(true);  // still veiled
    screen.tap(*button);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(button->selected());

    button->hideBlocker();
    // The handler removes and disposes the button while its own signal is being sent, which must
    // not raise an error. It captures a plain pointer, since a Ref stored in the button's own
    // signal would keep the button alive.
    button->onTap.add([self = button.get()] { self->removeFromParent(true); });
    screen.tap(*button);
    EXPECT_EQ(taps, 2);
    EXPECT_TRUE(screen.runtime.uncaughtErrors().empty());
}

TEST_P(Widget, GroupsSelectOneOrSeveral) {
    // One digit per widget after each of the taps 0, 1, 2, 0. With several allowed, a second tap
    // on the first widget deselects it: 111 becomes 011.
    for (const auto& [several, expected] :
         {std::pair{false, "100 010 001 100 "}, {true, "100 110 111 011 "}}) {
        const auto group = make<Group>(several);
        const std::vector<Ref<Element>> widgets{screen.add<Button>(), screen.add<Button>(),
                                                screen.add<Toggle>()};
        for (int i = 0; i < 3; ++i) {
            widgets[i]->setY(i * 70);
            dynamic_cast<IGroupItem&>(*widgets[i]).setGroup(group);
        }
        std::string states;
        for (const int i : {0, 1, 2, 0}) {
            screen.tap(*widgets[i]);
            for (const auto& item : group->items())
                states += item->selected() ? '1' : '0';
            states += ' ';
        }
        EXPECT_EQ(states, expected);
        // Looks 20 pixels into a widget that ends up selected: the first at y = 0, or the second
        // at y = 70 when the first was deselected.
        EXPECT_EQ(screen.shot()->getPixel(20, several ? 90 : 20), Color::GREEN);

        // Disposes the members too, which clears the screen for the next round.
        group->dispose(true);
        EXPECT_TRUE(std::ranges::all_of(widgets, &Element::isDisposed));
    }
}

TEST_P(Widget, ToggleSlidesItsKnob) {
    const auto toggle = screen.add<Toggle>(true);
    int changes = 0;
    toggle->onChanged.add([&] { ++changes; });
    EXPECT_EQ(toggle->assetKnob()->x(), 64);
    screen.tap(*toggle);
    // Right after the tap the knob has barely left 64, so it slides instead of jumping.
    EXPECT_GT(toggle->assetKnob()->x(), 50);
    screen.runtime.advance(0.15);
    EXPECT_EQ(toggle->assetKnob()->x(), 0);
    toggle->setCheckedColor(Color::NONE);
    screen.tap(*toggle);
    EXPECT_TRUE(toggle->selected());
    EXPECT_EQ(changes, 2);
    // Without a colour of its own, the checked state looks grey although the toggle is selected.
    EXPECT_EQ(screen.shot()->getPixel(100, 32), Color::GREY);
}

TEST_P(Widget, RangeFollowsItsKnobOnly) {
    const auto range = addRange();
    std::vector<double> values;
    range->onChange.add([&] { values.push_back(range->value()); });
    // A tap on the track, a hover over the knob and the wheel must report nothing; the values
    // below come from the drag alone.
    screen.tap({150, 22});
    screen.runtime.pointer(Screen2D::Phase::Hover, {16, 22});
    screen.runtime.wheel(2);
    screen.drag({{16, 22}, {400, 300}, {117, 22}});
    // x = 400 is limited to 100, and x = 117 gives (117 - 16) * 0.5 = 50.5. The repeats show that
    // onChange also fires when the value stays the same.
    EXPECT_EQ(values, (std::vector<double>{0, 100, 50.5, 50.5, 50.5}));

    range->setTicks(4);
    screen.drag({{117, 22}, {110, 22}});
    EXPECT_EQ(range->value(), 21);
    // The fill covers the value's share of the knob's travel: 21 % of 200.
    EXPECT_NEAR(range->assetFill()->width(), 42, 1e-6);
}

TEST_P(Widget, RangeShowsItsValueAndBearsEmptySpans) {
    const auto range = addRange();
    range->setHasValueField(true);
    range->setValue(150);
    EXPECT_EQ(range->valueField()->text(), "100");
    range->setValue(33.333);
    EXPECT_EQ(range->valueField()->text(), "33.3");
    range->setRoundValues(true);
    EXPECT_EQ(range->valueField()->text(), "33");
    range->setMaxValue(20);
    screen.runtime.step();
    // Lowering the maximum does not pull the value down; only the fill is limited, to the knob's
    // full travel.
    EXPECT_EQ(range->value(), 33);
    EXPECT_EQ(range->assetFill()->width(), range->assetBackground()->width() - 32);
    range->setMaxValue(100);

    range->setWidth(32 + 72);
    screen.runtime.step();
    screen.drag({{16, 22}, {90, 22}});
    // A drag at this narrow width must leave the value as it was.
    EXPECT_EQ(range->value(), 33);

    range->setWidth(232);
    range->setMinValue(100);
    screen.runtime.step();
    screen.drag({{16, 22}, {90, 22}});
    // Minimum and maximum are both 100 here, so the position must not be worked out by dividing by
    // their difference.
    EXPECT_EQ(range->value(), 100);
}

TEST_P(Widget, RangeHoldsItsScrollableStill) {
    const auto list = addList();
    const auto range = addRange(list);
    // The drag also climbs 30 pixels, which would scroll the list if the knob did not hold it
    // still.
    screen.drag({{16, 35}, {60, 5}});
    screen.runtime.advance(0.2);
    EXPECT_GT(range->value(), 0);
    EXPECT_EQ(list->scrollPositionY(), 0);

    screen.press({60, 22});
    // Disposed in mid-press, the range must give the list free again, or the next drag could not
    // scroll it.
    range->dispose();
    screen.release({60, 22});
    screen.drag({{250, 150}, {250, 130}});
    EXPECT_GT(list->scrollPositionY(), 0);
}

TEST_P(Widget, AFlickGlidesAndASlowDragStopsDead) {
    const auto list = addList();
    screen.press({50, 150});
    // The pause makes this a slow drag: the list moves by 20 pixels and has no speed left on
    // release.
    screen.runtime.advance(0.3);
    screen.move({50, 130});
    screen.release({50, 130});
    screen.runtime.advance(0.5);
    EXPECT_EQ(list->scrollPositionY(), 20);

    screen.drag({{50, 150}, {30, 130}});
    // Each frame keeps 92 % of the speed, so after 18.4 the glide adds about 18.4 / (1 - 0.92) =
    // 230 pixels to the 40 already scrolled, hence 270.
    EXPECT_NEAR(list->speedY(), 20 * 0.92, 1e-9);
    EXPECT_EQ(list->scrollbarV()->alpha(), 0.5);
    screen.runtime.advance(3.5);
    EXPECT_NEAR(list->scrollPositionY(), 270, 10);
    EXPECT_EQ(list->scrollPositionX(), 0);
    EXPECT_EQ(list->scrollbarV()->alpha(), 0);
    // The bar moves at the ratio of view to content, 200 / 1000.
    EXPECT_EQ(list->scrollbarV()->y(), list->scrollPositionY() / 5);
    EXPECT_FALSE(list->scrollbarH()->visible());

    screen.drag({{50, 190}, {50, 10}});
    screen.runtime.advance(3);
    // The end of the content: 1000 - 200 = 800.
    EXPECT_EQ(list->scrollPositionY(), 800);

    // Dragged slowly past the end, it does not stay there.
    screen.press({50, 100});
    screen.runtime.advance(0.3);
    screen.move({50, 60});
    EXPECT_EQ(list->scrollPositionY(), 840);
    screen.release({50, 60});
    screen.runtime.step();
    EXPECT_EQ(list->scrollPositionY(), 800);
}

TEST_P(Widget, WideContentScrollsSidewaysWhileThatAxisIsEnabled) {
    const auto view = screen.box<Scrollable>({0, 0, 200, 200});
    screen.box({0, 0, 1000, 600}, view);
    view->centerContent();
    // Half of what overflows: (1000 - 200) / 2 = 400 across and (600 - 200) / 2 = 200 down.
    EXPECT_EQ(view->scrollPositionX(), 400);
    EXPECT_EQ(view->scrollPositionY(), 200);

    screen.drag({{190, 100}, {10, 100}});
    EXPECT_TRUE(view->scrollbarH()->visible());
    screen.runtime.advance(3);
    EXPECT_EQ(view->scrollPositionX(), 800);
    EXPECT_EQ(view->scrollbarH()->x(), 160);

    view->setScrollHEnabled(false);
    screen.drag({{10, 100}, {190, 100}});
    EXPECT_EQ(view->scrollPositionX(), 800);
}

TEST_P(Widget, ScrollableCullsWhatIsOutOfView) {
    const auto list = addList();
    std::string heard;
    auto& first = dynamic_cast<Element&>(*list->getChildAt(0));
    first.onDeactivated.add([&] { heard += '-'; });
    first.onActivated.add([&] { heard += '+'; });
    screen.drag({{50, 150}, {50, 130}});
    screen.runtime.advance(3);
    // The flick comes to rest near 250, so the view spans about 250 to 450: row 0 is above it, row
    // 3 inside and row 6 below.
    EXPECT_FALSE(first.visible());
    EXPECT_TRUE(list->getChildAt(3)->visible());
    EXPECT_FALSE(list->getChildAt(6)->visible());
    list->resetScrollPosition();
    screen.runtime.step();
    EXPECT_EQ(heard, "-+");

    screen.runtime.wheel(-3);
    // Three notches give a speed of 15 with the mouse; a touch screen ignores the wheel.
    EXPECT_EQ(list->speedY(), GetParam() == Input::Mouse ? 15 : 0);
}

}  // namespace

}  // namespace ostrel
