/*
 * Checks text from layout to pixels: filters, wrapping, scrolling, font choice, the HTML subset,
 * typed input and the lifetime of the font map. Most tests get a field from label(), which puts
 * white text of size 40 on the screen, and then compare measured sizes or the boxes of colours in
 * a shot. Parsing is tested without a screen, through the plain text and the formatted runs that
 * come out.
 */
#include "platform/display/Fonts.h"
#include "platform/display/Html.h"
#include "platform/display/TextInput.h"
#include "support/Screen2D.h"

#include <gtest/gtest.h>

using namespace display;
using runtime::Key;

namespace {

// The field sizes itself to its text and stays on the screen after the call, so calling this
// several times in a test piles fields up at the same place.
Ref<TextField> label(Screen2D& screen, std::string_view text, const char* font = "mainRegular") {
    const auto field = screen.add<TextField>();
    field->setTextFormat({.font = font, .size = 40, .color = 0xFFFFFF});
    field->setAutoSize(true);
    field->setText(text);
    return field;
}

}  // namespace

TEST(TextField, GlowSurroundsTheLettersAndTheShadowFallsBeyondThem) {
    Screen2D screen;
    const auto field = label(screen, "jÅÉgf");
    field->setPosition(20, 20);
    const auto plain = screen.shot();
    const Rect letters = boxOf(*plain, 0xFFFFFF);
    ASSERT_FALSE(letters.empty());

    // Both coordinates round to 20, so the shot must match the first one byte for byte; letters
    // drawn at fractions of a pixel would come out blurred.
    field->setPosition(20.3, 19.6);
    EXPECT_TRUE(std::ranges::equal(screen.shot()->premultiplied(), plain->premultiplied()));

    // Filters apply in order. The shadow falls straight down by 20 from the letters with their
    // glow, which is why its lower edge is measured from the glow's.
    field->setFilters(
        {GlowFilter{0xFF0000, 1, 8, 8, 255}, DropShadowFilter{20, 90, 0x0000FF, 1, 1, 1}});
    const auto filtered = screen.shot();
    const Rect glow = boxOf(*filtered, 0xFF0000);
    EXPECT_EQ(boxOf(*filtered, 0xFFFFFF), letters);
    for (const double margin : {letters.x - glow.x, letters.y - glow.y,
                                glow.right() - letters.right(), glow.bottom() - letters.bottom()}) {
        EXPECT_GE(margin, 3);
    }
    EXPECT_EQ(boxOf(*filtered, 0x0000FF).bottom(), glow.bottom() + 20);
}

TEST(TextField, WrapsAlignsAndScrolls) {
    Screen2D screen;
    const auto field = label(screen, "mummy mummy mummy");
    const double line = field->lineHeight();
    // The last value is the leading. Three lines have two gaps, so the height is three lines less
    // 2 * 2 = 4. The line height was read before this, without leading.
    field->setTextFormat({"mainRegular", 40, 0xFFFFFF, false, TextAlign::Right, -2});
    field->setWordWrap(true);
    field->setWidth(200);
    EXPECT_EQ(field->numLines(), 3);
    EXPECT_EQ(field->textHeight(), 3 * line - 4);
    EXPECT_NEAR(boxOf(*screen.shot(), 0xFFFFFF).right(), 197, 3);

    field->setAutoSize(false);
    // Now a single line fits. The appended fourth line stays out of sight until the field scrolls,
    // and 99 is cut down to the last line, 4.
    field->setHeight(line + 4);
    field->appendText("\nend", {"mainRegular", 40, 0x00FF00});
    EXPECT_TRUE(boxOf(*screen.shot(), 0x00FF00).empty());
    field->setScrollV(99);
    EXPECT_EQ(field->scrollV(), 4);
    EXPECT_FALSE(boxOf(*screen.shot(), 0x00FF00).empty());
}

TEST(TextField, AFontThatWeLackFallsBackUnlessFontsAreEmbedded) {
    Screen2D screen;
    const auto field = label(screen, "Tomb", "Chalkboard SE");
    EXPECT_EQ(field->textWidth(), label(screen, "Tomb")->textWidth());
    EXPECT_LT(label(screen, "Tomb", "fontLight")->textWidth(),
              label(screen, "Tomb", "fontBold")->textWidth());
    // With embedded fonts demanded, the missing font gets no substitute and the field yields no
    // pixels.
    field->setEmbedFonts(true);
    EXPECT_FALSE(field->rasterize().pixels);
}

