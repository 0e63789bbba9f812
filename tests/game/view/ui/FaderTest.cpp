/*
 * Drives the game's curtain and the button flash on a running game and checks what is on the stage
 * at chosen moments. The curtain is one shared object, so the tests take it from Fader::instance()
 * after the start screen is up and leave it to the running game. Handlers write into a string,
 * which makes the order of events part of the check, and game.wait moves the game on between a
 * call and its result.
 */
#include "game/view/ui/Fader.h"

#include "game/view/ui/ButtonFlash.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Layer.h"
#include "support/Interface.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using namespace support;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

bool takesTouches() {
    return !display::Layer::current()->covered();
}

TEST(Fader, BootEndsWithTheStatementAndEachModeLeavesNothingBehind) {
    playtest::Game game;
    // The loading picture and the logo give way to nothing but the statement.
    game.waitFor("the start screen", [&] { return !game.module().empty(); });
    EXPECT_THAT(shown<display::Bitmap>(*Fader::instance()), testing::SizeIs(2));
    EXPECT_THAT(shown<display::Image>(*Fader::instance()), testing::SizeIs(2));
    game.waitFor("the statement",
                 [] { return shown<display::Bitmap>(*Fader::instance()).empty(); });
    EXPECT_THAT(shown<display::Image>(*Fader::instance()), testing::IsEmpty());
    EXPECT_THAT(texts(*Fader::instance()), ElementsAre(testing::HasSubstr("MIND YOUR STEP")));
    game.awaitStartScreen();

    Fader& curtain = *Fader::instance();
    std::string heard;
    curtain.onStart.add([&] { heard += "start "; });
    curtain.onFadedIn.add([&] { heard += "down "; });
    // The handler asks about touches at the moment it runs: onEnd has to come while the layer is
    // still covered, or the string gets "too late" and the comparison below fails.
    curtain.onEnd.add([&] { heard += takesTouches() ? "too late" : "end"; });
    for (const Fader::Mode mode :
         {Fader::MODE_PRELOADING, Fader::MODE_LOADING_MAP, Fader::MODE_LOADING_LEVEL,
          Fader::MODE_LOADING_EXTRO, Fader::MODE_TO_BE_CONTINUED, Fader::MODE_CONTEXT_LOST}) {
        SCOPED_TRACE(mode);
        // The handlers are added once, before the loop, and stay for all six modes, so the string
        // has to be emptied for each.
        heard.clear();
        curtain.start(0.5, 2, mode);
        EXPECT_FALSE(takesTouches());
        game.wait(0.5);
        EXPECT_EQ(curtain.y(), 0);
        const auto labels = shown<display::TextField>(curtain);
        ASSERT_EQ(labels.size(), 1U);
        EXPECT_GT(labels[0]->x(), 0);

        // The two times add up to 0.7 s, so the check at 0.6 s falls before the curtain is up and
        // touches must still be refused.
        curtain.fadeOut(0.5, 0.2);
        game.wait(0.6);
        EXPECT_FALSE(takesTouches());
        game.wait(2);
        EXPECT_EQ(heard, "start down end");
        EXPECT_TRUE(takesTouches() && game.curtainIsUp());
        EXPECT_EQ(shown<display::DisplayObject>(curtain).size(), 2U);  // itself and the black
    }
}

TEST(Fader, ANewDropCancelsAWaitingLift) {
    playtest::Game game;
    game.awaitStartScreen();
    Fader& curtain = *Fader::instance();
    curtain.fadeIn(0, Fader::MODE_LOADING_MAP);
    curtain.fadeOut(0.5, 1);
    curtain.fadeIn(0.5, Fader::MODE_TO_BE_CONTINUED);
    // The cancelled lift would have been over after 1 + 0.5 = 1.5 s, so after 3 s a curtain still
    // at 0 shows that it did not run.
    game.wait(3);
    EXPECT_EQ(curtain.y(), 0);
    EXPECT_FALSE(takesTouches());
    EXPECT_THAT(texts(curtain), ElementsAre(EndsWith("CONTINUED...")));
}

TEST(ButtonFlash, BlinksOverItsReferenceAndNotAfterItIsDisposed) {
    playtest::Game game;
    game.awaitStartScreen();
    const auto reference = make<display::Sprite>();
    reference->addChild(make<display::Quad>(100, 40));
    const auto flash = make<ButtonFlash>(reference);

    flash->show(false, 0, 6);
    flash->show(false, 0, 6);
    // The flash is 170 wide and centred on a reference 100 wide: (100 - 170) / 2 = -35.
    EXPECT_NEAR(flash->bounds(reference).x, -35, 0.01);
    EXPECT_NEAR(flash->width(), 170, 0.01);
    // The two checks put the end of the blinking between 1.5 s and 1.7 s, with show called twice
    // in a row beforehand.
    game.wait(1.5);
    EXPECT_TRUE(flash->parent());
    game.wait(0.2);
    EXPECT_FALSE(flash->parent());

    flash->show(false, 0.5);
    flash->dispose();
    // Waiting 0.6 s outlasts the 0.5 given to show, so a flash still pending after dispose would
    // have turned up on the reference.
    game.wait(0.6);
    EXPECT_THAT(shown<ButtonFlash>(*reference), IsEmpty());
}

}  // namespace
