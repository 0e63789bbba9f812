#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TextFormat.h"

namespace display {

/// Laid-out text, inside a gutter of 2 pixels. It is rasterised again only when it changes.
class TextField : public DisplayObject {
public:
    /// Pixels, and where their top left corner lies in the field's space. The glow and the shadow
    /// may reach outside the field.
    struct Picture {
        Ref<BitmapData> pixels;
        Point origin;
    };

    TextField();

    const std::string& text() const;
    /// Plain text, whatever it holds. Bytes that are not UTF-8 show as replacement characters.
    void setText(std::string_view text);
    /// Understands <b>, <i>, <u>, <br>, <p align>, <font face size color> and entities.
    void setHtmlText(std::string_view html);
    /// Adds plain text in its own format.
    void appendText(std::string_view text, const TextFormat& format);

    const TextFormat& textFormat() const;
    /// For the present text and any later one. Markup overrides it where it speaks.
    void setTextFormat(const TextFormat& format);
    const Filters& filters() const;
    void setFilters(Filters filters);

    /// When true, a font that we lack shows no glyphs; otherwise it falls back to the main font.
    void setEmbedFonts(bool embed);
    void setWordWrap(bool wrap);
    /// The field follows its text: in height and, without word wrap, in width.
    void setAutoSize(bool autoSize);
    void setBorder(std::optional<std::uint32_t> color);

    // The size of the text area. Writing does not scale.
    double width() const override;
    double height() const override;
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
};

}  // namespace display
