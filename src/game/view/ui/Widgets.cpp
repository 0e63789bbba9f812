/*
 * Makes labels, buttons and groups of elements, and works out sizes for them. Text is fitted by
 * measuring: a throwaway field gives the width at a font size, and the size goes down until the
 * width fits or the minimum is reached. column and row read the heights of their children at the
 * time of the call, so the children need their final heights first. The positioning helpers set an
 * alignment mode together with the factors that belong to it.
 */
#include "game/view/ui/Widgets.h"

#include "game/model/AssetsProxy.h"
#include "game/model/Localize.h"
#include "ostrelui3d/Ostrel2DUI.h"
#include "ostrelui3d/layout/HorizontalEvenDistributionLayout.h"
#include "ostrelui3d/layout/VerticalLayout.h"

#include <ranges>

namespace game::ui {

using ostrelui3d::SizeMode;

namespace {

/// No line on any panel holds more, so there is no need to measure the rest.
constexpr std::size_t LONGEST_LINE_BYTES = 96;

// The width is in pixels of the screen, as the size is scaled and rounded first: 65 at a scale of
// 0.5 is measured at 33.
double measure(std::string_view text, int size) {
    const auto field = make<display::TextField>();
    const int pixels = roundHalfUp(size * ostrelui3d::Ostrel2DUI::customScaleFac());
    field->setTextFormat({.font = AssetsProxy::FONT_MAIN_REGULAR, .size = double(pixels)});
    field->setText(text);
    return field->textWidth();
}

/// To at most so many bytes, and never through a character.
void shorten(std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) return;
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so the cut moves back to where
    // one begins. Cutting the three bytes of "aé" to two would split the é, so only "a" is left.
    while (bytes > 0 && (text[bytes] & 0xC0) == 0x80)
        --bytes;
    text.resize(bytes);
}

std::string singleLine(std::string_view text) {
    std::string line{text};
    // Cut before the replacements, so that a very long text costs no more than its first 96 bytes.
    shorten(line, LONGEST_LINE_BYTES);
    std::ranges::replace_if(line, [](unsigned char c) { return c < ' '; }, ' ');
    for (const std::string_view separator : {"\u0085", "\u2028", "\u2029"}) {
        for (auto at = line.find(separator); at != std::string::npos; at = line.find(separator))
            line.replace(at, separator.size(), " ");
    }
    return line;
}

Ref<Element> group(const Children& children, double widthShare, Ref<ostrelui3d::ILayout> layout) {
    const auto element = make<Element>();
    element->setWidthRelative(widthShare);
    element->setLayout(std::move(layout));
    for (const auto& child : children) {
        if (child) element->addChild(child);
    }
    return element;
}

}  // namespace

display::Texture* texture(std::string_view name) {
    return AssetsProxy::instance()->getUITexture(name);
}

Ref<WrappedImage> picture(std::string_view name) {
    return make<WrappedImage>(texture(name));
}

std::string caps(std::string_view key) {
    return Localize::apply(key, true);
}

Ref<Text> label(std::string text, int size, std::uint32_t color) {
    const auto made = make<Text>(MainTextStyle::instance());
    made->setFontSize(size);
    made->setFontColor(color);
    made->setText(std::move(text));
    return made;
}

// Only the part with the most bytes between spaces and line breaks is measured. Without any such
// part the size stays as it is, and at minSize the result may still be too wide.
int sizeForWords(std::string_view text, double maxWidth, int size, int minSize) {
    std::string_view longest;
    for (const auto word : std::views::split(text, ' ')) {
        for (const auto line : std::views::split(word, '\n')) {
            const std::string_view part{line.begin(), line.end()};
            if (part.size() > longest.size()) longest = part;
        }
    }
    if (longest.empty()) return size;
    double widest = measure(longest, size);
    while (widest > maxWidth && size > minSize)
        widest = measure(longest, --size);
    return size;
}

int sizeForLine(std::string_view line, double maxWidth, int size, int minSize) {
    const double natural = measure(line, size);
    if (natural <= maxWidth) return size;
    // The first guess assumes that width grows in step with size: 80 with a natural width of 400
    // and a maximum of 300 gives 60. Rounding can leave that a little too wide, which the loop
    // below corrects.
    size = std::max(minSize, toInt(size * maxWidth / natural));
    while (measure(line, size) > maxWidth && size > minSize)
        --size;
    return size;
}

