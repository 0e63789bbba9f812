#pragma once

#include "platform/base/Geometry.h"
#include "platform/display/Fonts.h"

#include <cairo.h>

#include <optional>
#include <span>

namespace display {

/// Runs of text broken into lines. Text beyond anything that a screen could show is left out.
class TextLayout {
public:
    struct Line {
        PangoLayoutLine* glyphs = nullptr;  ///< none in a font that we lack
        double top = 0;
        double ascent = 0;
        double width = 0;
        double height = 0;
        Rect ink;  ///< from the start of the baseline
        TextAlign align = TextAlign::Left;

        double bottom() const { return top + height; }
        void draw(cairo_t* cairo, Point baseline) const;
        /// Between a place in its paragraph's bytes and pixels from its start.
        double xOf(std::size_t index) const;
        std::size_t indexAt(double x) const;
    };

    /// There must be a run, if only an empty one.
    TextLayout(std::span<const TextRun> runs, std::optional<double> wrapWidth, bool embedFonts);

    /// At least one.
    const std::vector<Line>& lines() const { return _lines; }
    double width() const { return _width; }
    double height() const { return _lines.back().bottom(); }

private:
    struct Paragraph;

    void append(Paragraph& paragraph, const TextRun& run, std::string_view text) const;
    void breakIntoLines(const Paragraph& paragraph);
    void addLine(Line line, const TextFormat& format);

    std::optional<double> _wrapWidth;
    bool _embedFonts;
    std::vector<PangoPointer<PangoLayout>> _paragraphs;
    std::vector<Line> _lines;
    double _width = 0;
    double _nextTop = 0;
};

}  // namespace display
