/*
 * Turns runs of formatted text into a layout and the layout into one texture. New content passes
 * through setContent, which rebuilds the plain text, drops the layout and then tells the subclass.
 * Settings that affect fonts or line breaks also go through layOutAgain, while those that alter
 * just the picture go through restyle, which marks it stale. paint rasterizes a stale picture and
 * otherwise draws the texture it kept. Metrics are read through layout(), which builds the layout
 * when there is none.
 */
#include "platform/display/TextField.h"

#include "platform/base/Numbers.h"
#include "platform/display/Canvas.h"
#include "platform/display/Filtering.h"
#include "platform/display/Html.h"
#include "platform/display/Painter.h"
#include "platform/display/TextLayout.h"

namespace display {

namespace {

using Line = TextLayout::Line;

/// How far into its room a line begins. One that is too long shows its beginning.
double indent(const Line& line, double room) {
    const double share = line.align == TextAlign::Left     ? 0
                         : line.align == TextAlign::Center ? 0.5
                                                           : 1;
    return std::floor(std::max(room - line.width, 0.0) * share);
}

}  // namespace

TextField::TextField() : _runs(1) {}
TextField::~TextField() = default;

void TextField::setText(std::string_view text) {
    // Equal text is not enough to stop here: after markup or appended runs, the same letters still
    // have to return to the field's single format.
    if (!_html && _runs.size() == 1 && text == _text) return;
    _html.reset();
    setContent({{std::string(text), _format}});
}

void TextField::setHtmlText(std::string_view html) {
    if (_html == html) return;
    // The markup is kept so that setTextFormat can parse it again over another base format.
    _html = html;
    setContent(parseHtml(*_html, _format));
}

void TextField::appendText(std::string_view text, const TextFormat& format) {
    // The markup no longer describes the whole content once something is appended.
    _html.reset();
    _runs.push_back({std::string(text), format});
    setContent(std::move(_runs));
}

void TextField::setContent(std::vector<TextRun> runs) {
    _runs = std::move(runs);
    _text.clear();
    for (const TextRun& run : _runs)
        _text += run.text;
    layOutAgain();
    // Comes last, so that an override already sees the new text and layout.
    textChanged();
}

void TextField::setTextFormat(const TextFormat& format) {
    if (format == _format && _runs.size() == 1 && _runs[0].format == format) return;
    _format = format;
    // Without markup the whole text becomes one run, so formats given to appendText are lost here.
    _runs = _html ? parseHtml(*_html, _format) : std::vector<TextRun>{{_text, _format}};
    layOutAgain();
}

template <class T>
void TextField::restyle(T& field, T value) {
    // Adds to the flag rather than setting it, so an unchanged value does not hide an earlier
    // change that is still to be drawn.
    _stale |= field != value;
    field = std::move(value);
}

void TextField::setFilters(Filters filters) {
    restyle(_filters, std::move(filters));
}

void TextField::setCentersVertically(bool centers) {
    restyle(_centersVertically, centers);
}

void TextField::setBorder(std::optional<std::uint32_t> color) {
    restyle(_border, color);
}

void TextField::setScrollH(double pixels) {
    restyle(_scrollH, pixels);
}

void TextField::setScrollV(int line) {
    restyle(_scrollV, std::clamp(line, 1, maxScrollV()));
}

void TextField::setHeight(double height) {
    restyle(_size.y, std::max(height, 0.0));
}

void TextField::setWidth(double width) {
    if (std::max(width, 0.0) == _size.x) return;
    restyle(_size.x, std::max(width, 0.0));
    // Without word wrap the width has no part in the layout; it just shifts aligned lines, for
    // which a new picture is enough.
    if (_wordWrap) layOutAgain();
}

void TextField::setEmbedFonts(bool embed) {
    if (std::exchange(_embedFonts, embed) != embed) layOutAgain();
}

void TextField::setWordWrap(bool wrap) {
    if (std::exchange(_wordWrap, wrap) != wrap) layOutAgain();
}

void TextField::setAutoSize(bool autoSize) {
    if (std::exchange(_autoSize, autoSize) != autoSize) layOutAgain();
}

void TextField::layOutAgain() {
    // The old layout has to go first, because the measurements below build the new one. With word
    // wrap the width is given and the height follows; without it both follow, so text 80 wide
    // makes a field of 84.
    _layout.reset();
    _stale = true;
    if (!_autoSize) return;
    if (!_wordWrap) _size.x = textWidth() + 2 * GUTTER;
    _size.y = textHeight() + 2 * GUTTER;
}

const TextLayout& TextField::layout() const {
    if (!_layout) {
        const auto wrapWidth = _wordWrap ? std::optional(_size.x - 2 * GUTTER) : std::nullopt;
        _layout = std::make_unique<TextLayout>(_runs, wrapWidth, _embedFonts);
    }
    return *_layout;
}

double TextField::textWidth() const {
    // Empty text measures 0, so an empty field that sizes itself shrinks to its two gutters, 4
    // pixels.
    return _text.empty() ? 0 : layout().width();
}

double TextField::textHeight() const {
    return _text.empty() ? 0 : layout().height();
}

double TextField::lineHeight() const {
    return layout().lines().front().height;
}

int TextField::numLines() const {
    return static_cast<int>(layout().lines().size());
}

int TextField::scrollV() const {
    return _scrollV == 1 ? 1 : std::min(_scrollV, maxScrollV());
}

int TextField::maxScrollV() const {
    const auto& lines = layout().lines();
    // The height that does not fit; the first line whose top lies at or below it can head the last
    // page. Ten lines of 20 in a field 104 high leave 200 - 100 = 100, which is the top of index
    // 5, so the answer is 6. The search relies on tops that ascend.
    const double highest = layout().height() - (_size.y - 2 * GUTTER);
    const auto first = std::ranges::lower_bound(lines, highest, {}, &Line::top);
    return std::min(static_cast<int>(first - lines.begin()) + 1, numLines());
}

Point TextField::lineOrigin(int index) const {
    const auto& lines = layout().lines();
    const double margin = _centersVertically ? (_size.y - layout().height()) / 2 : GUTTER;
    // Subtracting the top of the first shown line puts that line at the margin, and lines scrolled
    // past come out above it.
    return {GUTTER + indent(lines[index], _size.x - 2 * GUTTER) - _scrollH,
            std::floor(margin + lines[index].top - lines[scrollV() - 1].top)};
}

TextField::Picture TextField::rasterize() const {
    const Rect field{0, 0, _size.x, _size.y};
    const double largest = largestPictureSide();

    // A line is shown whole or not at all, so that no accent or descender is ever cut.
    std::vector<std::pair<const Line*, Point>> shown;
    std::optional<Rect> covered;
    if (_border) covered = field;
    for (int index = scrollV() - 1; !_text.empty() && index < numLines(); ++index) {
        const Line& line = layout().lines()[index];
        const Point origin = lineOrigin(index);
        // The first line is kept even where it does not fit, so a low field still shows something.
        // Later ones may reach into 2 pixels below the field.
        if (!shown.empty() && origin.y + line.height > std::min(_size.y + GUTTER, largest)) break;
        const Point baseline{origin.x, origin.y + roundHalfUp(line.ascent)};
        shown.emplace_back(&line, baseline);
        if (line.ink.empty()) continue;
        const Rect ink{baseline.x + line.ink.x, baseline.y + line.ink.y, line.ink.width,
                       line.ink.height};
        // Ink may reach beyond the line's own box, so the picture covers both, with a pixel to
        // spare around the ink.
        const Rect box = grown(ink, 1).united({origin.x, origin.y, line.width, line.height});
        covered = covered ? covered->united(box) : box;
    }
    if (!covered) return {};

    Rect lettering = *covered;
    // Cuts at the field's sides only when the text is too wide or scrolled. Otherwise ink that
    // overhangs slightly is left whole.
    if (textWidth() > _size.x || _scrollH > 0) {
        lettering = lettering.intersection({0, lettering.y, _size.x, lettering.height});
    }
    if (lettering.empty()) return {};
    lettering = wholePixelsAround(lettering);
    // The filters may need more room than the letters. Drawing stays clipped to the lettering, and
    // the rest is left for them.
    Rect area = reachOf(_filters, lettering);
    area.width = std::min(area.width, largest);
    area.height = std::min(area.height, largest);

    const auto pixels = drawWithCairo(area, 1, [&](cairo_t* cairo) {
        cairo_rectangle(cairo, lettering.x, lettering.y, lettering.width, lettering.height);
        cairo_clip(cairo);
        for (const auto& [line, baseline] : shown)
            line->draw(cairo, baseline);
        if (!_border) return;
        setSourceColor(cairo, *_border);
        cairo_set_line_width(cairo, 1);
        cairo_rectangle(cairo, 0.5, 0.5, std::floor(_size.x) - 1, std::floor(_size.y) - 1);
        cairo_stroke(cairo);
    });
    applyFilters(_filters, *pixels);
    return {pixels, {area.x, area.y}};
}

std::optional<Rect> TextField::extent(const Matrix& toSpace) const {
    // The bounds are those of the field, so a glow that reaches outside does not enlarge them.
    return transformed(toSpace, Rect{0, 0, _size.x, _size.y});
}

void TextField::paint(Painter& painter, const PaintState& state) {
    if (std::exchange(_stale, false)) {
        const Picture picture = rasterize();
        // With nothing to show the texture becomes null, which also drops the former picture.
        _texture = picture.pixels ? Texture::fromBitmapData(*picture.pixels) : nullptr;
        _textureOrigin = picture.origin;
    }
    if (!_texture) return;
    painter.draw(state, {_textureOrigin.x, _textureOrigin.y, _texture->width(), _texture->height()},
                 *_texture);
}

}  // namespace display
