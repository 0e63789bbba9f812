#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TextFormat.h"
#include "platform/display/Texture.h"

#include <memory>

namespace display {

class TextLayout;

/// Laid-out text, inside a gutter of 2 pixels. It is rasterised again only when it changes.
class TextField : public DisplayObject {
public:
    static constexpr double GUTTER = 2;

    /// Pixels, and where their top left corner lies in the field's space. The glow and the shadow
    /// may reach outside the field. There are no pixels when there is nothing to see.
    struct Picture {
        Ref<BitmapData> pixels;
        Point origin{0};
    };

    TextField();
    ~TextField() override;

    const std::string& text() const { return _text; }
    /// Plain text, whatever it holds. Bytes that are not UTF-8 show as replacement characters.
    void setText(std::string_view text);
    /// Understands <b>, <i>, <u>, <br>, <p align>, <font face size color> and entities.
    void setHtmlText(std::string_view html);
    /// Adds plain text in its own format.
    void appendText(std::string_view text, const TextFormat& format);

    const TextFormat& textFormat() const { return _format; }
    /// For the present text and any later one. Markup overrides it where it speaks.
    void setTextFormat(const TextFormat& format);
    const Filters& filters() const { return _filters; }
    void setFilters(Filters filters);

    /// When true, a font that we lack shows no glyphs; otherwise it falls back to the main font.
    void setEmbedFonts(bool embed);
    void setWordWrap(bool wrap);
    /// The field follows its text: in height and, without word wrap, in width.
    void setAutoSize(bool autoSize);
    /// Puts the text in the middle of the field's height, rather than at its top.
    void setCentersVertically(bool centers);
    void setBorder(std::optional<std::uint32_t> color);

    // The size of the text area. Writing does not scale.
    double width() const override { return _size.x; }
    double height() const override { return _size.y; }
    void setWidth(double width) override;
    void setHeight(double height) override;

    double textWidth() const;
    double textHeight() const;
    /// Ascent plus descent of the first line.
    double lineHeight() const;
    int numLines() const;
    /// The first line shown, counting from 1.
    int scrollV() const;
    int maxScrollV() const;
    void setScrollV(int line);

    /// The field with its filters, cut to the largest texture.
    Picture rasterize() const;

protected:
    std::optional<Rect> extent(const Matrix& toSpace) const override;
    void paint(Painter& painter, const PaintState& state) override;

    virtual void textChanged() {}
    const TextLayout& layout() const;
    /// The top left corner of a line, counting from 0.
    Point lineOrigin(int index) const;
    double scrollH() const { return _scrollH; }
    void setScrollH(double pixels);

private:
    void setContent(std::vector<TextRun> runs);
    void layOutAgain();
    template <class T>
    void restyle(T& field, T value);

    std::string _text;
    std::optional<std::string> _html;
    std::vector<TextRun> _runs;
    TextFormat _format;
    Filters _filters;
    Point _size{100};
    std::optional<std::uint32_t> _border;
    int _scrollV = 1;
    double _scrollH = 0;
    bool _embedFonts = false;
    bool _wordWrap = false;
    bool _autoSize = false;
    bool _centersVertically = false;

    mutable std::unique_ptr<TextLayout> _layout;
    Ref<Texture> _texture;
    Point _textureOrigin{0};
    bool _stale = true;
};

}  // namespace display
