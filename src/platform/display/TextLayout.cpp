/*
 * Splits styled runs at line ends into paragraphs, has Pango shape and wrap each one, and stacks
 * the resulting lines from the top down. The constructor drives it all: `append` gathers text and
 * attributes, `breakIntoLines` turns a finished paragraph into a layout, and `addLine` places each
 * line below the last. Lines point into the layouts that `_paragraphs` owns, so they are good only
 * as long as the TextLayout lives.
 */
#include "platform/display/TextLayout.h"

#include "platform/base/Numbers.h"

#include <pango/pangocairo.h>

#include <utility>

namespace display {

namespace {

// Counted before invalid bytes are repaired, so the stored text can come out longer.
constexpr std::size_t LONGEST_PARAGRAPH = 4096;  // bytes
constexpr std::size_t LONGEST_TEXT = 65536;
// Looked at between paragraphs, so the wrapped lines of a single paragraph may run past it.
constexpr std::size_t MOST_LINES = 4096;
constexpr double WIDEST_WRAP = 1e6;

// An empty view may have a null pointer, hence the early return. The byte limits can cut a
// character in half; its remains become replacement characters here, as Pango wants valid UTF-8.
std::string validUtf8(std::string_view text) {
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&g_free)> valid{
        g_utf8_make_valid(text.data(), std::ssize(text)), g_free};
    return valid.get();
}

Rect toPixels(const PangoRectangle& rect) {
    return {pango_units_to_double(rect.x), pango_units_to_double(rect.y),
            pango_units_to_double(rect.width), pango_units_to_double(rect.height)};
}

// Pango's channels have 16 bits: multiplying by 0x101 repeats the byte, so 0xFF becomes 0xFFFF and
// 0x80 becomes 0x8080. The top byte of `color` is ignored.
PangoAttribute* foreground(std::uint32_t color) {
    const auto channel = [color](int shift) { return guint16((color >> shift & 0xFF) * 0x101); };
    return pango_attr_foreground_new(channel(16), channel(8), channel(0));
}

void setTabStops(PangoLayout* layout, const std::vector<int>& stops) {
    if (stops.empty()) return;
    // `true` means that the stops are in pixels. The layout takes a copy, so the array is freed
    // below.
    PangoTabArray* tabs = pango_tab_array_new(static_cast<int>(stops.size()), true);
    for (int i = 0; i < std::ssize(stops); ++i)
        pango_tab_array_set_tab(tabs, i, PANGO_TAB_LEFT, stops[i]);
    pango_layout_set_tabs(layout, tabs);
    pango_tab_array_free(tabs);
}

}  // namespace

// `first` points into the caller's runs, so a paragraph must not outlive the constructor.
struct TextLayout::Paragraph {
    std::string text;
    PangoPointer<PangoAttrList> attributes{pango_attr_list_new()};
    const TextRun* first = nullptr;  // gives the alignment, the leading and the tab stops
};

TextLayout::TextLayout(std::span<const TextRun> runs, std::optional<double> wrapWidth,
                       bool embedFonts)
    : _wrapWidth(wrapWidth), _embedFonts(embedFonts) {
    Paragraph paragraph;
    std::size_t room = LONGEST_TEXT;
    for (const TextRun& run : runs) {
        std::string_view rest = std::string_view(run.text).substr(0, room);
        room -= rest.size();
        // For "a\r\nb", `end` is 1: "a" is appended and broken off, three bytes are dropped, and
        // "b" begins the next paragraph. After a final line end an empty piece is still appended,
        // which gives the empty last line.
        while (_lines.size() < MOST_LINES) {
            const std::size_t end = rest.find_first_of("\r\n");
            append(paragraph, run, rest.substr(0, end));
            if (end == std::string_view::npos) break;
            breakIntoLines(std::exchange(paragraph, {}));
            rest.remove_prefix(end + (rest.substr(end).starts_with("\r\n") ? 2 : 1));
        }
    }
    if (paragraph.first) breakIntoLines(paragraph);
}

