/*
 * Measures how a text sizes itself, places an icon beside its field and crops what does not fit.
 * Setters take effect on validate() or the next frame, so each expectation comes after one of
 * these. The inner textField() holds what is displayed, while text() keeps the full string.
 */
#include "ostrel/element/Text.h"

#include "platform/display/Image.h"
#include "support/ClassicScreen.h"

#include <gtest/gtest.h>

namespace ostrel {

namespace {

TEST(Text, TakesTheSizeOfItsFirstLine) {
    ClassicScreen screen;
    const auto text = screen.add<Text>();
    text->setText("Tomb");
    const Rect one = areaOf(*text->validate());
    // The field adds a border of 2 pixels on either side of the glyphs.
    EXPECT_NEAR(one.width, text->textField()->textWidth() + 4, 1);
    text->setText("Tomb\nTomb");
    EXPECT_EQ(areaOf(*text->validate()), one);

    text->setHtmlText(R"(<font size="90" color="#FF0000">Tomb</font>)");
    EXPECT_EQ(areaOf(*text->validate()), one);

    text->setFontType("fontBold");
    screen.runtime.step();
    EXPECT_GT(text->width(), one.width);
    text->setFontType("fontLight");
    screen.runtime.step();

    text->setAutoSizeMode(TextAutoSizeMode::NONE);
    text->setText("A far longer text");
    EXPECT_EQ(areaOf(*text->validate()), one);
    // No width was set here, so the field keeps the whole string; setWidth() in the last test is
    // what leads to cropping.
    EXPECT_EQ(text->textField()->text(), "A far longer text");
}

TEST(Text, PutsItsIconOnEachSide) {
    using enum IconPosition;
    ClassicScreen screen;
    const auto text = screen.add<Text>();
    const auto icon = make<display::Quad>(20, 20);
    text->setIcon(icon);
    // Without text the icon stands alone and no gap is added.
    EXPECT_EQ(areaOf(*text), (Rect{0, 0, 20, 20}));

    text->setText("Tomb");
    for (const IconPosition position : {LEFT, TOP, RIGHT, BOTTOM}) {
        text->setIconPosition(position);
        const Rect whole = areaOf(*text->validate());
        const Rect i = areaOf(*icon);
        const Rect f = areaOf(*text->textField());
        // Indexed by the enum's value, so the order here must be LEFT, RIGHT, TOP, BOTTOM, unlike
        // the loop's.
        const double gaps[] = {f.x - i.right(), i.x - f.right(), f.y - i.bottom(),
                               i.y - f.bottom()};
        EXPECT_EQ(gaps[int(position)], 2);
        EXPECT_EQ(i.united(f), whole);
    }
}

TEST(Text, OfAFixedWidthIsCroppedBesideItsIcon) {
    ClassicScreen screen;
    const auto text = screen.box<Text>({0, 0, 120, 40});
    text->setAutoSizeMode(TextAutoSizeMode::NONE);
    text->setWidth(120);
    text->setText("Grüße übermäßig süß");
    text->setIcon(make<display::Quad>(20, 20));
    text->validate();
    EXPECT_EQ(text->width(), 120);
    EXPECT_TRUE(text->textField()->text().starts_with("Grüße"));
    EXPECT_TRUE(text->textField()->text().ends_with("..."));
    // What remains for the glyphs: 120 - 20 for the icon - 2 for the gap - 4 for the field's
    // border = 94.
    EXPECT_LE(text->textField()->textWidth(), 94);
    text->setWidth(400);
    text->validate();
    // Cropping leaves the source string intact, so a wider text shows it in full again.
    EXPECT_EQ(text->textField()->text(), text->text());
}

}  // namespace

}  // namespace ostrel