Ref<Text> fittedLabel(std::string_view text, double maxWidth, int size, int minSize,
                      std::uint32_t color) {
    std::string line = singleLine(text);
    size = sizeForLine(line, maxWidth, size, minSize);
    double width = measure(line, size);
    std::string shown = line;
    while (width > maxWidth && !line.empty()) {
        // Cuts in proportion but by at least one byte, so the loop ends: 40 bytes with a width of
        // 500 and a maximum of 400 become 32. From the second round on the width includes the
        // ellipsis, which stands alone if nothing else fits.
        shorten(line, std::min<std::size_t>(line.size() - 1, line.size() * maxWidth / width));
        shown = line + "…";
        width = measure(shown, size);
    }
    return label(std::move(shown), size, color);
}

Ref<Text> paragraph(int size, std::uint32_t color) {
    const auto text = label("", size, color);
    text->setSizeMode(ostrelui3d::TextSizeMode::FIXED_WIDTH);
    text->setWidthSizeMode(SizeMode::RELATIVE_TO_PARENT);
    text->setTextAlign(display::TextAlign::Center);
    return text;
}

Ref<Button> button(std::string_view key, ostrelui3d::IButtonStyle* style) {
    return buttonWithText(caps(key), style);
}

Ref<Button> buttonWithText(std::string text, ostrelui3d::IButtonStyle* style) {
    const auto made = make<Button>(style);
    made->label()->setText(std::move(text));
    return made;
}

Ref<Element> column(const Children& children, double widthShare, int spacing) {
    const auto element =
        group(children, widthShare, make<ostrelui3d::VerticalLayout>(spacing, 0, HAlign::CENTER));
    // Starts one gap short, since there is one gap fewer than children: three of 100 with a
    // spacing of 10 come to -10 + 3 * 110 = 320.
    double height = -spacing;
    for (const auto& child : children) {
        if (child) height += child->height() + child->marginTop() + child->marginBottom() + spacing;
    }
    fixHeight(*element, height);
    return element;
}

Ref<Element> row(const Children& children, double widthShare) {
    const auto element =
        group(children, widthShare, make<ostrelui3d::HorizontalEvenDistributionLayout>());
    double height = 0;
    for (const auto& child : children) {
        if (child) height = std::max(height, child->height());
    }
    fixHeight(*element, height);
    return element;
}

void align(Element& element, HAlign horizontal, VAlign vertical) {
    element.setAlignH(horizontal);
    element.setAlignV(vertical);
}

void placeAt(Element& element, double x, double y) {
    align(element, HAlign::FACTOR, VAlign::FACTOR);
    element.setXPosFactor(x);
    element.setYPosFactor(y);
}

void centreAt(Element& element, double y) {
    align(element, HAlign::CENTER, VAlign::FACTOR);
    element.setYPosFactor(y);
}

void setArea(Element& element, const Rect& shares) {
    placeAt(element, shares.x, shares.y);
    element.setWidthRelative(shares.width);
    element.setHeightRelative(shares.height);
}

void fixWidth(Element& element, double pixels) {
    element.setWidthSizeMode(SizeMode::ABSOLUTE);
    element.setWidth(pixels);
}

void fixHeight(Element& element, double pixels) {
    element.setHeightSizeMode(SizeMode::ABSOLUTE);
    element.setHeight(pixels);
}

void pivotContentOnCentre(Element& element) {
    display::Sprite& content = *element.contentContainer();
    content.setPivotX(element.width() / 2);
    content.setPivotY(element.height() / 2);
    // With the position equal to the pivot, content that stood at the origin stays in place: for
    // 200 by 100 both are (100, 50), and only scale and rotation act about that point.
    content.setPosition(content.pivotX(), content.pivotY());
}

void addPlate(Element& element, std::uint32_t color, double alpha) {
    element.setHasBackground(true);
    ostrelui3d::Background& plate = *element.background();
    plate.setColor(color);
    plate.setAlpha(alpha);
    // Left to itself, a background reaches a tenth past the right and bottom edges.
    plate.updateAllowed = false;
    element.onValidated.add({&plate, [&plate](Element* owner) {
                                 plate.setWidth(owner->width());
                                 plate.setHeight(owner->height());
                             }});
    // Brings on a validation, which gives the plate its first size. The listener stays, so the
    // plate also follows later changes.
    element.invalidate();
}

}  // namespace game::ui