void TextLayout::append(Paragraph& paragraph, const TextRun& run, std::string_view text) const {
    // An empty run gives way to the next one, so the format comes from the run that brings the
    // first characters.
    if (paragraph.text.empty()) paragraph.first = &run;
    const std::size_t start = paragraph.text.size();
    const auto font = Fonts::get().describe(run, !_embedFonts);
    if (!font || text.empty() || start >= LONGEST_PARAGRAPH) return;

    paragraph.text += validUtf8(text.substr(0, LONGEST_PARAGRAPH - start));
    const auto underline = run.underline ? PANGO_UNDERLINE_SINGLE : PANGO_UNDERLINE_NONE;
    for (PangoAttribute* attribute :
         {pango_attr_font_desc_new(font.get()), foreground(run.format.color),
          pango_attr_underline_new(underline), pango_attr_insert_hyphens_new(false)}) {
        // Measured after the repair, since that can change the length. The list takes ownership of
        // the attribute.
        attribute->start_index = start;
        attribute->end_index = paragraph.text.size();
        pango_attr_list_insert(paragraph.attributes.get(), attribute);
    }
}

void TextLayout::breakIntoLines(const Paragraph& paragraph) {
    const TextFormat& format = paragraph.first->format;
    const auto font = Fonts::get().describe(*paragraph.first, !_embedFonts);
    // Without a font, an empty line without glyphs stands in, so that there is still a line to ask
    // for.
    if (!font) return addLine({}, format);

    PangoLayout* layout = _paragraphs.emplace_back(pango_layout_new(Fonts::get().context())).get();
    // Gives an empty paragraph its height, as it has no attributes to do so.
    pango_layout_set_font_description(layout, font.get());
    pango_layout_set_text(layout, paragraph.text.c_str(), -1);
    pango_layout_set_attributes(layout, paragraph.attributes.get());
    setTabStops(layout, format.tabStops);
    // Pango's widths are integers of 1/1024 pixel: 1e6 pixels make 1.024e9, which still fits.
    // Anything wider is left unwrapped.
    if (_wrapWidth && *_wrapWidth < WIDEST_WRAP) {
        pango_layout_set_width(layout, pango_units_from_double(std::max(*_wrapWidth, 1.0)));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }

    for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
        auto* glyphs = static_cast<PangoLayoutLine*>(item->data);
        PangoRectangle ink, logical;
        pango_layout_line_get_extents(glyphs, &ink, &logical);
        const Rect box = toPixels(logical);
        // Extents are measured from the baseline with y running down, so a top at -12 is an ascent
        // of 12.
        addLine({.glyphs = glyphs,
                 .ascent = -box.y,
                 .width = box.width,
                 .height = box.height,
                 .ink = toPixels(ink)},
                format);
    }
}

void TextLayout::addLine(Line line, const TextFormat& format) {
    line.top = _nextTop;
    line.align = format.align;
    // Negative leading may draw lines together but never moves one above its predecessor: height
    // 20 with leading -5 advances 15, with -30 nothing.
    _nextTop += std::max(line.height + format.leading, 0.0);
    _width = std::max(_width, line.width);
    _lines.push_back(line);
}

void TextLayout::Line::draw(cairo_t* cairo, Point baseline) const {
    if (!glyphs) return;
    cairo_move_to(cairo, baseline.x, baseline.y);
    pango_cairo_show_layout_line(cairo, glyphs);
}

double TextLayout::Line::xOf(std::size_t index) const {
    if (!glyphs) return 0;
    // `index` counts from the start of the paragraph, not of the line: a line that starts at 10
    // with length 5 gives its full width from 15 on.
    if (index >= std::size_t(glyphs->start_index) + glyphs->length) return width;
    int x = 0;
    pango_layout_line_index_to_x(glyphs, static_cast<int>(index), false, &x);
    return pango_units_to_double(x);
}

std::size_t TextLayout::Line::indexAt(double x) const {
    if (!glyphs) return 0;
    int index = 0, trailing = 0;
    pango_layout_line_x_to_index(glyphs, pango_units_from_double(x), &index, &trailing);
    const char* text = pango_layout_get_text(glyphs->layout);
    // `trailing` is 0 on the leading half of a character and otherwise the characters to step
    // over, so a press lands on the nearer edge. The step is in characters, the result in bytes.
    return g_utf8_offset_to_pointer(text + index, trailing) - text;
}

}  // namespace display
