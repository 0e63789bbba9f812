/*
 * Switches one line of text between a snapshot inside the element and an input on the classic
 * stage. `renderSnapshot` fills that same input, rasterizes it and turns the pixels into a
 * texture; a tap leads to `showInput`, and the loss of focus brings the text back through
 * `onFocusOut`. Until the first frame has called `onReady`, the text and font setters do not
 * render, and `_editing` keeps `draw` from disturbing an open input.
 */
#include "ostrelui3d/element/NativeText.h"

#include "ostrelui3d/Ostrel2DUI.h"
#include "platform/base/Numbers.h"
#include "platform/display/Stage.h"

namespace ostrelui3d {

// The later initialisers read `_style`, not the parameter, which has been moved from; `_style`
// must therefore stay declared before them.
NativeText::NativeText(Ref<ITextStyle> style, const std::string&)
    : _style(std::move(style)),
      _textFormat{.font = _style->font(), .color = _style->fontColor(), .leading = -2},
      _fontSize(toInt(_style->fontSize())),
      _gesture(make<TapGesture>(this)),
      _input(make<display::TextInput>()) {
    _gesture->onGesture.add({this, &NativeText::onTap});
    // Leaving the stage ends editing by the same route as a press elsewhere.
    onRemovedFromStage.add({_input, &display::TextInput::blur});

    _input->setCentersVertically(true);
    _input->setVisible(false);
    _input->onKeyDown.add({this, &NativeText::onKeyDown});
    fillInput("", _textFormat.color);
    display::classicStage().addChild(_input);
    runtime::stage().onEnterFrame.once({this, &NativeText::onReady});

    // Read only after `fillInput` has applied the font and size. The height mode is then absolute,
    // or the next draw would replace this with the parent's height.
    _height = toInt(_input->lineHeight());
    _heightSizeMode = SizeMode::ABSOLUTE;
}

void NativeText::dispose() {
    const Ref<NativeText> self = this;
    _editing = _ready = false;
    // Cancels `onReady` if the first frame has not come yet.
    runtime::stage().onEnterFrame.removeAllOf(this);
    _input->dispose();
    _input->removeFromParent();
    _gesture->dispose();
    if (_image) std::exchange(_image, nullptr)->disposeAndRemoveTexture(true);
    Element::dispose();
}

void NativeText::setText(std::string text) {
    _text = std::move(text);
    // During editing this closes the input, and the new text wins over what was typed.
    if (_ready) refresh();
}

void NativeText::setFontSize(int size) {
    // A size of 20 at a scale of 1.5 is stored as 30, and the element becomes 45 high.
    _fontSize = roundHalfUp(size * Ostrel2DUI::customScaleFac());
    if (_ready) refresh();
    _height = toInt(_fontSize * 1.5);
    invalidate();
}

void NativeText::setFont(std::string font) {
    _textFormat.font = std::move(font);
    if (_ready) refresh();
}

void NativeText::setPlaceHolderText(std::string text) {
    _placeHolderText = std::move(text);
    if (_ready && !_editing && _text.empty()) refresh();
}

void NativeText::draw(unsigned flags) {
    Element::draw(flags);
    if (!_editing) refresh();
}

void NativeText::refresh() {
    if (_disposed) return;
    renderSnapshot();
    showSnapshot();
}

void NativeText::fillInput(const std::string& text, std::uint32_t color) {
    display::TextFormat format = _textFormat;
    format.size = _fontSize;
    format.color = color;
    // At least one pixel each way, because the snapshot's bitmap takes its size from the input.
    _input->setWidth(std::max(_width, 1));
    _input->setHeight(std::max(_height, 1));
    _input->setTextFormat(format);
    _input->setText(text);
}

// The input scrolls to its caret, but a snapshot must show the whole text.
void NativeText::shrinkToFit() {
    const double room = _input->width() - 2 * display::TextField::GUTTER;
    display::TextFormat format = _input->textFormat();
    // Text 300 wide in 200 of room takes size 20 to 13. The width need not shrink in exact
    // proportion, so it is measured again; rounding down makes every pass smaller, and size 1 ends
    // the loop.
    while (_input->textWidth() > room && format.size > 1) {
        format.size = std::max(std::floor(format.size * room / _input->textWidth()), 1.0);
        _input->setTextFormat(format);
    }
}

void NativeText::renderSnapshot() {
    if (_image && _text.empty() && _placeHolderText.empty()) {
        _image->setVisible(false);
        _width = _height = 0;
        return;
    }
    if (_text.empty()) {
        fillInput(_placeHolderText, _placeHolderTextColor);
    } else {
        fillInput(_text, _textFormat.color);
    }
    shrinkToFit();

    // As large as the element, however short the text, since this is what a tap hits.
    display::BitmapData snapshot{toInt(_input->width()), toInt(_input->height())};
    if (const auto [pixels, origin] = _input->rasterize(); pixels) {
        snapshot.copyPixels(*pixels, pixels->rect(), origin);
    }
    const auto texture = display::Texture::fromBitmapData(snapshot, Ostrel2DUI::scaleFactor());
    if (_image) {
        // The element made this texture itself, so it frees it before showing the next.
        _image->texture()->dispose();
        _image->showTexture(texture);
    } else {
        _image = make<Image>(texture);
        _image->data = _text;
        addChild(_image);
    }
}

void NativeText::showSnapshot() {
    if (_image) {
        _image->setVisible(!_text.empty() || !_placeHolderText.empty() || _height > 0);
        _image->setY(0);
    }
    _editing = false;
    // The listener goes first, because `blur` would otherwise call `onFocusOut`, which leads back
    // here.
    _input->onFocusOut.removeAllOf(this);
    _input->blur();
    _input->setVisible(false);
    _gesture->setEnabled(true);
}

void NativeText::showInput() {
    // The input is not a child of this element, so it needs the place in global coordinates.
    const Point place = parent() ? parent()->localToGlobal({x(), y()}) : Point{x(), y()};
    if (_image) _image->setVisible(false);
    _gesture->setEnabled(false);

    fillInput(_text, _textFormat.color);
    _input->setPosition(place.x, place.y);
    _input->setVisible(true);
    display::classicStage().addChild(_input);
    _input->focus();
    _input->onFocusOut.add({this, &NativeText::onFocusOut});
    _editing = true;
}

void NativeText::onTap() {
    if (stage()) showInput();
}

void NativeText::onFocusOut() {
    // Must come before `refresh`, which writes `_text` back into the input.
    _text = _input->text();
    refresh();
}

void NativeText::onReady() {
    _ready = true;
    if (!_editing && (!_text.empty() || !_placeHolderText.empty())) refresh();
}

void NativeText::onKeyDown(const runtime::KeyEvent& event) {
    if (event.key == runtime::Key::Enter) _input->blur();
}

}  // namespace ostrelui3d
