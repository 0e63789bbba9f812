/*
 * Checks when text is turned into a picture and how large the result is. Styled text is set and
 * measured through its inner text field, then compared with the pixels of a screen shot; the
 * native variant is also edited by simulated taps and keys. Several tests run at a scale of 0.5,
 * so font sizes are given at twice the size that is used.
 */
#include "ostrelui3d/element/Text.h"
#include "ostrelui3d/element/NativeText.h"
#include "platform/base/Numbers.h"
#include "platform/gpu/Context.h"
#include "support/ToolkitScreen.h"

#include <gtest/gtest.h>

using namespace ostrelui3d;

TEST(Text, IsRasterisedOnlyWhenItsWordsChange) {
    ToolkitScreen screen{0.5};
    const auto text = screen.add<Text>(make<EmbossedStyle>());
    EXPECT_EQ(text->fontSize(), 37);
    EXPECT_FALSE(text->picture());

    text->setText("100");
    // Held weakly, to tell whether the picture was replaced: it must survive changes of colour and
    // size and a repeated "100", and go when the words really change.
    const Weak<display::Image> first = text->picture();
    text->setFontColor(0xFCCE16);
    text->setFontSize(75);
    text->setText("100");
    EXPECT_TRUE(boxOf(*screen.shot(), 0xFCCE16).empty());
    // The new size is already reported, 75 * 0.5 = 37.5 rounded up to 38, although the old picture
    // is still on show.
    EXPECT_EQ(text->fontSize(), 38);
    EXPECT_TRUE(first);

    const std::size_t onTheGpu = gpu::liveObjects();
    text->setText("101");
    EXPECT_FALSE(boxOf(*screen.shot(), 0xFCCE16).empty());
    EXPECT_FALSE(first);
    // The new picture takes the place of the old one on the GPU; a higher count would mean that
    // the old texture was left behind.
    EXPECT_EQ(gpu::liveObjects(), onTheGpu);
}

TEST(Text, IsCentredByItsMeasuredSizeAndItsGlowFadesOutInsideThePicture) {
    ToolkitScreen screen;
    const auto text = make<Text>(make<EmbossedStyle>());
    text->setAlignH(HAlign::CENTER);
    screen.box(300, 200)->addChild(text);
    text->setText("HÅH");
    EXPECT_EQ(text->width(), toInt(text->textField()->textWidth()));
    EXPECT_EQ(text->x(), (300 - toInt(text->width())) >> 1);
    const Rect letters = boxOf(*screen.shot(), 0xFFFFFF);
    EXPECT_NEAR(letters.x + letters.width / 2, 150, 1);

    // Descenders and accents reach furthest down and up. The wide field makes room at the sides,
    // so that a glow cut off at an edge would show as dense border pixels.
    text->setText("jÉgÅf");
    text->textField()->setWidth(500);
    const auto pixels = text->textField()->rasterize().pixels;
    const int right = pixels->width() - 1, bottom = pixels->height() - 1;
    std::uint32_t densest = 0;
    for (int i = 0; i <= right; ++i) {
        densest = std::max({densest, pixels->getPixel32(i, 0), pixels->getPixel32(i, bottom),
                            pixels->getPixel32(0, i), pixels->getPixel32(right, i)});
    }
    // Alpha is the top byte of a pixel, so the largest packed value also has the largest alpha,
    // and the shift leaves just that.
    EXPECT_LT(densest >> 24, 8u);
}

TEST(Text, WrapsAtTheWidthThatItsModeGives) {
    ToolkitScreen screen{0.5};
    const std::string words = "The mummy wakes when the third plate is pressed down";
    const auto text = make<Text>(make<EmbossedStyle>());
    text->setSizeMode(TextSizeMode::FIXED_WIDTH);
    text->setWidthSizeMode(SizeMode::RELATIVE_TO_PARENT);
    screen.box(500, 300)->addChild(text);
    text->setText(words);
    // No width is set on the text itself: it wraps at the 500 of its parent. The height is that of
    // the text plus 6.
    EXPECT_EQ(text->width(), 500);
    EXPECT_EQ(text->textField()->numLines(), 2);
    EXPECT_EQ(text->height(), text->textField()->textHeight() + 6);
    // Letters taller than a single line prove that the second line was drawn too, not only
    // counted.
    EXPECT_GT(boxOf(*screen.shot(), 0xFFFFFF).height, text->textField()->lineHeight());

    const auto narrow = screen.add<Text>(make<EmbossedStyle>());
    narrow->setSizeMode(TextSizeMode::MAX_WIDTH);
    narrow->setMaxWidth(250);
    narrow->setText(words);
    EXPECT_EQ(narrow->width(), 250);
    EXPECT_NEAR(narrow->picture()->height(), narrow->height(), 12);
}

