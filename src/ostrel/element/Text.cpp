/*
 * Shows a string or markup in one text field and arranges it with an optional icon. The setters
 * keep the values and pass them to the field; draw then measures the field and picks one of three
 * layouts: text alone, icon alone or both. Measuring relies on the field holding the whole text,
 * so a field that was cropped for lack of room is filled again before the next layout.
 */
#include "ostrel/element/Text.h"

#include "ostrel/OstrelUI.h"
#include "ostrel/style/TextStyle.h"
#include "ostrel/util/Pixels.h"
#include "ostrel/util/StringUtils.h"

#include <cctype>

namespace ostrel {

using display::TextField;
using display::TextFormat;

namespace {

/// Takes the attributes, which are all that sets a face, size, colour or alignment, out of tags.
std::string withoutAttributes(std::string_view html) {
    // `<font color="red">Hi</font>` becomes `<font>Hi</font>`: the first space inside a tag starts
    // the skipping, and `>` ends it before the append, so the bracket itself is kept. Spaces
    // between tags stay.
    std::string plain;
    bool inTag = false;
    bool inAttributes = false;
    for (const char c : html) {
        if (c == '<') inTag = true;
        if (c == '>') inTag = inAttributes = false;
        // isspace is undefined for negative values, which a plain char can give for bytes beyond
        // ASCII.
        if (inTag && std::isspace(static_cast<unsigned char>(c))) inAttributes = true;
        if (!inAttributes) plain += c;
    }
    return plain;
}

}  // namespace

template <class T>
void Text::restyle(T TextFormat::* property, const std::type_identity_t<T>& value) {
    // Changes a copy of the whole format, so the other properties keep their values.
    TextFormat format = textFormat();
    format.*property = value;
    _textField->setTextFormat(format);
}

Text::Text() {
    _textField->setEmbedFonts(true);
    restyle(&TextFormat::leading, -2);
    setFontType(TextStyle::FONT_TYPE);
    setFontColor(TextStyle::COLOR);
    setFontSizeUnits(TextStyle::FONT_SIZE_UNIT);

    // The field needs some text and the font set above for its height to be measured. It is
    // emptied afterwards, while `_text` keeps its space.
    fillField();
    setFixedSize(100, _textField->textHeight() + 5);
    _textField->setText("");
    Element::addChild(_textField);
    // Presses then land on this element and not on the field inside it.
    setMouseChildren(false);
}

void Text::setText(std::string text) {
    _text = std::move(text);
    _showsHtml = false;
    fillField();
    invalidate();
}

void Text::setHtmlText(std::string html) {
    _htmlText = std::move(html);
    _showsHtml = true;
    fillField();
    invalidate();
}

void Text::fillField() {
    // The field gets the whole text back here, so nothing is cropped any more.
    _cropped = false;
    _textField->setVisible(!(_showsHtml ? _htmlText : _text).empty());
    if (_showsHtml) return _textField->setHtmlText(withoutAttributes(_htmlText));
    _textField->setText(_text);
}

void Text::setFontSize(int pixels) {
    _fontSizeUnits = OstrelUI::getUnitsFromPixelSize(pixels);
    change(_fontSize, pixels);
    restyle(&TextFormat::size, pixels);
}

void Text::setFontSizeUnits(double units) {
    setFontSize(OstrelUI::getPixelSizeFromUnits(units));
    // setFontSize works the units out from whole pixels, so the exact value has to be stored after
    // it.
    _fontSizeUnits = units;
}

void Text::setFontColor(std::uint32_t color) {
    _fontColor = color;
    restyle(&TextFormat::color, color);
}

void Text::setFontType(std::string type) {
    _fontType = std::move(type);
    restyle(&TextFormat::font, _fontType);
    invalidate();
}

void Text::setTextAlign(display::TextAlign align) {
    _textAlign = align;
    restyle(&TextFormat::align, align);
}

void Text::setTextFormat(const TextFormat& format) {
    _textField->setTextFormat(format);
    invalidate();
}

void Text::setIcon(Ref<DisplayObject> icon) {
    // The old icon must leave while `_icon` still points to it.
    removeChild(_icon);
    _icon = std::move(icon);
    if (_icon) addChild(_icon);
    validate();
}

void Text::draw(unsigned flags) {
    // The field may hold a shortened text from the last draw. Measured as it is, it would stay
    // short even after the width has grown.
    if (_cropped) fillField();
    if (!_icon) {
        layOutTextAlone();
    } else if (_text.empty() || _text == " ") {
        // The single space that a text starts with counts as no text, so an icon on a fresh
        // element stands alone.
        layOutIconAlone();
    } else {
        layOutBoth();
    }
    Element::draw(flags);
}

double Text::neededWidth() const {
    // The field keeps a gutter on both sides of its letters. With a gutter of 2, a text 50.3 wide
    // needs 51 + 4 = 55.
    return std::ceil(_textField->textWidth()) + 2 * TextField::GUTTER;
}

void Text::layOutTextAlone() {
    using enum TextAutoSizeMode;
    const bool fitsHeight = _autoSizeMode == VERTICAL || _autoSizeMode == BOTH;
    if (_autoSizeMode == HORIZONTAL || _autoSizeMode == BOTH) setWidth(neededWidth());
    if (fitsHeight) setHeight(_textField->lineHeight());
    _textField->setWidth(width());
    _textField->setHeight(height());
    // The height of a line leaves no room for the gutter, which would push descenders out.
    _textField->setPosition(0, fitsHeight ? -TextField::GUTTER : 0);
}

void Text::layOutIconAlone() {
    // Any auto-size mode takes over both sides of the icon here, even one that names a single
    // direction.
    if (_autoSizeMode != TextAutoSizeMode::NONE) {
        setWidth(roundHalfUp(_icon->width()));
        setHeight(roundHalfUp(_icon->height()));
    }
    _icon->setPosition(halved(width() - _icon->width()), halved(height() - _icon->height()));
}

void Text::layOutBoth() {
    using enum IconPosition;
    const bool inRow = _iconPosition == LEFT || _iconPosition == RIGHT;
    const bool inColumn = _iconPosition == TOP || _iconPosition == BOTTOM;
    const Point icon{roundHalfUp(_icon->width()), roundHalfUp(_icon->height())};
    // This settles the size of the field, which the lines below read. Only in a row does the icon
    // take width from it.
    fitFieldBeside(inRow ? icon.x + _iconSpacing : 0);

    const Point field{_textField->width(), _textField->height()};
    Point size = glm::max(icon, field);
    if (inRow || inColumn) {
        // Index 0 is x and 1 is y, so one calculation serves rows and columns.
        const int along = inRow ? 0 : 1;
        const int across = 1 - along;
        // Icon 16 by 20 on the left, spacing 2 and field 40 by 20 give a width of 58, with the
        // field at x 18.
        size[along] = icon[along] + _iconSpacing + field[along];

        Point iconAt{0};
        Point fieldAt{0};
        const bool iconFirst = _iconPosition == LEFT || _iconPosition == TOP;
        (iconFirst ? fieldAt : iconAt)[along] = (iconFirst ? icon : field)[along] + _iconSpacing;
        fieldAt[across] = halved(size[across] - field[across]);
        // In a row the icon sits a little lower, where the small letters have their middle.
        iconAt[across] = halved(size[across] - icon[across]) + (inRow ? 2 : 0);
        _icon->setPosition(iconAt.x, iconAt.y);
        _textField->setPosition(fieldAt.x, fieldAt.y);
        // The lowered icon can reach below the row: at y 2 an icon 20 high ends at 22, so a height
        // of 20 grows to 22.
        size = glm::max(size, iconAt + icon);
    }
    setWidth(size.x);
    setHeight(size.y);
}

void Text::fitFieldBeside(double taken) {
    const bool isFixed = _autoSizeMode == TextAutoSizeMode::NONE;
    // A fixed width of 100 beside an icon of 16 and spacing of 2 leaves 82. layOutBoth adds them
    // up to 100 again, so repeated draws keep the width.
    const double room = isFixed ? std::max(width() - taken, 0.0) : neededWidth();
    _cropped = neededWidth() > room;
    // This overwrites the text in the field, and `_cropped` tells the next draw to restore it.
    if (_cropped) StringUtils::cropString(*_textField, toInt(room), "...");
    _textField->setWidth(room);
    _textField->setHeight(std::ceil(_textField->textHeight()) + 2 * TextField::GUTTER);
}

}  // namespace ostrel
