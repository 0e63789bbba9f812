/*
 * Exercises the static services of OstrelUI: its set-up, delayed calls, pop-ups and the register
 * of compositions. Their state is shared, so each test builds its own ClassicScreen first and
 * moves time on through that screen's runtime.
 */
#include "ostrel/element/Composition.h"
#include "support/ClassicScreen.h"

#include <gtest/gtest.h>

namespace ostrel {

namespace {

TEST(OstrelUI, IgnoresASecondInit) {
    ClassicScreen screen;
    // Had the second call counted, the root would be the new sprite and the unit would no longer
    // be 64 pixels.
    OstrelUI::init(&runtime::stage(), make<display::Sprite>(), 3);
    EXPECT_EQ(OstrelUI::root(), screen.root);
    EXPECT_EQ(OstrelUI::getPixelSizeFromUnits(1), 64);
}

TEST(OstrelUI, KeepsOneDelayedCallAMethodAndHoldsItInTheBackground) {
    ClassicScreen screen;
    std::vector<int> calls;
    const Updater::Method method = [&](const std::any& n) {
        calls.push_back(std::any_cast<int>(n));
    };
    OstrelUI::addDelayedCall(1, method, 1);
    // The method is the key, so this call replaces the one due after 1 s, and 1 is never heard.
    // The new one falls due 0.5 s into the background phase and is held until the first step after
    // the return.
    OstrelUI::addDelayedCall(2, method, 2);
    screen.runtime.advance(1.5);
    screen.runtime.setActive(false);
    screen.runtime.advance(1.5);
    EXPECT_TRUE(calls.empty());
    screen.runtime.setActive(true);
    screen.runtime.step();
    EXPECT_EQ(calls, std::vector{2});

    OstrelUI::delay(method, 3);
    OstrelUI::removeDelayedCall(method);
    // A delayed call may itself add one: the 4 arrives within the same 0.1 s. The 3 was removed
    // and the 5 is dropped by dispose, which leaves 2 and 4.
    OstrelUI::delay([&] { OstrelUI::addDelayedCall(0, method, 4); });
    screen.runtime.advance(0.1);
    OstrelUI::delay(method, 5);
    OstrelUI::dispose();
    screen.runtime.advance(0.1);
    EXPECT_EQ(calls, (std::vector{2, 4}));
}

TEST(OstrelUI, FadesPopUpsAndDisposesThemAfterwards) {
    ClassicScreen screen;
    const auto popup = make<Element>();
    int heard = 0;
    popup->onActivated.add([&](Element*, const std::any& n) { heard += std::any_cast<int>(n); });
    OstrelUI::showPopUp(popup, 5);
    // The pop-up is activated with its data at once, while it is still transparent. It is cached
    // as a bitmap just for the fade.
    EXPECT_EQ(heard, 5);
    EXPECT_EQ(popup->width(), 600);
    EXPECT_EQ(popup->alpha(), 0);
    EXPECT_TRUE(popup->cacheAsBitmap());

    // Shown again before it was disposed, it lives on.
    OstrelUI::removePopUp(popup);
    OstrelUI::showPopUp(popup, 1);
    screen.runtime.advance(0.2);
    EXPECT_EQ(popup->alpha(), 1);
    EXPECT_FALSE(popup->cacheAsBitmap());

    OstrelUI::removePopUp(popup);
    // The pop-up leaves its parent at once but is disposed later, and that gap is what allows it
    // to be shown again above.
    EXPECT_FALSE(popup->parent());
    EXPECT_FALSE(popup->isDisposed());
    screen.runtime.advance(0.2);
    EXPECT_TRUE(popup->isDisposed());
}

TEST(OstrelUI, NeverGivesTwoCompositionsOneId) {
    ClassicScreen screen;
    const auto first = make<Composition>();
    const auto second = make<Composition>();
    EXPECT_EQ(OstrelUI::getComposition("$comp0"), first);
    first->dispose();
    make<Composition>();
    // The third composition must not take over the number that the first one gave up.
    EXPECT_FALSE(OstrelUI::getComposition("$comp0"));
    EXPECT_EQ(OstrelUI::getComposition("$comp1"), second);
}

}  // namespace

}  // namespace ostrel
