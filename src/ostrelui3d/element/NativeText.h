#pragma once

#include "ostrelui3d/element/Element.h"
#include "ostrelui3d/gesture/TapGesture.h"
#include "ostrelui3d/style/ITextStyle.h"
#include "platform/display/TextInput.h"

namespace ostrelui3d {

/// One line of editable text. It shows a snapshot until it is tapped; then a text input of the
/// classic display list lies over it, until Enter or a press elsewhere.
class NativeText : public Element {
public:
    explicit NativeText(Ref<ITextStyle> style, const std::string& assetGroup = {});

    void dispose() override;

    /// As last set, or as it was when editing ended.
    const std::string& text() const { return _text; }
    void setText(std::string text);
    int fontSize() const { return _fontSize; }
    /// In pixels at a `customScaleFac` of 1. The element becomes 1.5 times as high.
    void setFontSize(int size);
    const std::string& font() const { return _textFormat.font; }
    /// One that we lack falls back to the main font.
    void setFont(std::string font);
    const std::string& placeHolderText() const { return _placeHolderText; }
    void setPlaceHolderText(std::string text);
    std::uint32_t placeHolderTextColor() const { return _placeHolderTextColor; }
    void setPlaceHolderTextColor(std::uint32_t color) { _placeHolderTextColor = color; }
    int maxChars() const { return _input->maxChars(); }
    void setMaxChars(int count) { _input->setMaxChars(count); }
    const std::string& restrict() const { return _input->restrict(); }
    void setRestrict(std::string characters) { _input->setRestrict(std::move(characters)); }

    bool isEditing() const { return _editing; }

protected:
    virtual void renderSnapshot();
    virtual void showSnapshot();
    virtual void showInput();
    void draw(unsigned flags) override;
    virtual void onTap();
    virtual void onFocusOut();
    virtual void onReady();

    Ref<ITextStyle> _style;
    display::TextFormat _textFormat;
    int _fontSize;
    std::string _text;
    std::string _placeHolderText;
    std::uint32_t _placeHolderTextColor = 0;
    Ref<Image> _image;
    Ref<TapGesture> _gesture;

private:
    void refresh();
    void fillInput(const std::string& text, std::uint32_t color);
    void shrinkToFit();
    void onKeyDown(const runtime::KeyEvent& event);

    Ref<display::TextInput> _input;
    bool _editing = false;
    bool _ready = false;
};

}  // namespace ostrelui3d
