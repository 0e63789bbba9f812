#pragma once

#include "ostrelui3d/element/Element.h"
#include "ostrelui3d/style/ITextStyle.h"
#include "platform/display/TextField.h"

namespace ostrelui3d {

enum class TextSizeMode {
    AUTO,          ///< the element takes the text's size
    FIXED,         ///< the text area takes the element's size
    MAX_WIDTH,     ///< wraps at `maxWidth`
    FIXED_WIDTH,   ///< wraps at the element's width
    FIXED_HEIGHT,  ///< the width follows the text
};

/// Plain text, untouchable.
///
/// Its picture is made only when the text changes, so set the look first and the text last. It
/// wraps at the width that the previous draw left: give a wrapping text its words once it has been
/// validated at its final width.
class Text : public Element {
public:
    explicit Text(Ref<ITextStyle> style, const std::string& assetGroup = {}, bool useAtlas = true);

    void dispose() override;

    const std::string& text() const { return _text; }
    /// Validates at once.
    void setText(std::string text);

    /// In pixels of the screen.
    int fontSize() const { return _fontSize; }
    /// In pixels at a `customScaleFac` of 1.
    void setFontSize(int size);
    std::uint32_t fontColor() const { return _fontColor; }
    void setFontColor(std::uint32_t color);
    const std::string& fontType() const { return _fontType; }
    void setFontType(std::string font);
    display::TextAlign textAlign() const { return _textFormat.align; }
    void setTextAlign(display::TextAlign align);
    /// Change it, then hand it to `setTextFormat`.
    display::TextFormat& textFormat() { return _textFormat; }
    void setTextFormat(const display::TextFormat& format);
    const display::Filters& textFilters() const { return _textField->filters(); }
    void setTextFilters(display::Filters filters);

    void setSizeMode(TextSizeMode mode);
    int maxWidth() const { return _maxWidth; }
    void setMaxWidth(int pixels);
    int textFieldPadding() const { return _textFieldPadding; }
    void setTextFieldPadding(int pixels) { _textFieldPadding = pixels; }

    display::TextField* textField() const { return _textField; }
    /// Always null: a text has no image in the atlas.
    Image* image() const { return nullptr; }
    /// What is on the screen; null while that is nothing.
    display::Image* picture() const { return _picture; }

protected:
    void draw(unsigned flags) override;

    Ref<ITextStyle> _style;
    Ref<display::TextField> _textField;
    display::TextFormat _textFormat;
    std::string _text;
    int _fontSize = 0;
    std::uint32_t _fontColor = 0;
    std::string _fontType;
    int _textFieldPadding = 0;
    int _maxWidth = 100;
    TextSizeMode _sizeMode = TextSizeMode::AUTO;

private:
    void renderPicture();
    void dropPicture();
    void sizeBeforeDraw();
    void sizeAfterDraw();

    Ref<display::Image> _picture;
};

}  // namespace ostrelui3d