TEST(TextField, AnyBytesAreShownAsPlainTextWithinTheLargestTexture) {
    Screen2D screen;
    // Invalid UTF-8 with a zero byte inside (the length 5 keeps it in the string), markup cut
    // short, a line far too wide and a column far too tall. They all have to give a picture of at
    // most 4096 on either side.
    for (const std::string& text :
         {std::string("\xFF\xC3(\0x", 5), std::string("<b>&#0;</"), std::string(1'000'000, 'W'),
          "W" + std::string(100'000, '\n')}) {
        const auto pixels = label(screen, text)->rasterize().pixels;
        ASSERT_TRUE(pixels);
        EXPECT_LE(std::max(pixels->width(), pixels->height()), 4096);
    }
    // setText shows tags as eight letters; read as markup, the two widths would be nearly the
    // same.
    EXPECT_GT(label(screen, "<b>x</b>")->textWidth(), 4 * label(screen, "x")->textWidth());
}

TEST(Html, ReadsItsSubsetAndLeavesTheRestAsText) {
    // A paragraph starts a new line without doubling the break or leaving one at the end. Unknown
    // entities stay as written, unknown tags and stray closing tags vanish, and a tag that never
    // closes stays as text.
    const std::pair<const char*, const char*> cases[] = {
        {"a<br>b<BR/>c", "a\nb\nc"},
        {"a<p>b</p><p align='right'>c</p>", "a\nb\nc"},
        {"&lt;&amp;&#196;&#x41;&bogus;&", "<&ÄA&bogus;&"},
        {"1 < 2 <blink>x</font></b> <font size=\"", "1 < 2 x <font size=\""},
    };
    for (const auto& [html, text] : cases) {
        const auto field = make<TextField>();
        field->setHtmlText(html);
        EXPECT_EQ(field->text(), text);
    }

    const auto runs = parseHtml(
        R"(<font face='slanted' size="30" color="#FCCE16"><i><font size="+2">a</font></i></font>b)",
        {.font = "main"});
    // The relative size adds to the enclosing one, 30 + 2 = 32, while face and colour are
    // inherited. After the closing tags, "b" is back at the base format.
    EXPECT_EQ(runs.at(1).format, (TextFormat{"slanted", 32, 0xFCCE16}));
    EXPECT_TRUE(runs.at(1).italic);
    EXPECT_EQ(runs.at(2).format, TextFormat{"main"});
}

TEST(TextInput, EditsAtItsCaretWithinItsLimitsWhileItHasTheFocus) {
    Screen2D screen;
    const auto input = make<TextInput>();
    classicStage().addChild(input);
    input->setMaxChars(5);
    input->setRestrict("a-z Ä_-");
    screen.runtime.type("no");
    screen.tap({50, 10});
    // B and 1 are not permitted, and the limit of five characters is reached before xyz. The Ä
    // counts as one character despite its two bytes, and the dash at the end of the permitted set
    // stands for itself.
    screen.runtime.type("aB-Ä1 _xyz");
    EXPECT_EQ(input->text(), "a-Ä _");

    // The caret moves from 5 to 3, Backspace takes the Ä, and Delete at the start takes the a.
    // That leaves "- _" with the caret in front.
    for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Delete})
        screen.runtime.key({key});
    screen.runtime.type("q");
    EXPECT_EQ(input->text(), "q- _");

    input->setTextFormat({.size = 20, .color = 0x00FF00});
    input->setText("");
    EXPECT_FALSE(boxOf(*screen.shot(), 0x00FF00).empty()) << "the caret";
    screen.tap({200, 200});
    screen.runtime.type("late");
    EXPECT_EQ(input->text(), "");
    EXPECT_TRUE(boxOf(*screen.shot(), 0x00FF00).empty());
}

// Pango sorts a new font's fallbacks on a thread of its own, which does not keep the font map
// alive. A run that ends right after its first text must not take the map with it.
TEST(Fonts, TheFontMapOutlivesEveryRun) {
    bool gone = false;
    const auto mourn = [](gpointer flag, GObject*) { *static_cast<bool*>(flag) = true; };
    GObject* map = nullptr;
    {
        Screen2D screen;
        label(screen, "first words");
        screen.shot();
        map = G_OBJECT(pango_context_get_font_map(Fonts::get().context()));
        // A weak reference reports the map's end without keeping it alive. Comparing addresses
        // alone would not do, as a new map could get the old address.
        g_object_weak_ref(map, mourn, &gone);
    }
    for (int later = 0; later < 2; ++later) {
        Screen2D screen;
        label(screen, "later words");
        screen.shot();
        EXPECT_EQ(G_OBJECT(pango_context_get_font_map(Fonts::get().context())), map);
    }
    EXPECT_FALSE(gone);
    // The callback points at a local variable, so it must be withdrawn before the test returns.
    // After it has fired there is nothing left to withdraw.
    if (!gone) g_object_weak_unref(map, mourn, &gone);
}
