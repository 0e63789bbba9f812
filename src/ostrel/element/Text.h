#pragma once

#include "ostrel/element/Element.h"
#include "platform/display/TextField.h"

namespace ostrel {

/// The sides on which a text takes the size of its letters.
enum class TextAutoSizeMode { NONE, HORIZONTAL, VERTICAL, BOTH };

/// Where an icon stands beside a text. With CENTER neither is moved.
enum class IconPosition { LEFT, RIGHT, TOP, BOTTOM, CENTER };

/// One line of text that sizes itself, with an optional icon. Its parent never stretches it.
class Text : public Element {
public:
    Text();

    /// One space at first.
    const std::string& text() const { return _text; }
    void setText(std::string text);
    const std::string& htmlText() const { return _htmlText; }
    /// Face, size, colour and alignment remain the text's own. `text` reads as before.
    void setHtmlText(std::string html);

    int fontSize() const { return _fontSize; }
    void setFontSize(int pixels);
    double fontSizeUnits() const { return _fontSizeUnits; }
    void setFontSizeUnits(double units);

    // These three show at once. A face has letters of its own widths, so it also sizes the text
    // anew on the next frame.
    std::uint32_t fontColor() const { return _fontColor; }
    void setFontColor(std::uint32_t color);
    const std::string& fontType() const { return _fontType; }
    void setFontType(std::string type);
    display::TextAlign textAlign() const { return _textAlign; }
    void setTextAlign(display::TextAlign align);

    const display::TextFormat& textFormat() const { return _textField->textFormat(); }
    /// The properties above do not read from it.
    void setTextFormat(const display::TextFormat& format);
    display::TextField* textField() const { return _textField; }

    TextAutoSizeMode autoSizeMode() const { return _autoSizeMode; }
    void setAutoSizeMode(TextAutoSizeMode mode) { change(_autoSizeMode, mode); }

    DisplayObject* icon() const { return _icon; }
    /// Draws at once. Without auto-size, icon and text share the width, and the text is cropped.
    void setIcon(Ref<DisplayObject> icon);
    IconPosition iconPosition() const { return _iconPosition; }
    void setIconPosition(IconPosition position) { change(_iconPosition, position); }
    int iconSpacing() const { return _iconSpacing; }
    void setIconSpacing(int pixels) { change(_iconSpacing, pixels); }

protected:
    void draw(unsigned flags) override;

private:
    template <class T>
    void restyle(T display::TextFormat::* property, const std::type_identity_t<T>& value);
    void fillField();
    double neededWidth() const;
    void layOutTextAlone();
    void layOutIconAlone();
    void layOutBoth();
    void fitFieldBeside(double taken);

    Ref<display::TextField> _textField = make<display::TextField>();
    Ref<DisplayObject> _icon;
    std::string _text = " ";
    std::string _htmlText;
    std::string _fontType;
    int _fontSize = 0;
    double _fontSizeUnits = 0;
    std::uint32_t _fontColor = 0;
    display::TextAlign _textAlign = display::TextAlign::Left;
    TextAutoSizeMode _autoSizeMode = TextAutoSizeMode::BOTH;
    IconPosition _iconPosition = IconPosition::LEFT;
    int _iconSpacing = 2;
    bool _showsHtml = false;
    bool _cropped = false;
};

}  // namespace ostrel