TEST(NativeText, ShrinksATextThatIsTooLongForIt) {
    ToolkitScreen screen{0.5};
    const auto name = make<NativeText>(make<EmbossedStyle>());
    name->setFontSize(80);
    screen.box(400, 300)->addChild(name);
    // Calling validate() applies the new words before the shot, so each count of letters is
    // measured in its own size.
    const auto lettersOf = [&](int count) {
        name->setText(std::string(count, 'H'));
        name->validate();
        return boxOf(*screen.shot(), 0xFFFFFF);
    };
    const double fullHeight = lettersOf(3).height;
    const Rect squeezed = lettersOf(24);
    EXPECT_LT(squeezed.height, 0.7 * fullHeight);
    EXPECT_GT(squeezed.width, 350);
    // Shrinking starts from the font size that was set, not from the last shrunken one, so a short
    // text gets its full height back.
    EXPECT_EQ(lettersOf(3).height, fullHeight);
}

TEST(NativeText, ShowsItsPlaceholderUntilANameIsTyped) {
    ToolkitScreen screen{0.5};
    const auto name = make<NativeText>(make<EmbossedStyle>());
    name->setFont("Chalkboard SE");
    name->setFontSize(80);
    name->setMaxChars(6);
    name->setRestrict("a-z A-Z0-9_-");
    name->setPlaceHolderText("Your name");
    name->setPlaceHolderTextColor(0x00FF00);
    name->validate();
    screen.box(400, 300)->addChild(name);
    EXPECT_EQ(name->height(), 60);
    EXPECT_GT(boxOf(*screen.shot(), 0x00FF00).width, 100);

    // The tap lands inside the field, which is 60 high, and far to the right of the letters.
    // Taking the focus is enough to hide the placeholder.
    screen.tap({390, 30});
    EXPECT_TRUE(boxOf(*screen.shot(), 0x00FF00).empty());
    screen.runtime.type("Eva!_1234");
    // Typing stays in the editor until it is confirmed. The "!" is refused by the restriction and
    // six characters are the limit, so Enter stores "Eva_12".
    EXPECT_EQ(name->text(), "");
    screen.runtime.key({runtime::Key::Enter});
    EXPECT_EQ(name->text(), "Eva_12");
    EXPECT_GT(boxOf(*screen.shot(), 0xFFFFFF).width, 80);

    screen.tap({390, 30});
    screen.runtime.key({runtime::Key::Backspace});
    // A tap below the field ends the editing just as Enter does, and stores the shortened name.
    screen.tap({390, 200});
    EXPECT_EQ(name->text(), "Eva_1");

    screen.tap({390, 30});
    // Disposed in the middle of an edit, the element must also take its editor off the classic
    // stage.
    name->dispose();
    EXPECT_EQ(display::classicStage().numChildren(), 0);
    EXPECT_TRUE(boxOf(*screen.shot(), 0xFFFFFF).empty());
}

TEST(Text, TheFixedModesKeepTheSidesThatTheyWereGiven) {
    ToolkitScreen screen;
    for (const TextSizeMode mode : {TextSizeMode::FIXED, TextSizeMode::FIXED_HEIGHT}) {
        const auto text = screen.add<Text>(make<EmbossedStyle>());
        text->setSizeMode(mode);
        text->setWidth(400);
        text->setHeight(150);
        text->setText("Gold");
        const display::TextField& field = *text->textField();
        // Only FIXED keeps the given 400. FIXED_HEIGHT drops it and takes the measured text plus
        // 6, while both keep the height of 150. The inner field has to match the outer size in
        // either mode.
        EXPECT_EQ(text->width(), mode == TextSizeMode::FIXED ? 400 : field.textWidth() + 6);
        EXPECT_EQ(text->height(), 150);
        EXPECT_EQ(Point(field.width(), field.height()), Point(text->width(), 150));
    }
}
