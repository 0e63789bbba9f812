/*
 * Lays a string out in a text field that serves only as a measuring and rasterizing tool, and
 * shows the resulting pixels as an image child. Setters store the text, format or mode; `draw`
 * then compares the wanted text with the field's own and renders again only when they differ. The
 * element's size is settled around the base class's draw: before it for AUTO and MAX_WIDTH, after
 * it for the other modes, which read the width or height as it stands by then.
 */
#include "ostrelui3d/element/Text.h"

#include "ostrelui3d/Ostrel2DUI.h"
#include "platform/base/Numbers.h"

namespace ostrelui3d {

namespace {

// Added to the measured size in the modes that wrap or fix one side; AUTO goes without it.
constexpr int SLACK = 6;  // pixels beyond the measured text, which take in the field's gutters

}  // namespace

Text::Text(Ref<ITextStyle> style, const std::string&, bool)
    : _style(std::move(style)),
      _textField(make<display::TextField>()),
      _textFormat{.font = _style->font(),
                  .color = _style->fontColor(),
                  .leading = -2 * Ostrel2DUI::scaleFactor()} {
    _widthSizeMode = _heightSizeMode = SizeMode::ABSOLUTE;
    _marginTop = _style->marginTop();
    _marginBottom = _style->marginBottom();
    _marginLeft = _style->marginLeft();
    _marginRight = _style->marginRight();
    setTouchable(false);
    _textField->setEmbedFonts(true);
    _textField->setAutoSize(true);
    _textField->setFilters(_style->filters());
    setFontSize(toInt(_style->fontSize()));
}

void Text::dispose() {
    dropPicture();
    Element::dispose();
}

void Text::setText(std::string text) {
    _text = std::move(text);
    validate();
}

// The size is scaled and rounded to a whole pixel: 15 at a factor of 1.5 is 22.5 and becomes 23.
void Text::setFontSize(int size) {
    _fontSize = roundHalfUp(size * Ostrel2DUI::customScaleFac());
    _textFormat.size = _fontSize;
    _textField->setTextFormat(_textFormat);
    // Keeps this text alive through `validate`, so that `invalidate` still has an object to work
    // on.
    const Ref<Text> self = this;
    validate();
    invalidate();
}

void Text::setFontColor(std::uint32_t color) {
    _textFormat.color = _fontColor = color;
    _textField->setTextFormat(_textFormat);
}

void Text::setFontType(std::string font) {
    _textFormat.font = _fontType = std::move(font);
    _textField->setTextFormat(_textFormat);
}

void Text::setTextAlign(display::TextAlign align) {
    _textFormat.align = align;
    _textField->setTextFormat(_textFormat);
}

void Text::setTextFormat(const display::TextFormat& format) {
    _textFormat = format;
    _textField->setTextFormat(_textFormat);
    invalidate();
}

void Text::setTextFilters(display::Filters filters) {
    _textField->setFilters(std::move(filters));
    validate();
}

void Text::setSizeMode(TextSizeMode mode) {
    _sizeMode = mode;
    _textField->setWordWrap(mode == TextSizeMode::MAX_WIDTH || mode == TextSizeMode::FIXED_WIDTH);
    invalidate();
}

void Text::setMaxWidth(int pixels) {
    _maxWidth = pixels;
    if (_sizeMode == TextSizeMode::MAX_WIDTH) invalidate();
}

void Text::draw(unsigned flags) {
    if (_disposed) return;
    // The field holds the text of the last rendering, so it doubles as the record of what has been
    // drawn.
    const bool changed = _text != _textField->text();
    if (changed) renderPicture();
    sizeBeforeDraw();
    Element::draw(flags);
    sizeAfterDraw();
    // Some modes learn their size only after they have been aligned.
    if (changed) invalidate();
}

void Text::renderPicture() {
    // An earlier `sizeBeforeDraw` may have left the field as wide as an int allows, so the
    // wrapping width is set again before the text is laid out. A maximum of 100 with a padding of
    // 4 wraps at 96.
    if (_sizeMode == TextSizeMode::MAX_WIDTH) _textField->setWidth(_maxWidth - _textFieldPadding);
    _textField->setTextFormat(_textFormat);
    _textField->setText(_text);
    const auto [pixels, origin] = _textField->rasterize();
    dropPicture();
    // The old picture is already gone here, so a text without pixels leaves nothing on the screen.
    if (!pixels) return;

    // AUTO measures the bare text, so the gutter would push a centred label off its centre.
    const double gutter = _sizeMode == TextSizeMode::AUTO ? display::TextField::GUTTER : 0;
    // The field works in scaled pixels, the element tree in unscaled ones: an origin of 10 at a
    // scale of 2 puts the picture at 5.
    const double scale = Ostrel2DUI::scaleFactor();
    _picture = make<display::Image>(display::Texture::fromBitmapData(*pixels, scale));
    _picture->setPosition((origin.x - gutter) / scale, (origin.y - gutter) / scale);
    addChild(_picture);
}

void Text::dropPicture() {
    if (!_picture) return;
    // Each rendering makes its own texture, so it is released along with the picture. `_picture`
    // is cleared before the child is removed.
    _picture->texture()->dispose();
    removeChild(std::exchange(_picture, nullptr), true);
}

void Text::sizeBeforeDraw() {
    display::TextField& field = *_textField;
    if (_sizeMode != TextSizeMode::AUTO && _sizeMode != TextSizeMode::MAX_WIDTH) return;

    if (_sizeMode == TextSizeMode::MAX_WIDTH) {
        // With no width to wrap at, `textWidth` gives the natural width. At a maximum of 100 and a
        // padding of 4, a text 80 wide gets a width of 84; one 130 wide is set to 96.
        field.setWidth(std::numeric_limits<int>::max());
        if (field.textWidth() > _maxWidth) {
            field.setWidth(_width = _maxWidth - _textFieldPadding);
            // Read only after the width is set, because wrapping decides the height: 30 measured
            // gives 30 + 6 + 4 = 40.
            field.setHeight(_height = toInt(field.textHeight()) + SLACK + _textFieldPadding);
            return;
        }
    }
    _width = toInt(field.textWidth()) + _textFieldPadding;
    _height = toInt(field.textHeight()) + _textFieldPadding;
    if (_sizeMode != TextSizeMode::AUTO) return;
    field.setWidth(_width);
    field.setHeight(_height);
}

void Text::sizeAfterDraw() {
    display::TextField& field = *_textField;
    if (_sizeMode == TextSizeMode::AUTO || _sizeMode == TextSizeMode::MAX_WIDTH) return;

    if (_sizeMode == TextSizeMode::FIXED_HEIGHT) {
        _width = toInt(field.textWidth()) + SLACK + _textFieldPadding;
    }
    // The width must reach the field before FIXED_WIDTH reads the height, which depends on where
    // the lines break.
    field.setWidth(_width);
    if (_sizeMode == TextSizeMode::FIXED_WIDTH) {
        _height = toInt(field.textHeight()) + SLACK + _textFieldPadding;
    }
    field.setHeight(_height);
}

}  // namespace ostrelui3d
