/*
 * Records boxes, each with a copy of the style in force when it was drawn, and paints them in that
 * order. Plain filled rectangles go straight to the painter; the others are rasterised by Cairo
 * into a texture that stays with the figure until another resolution is needed. Bounds and hits
 * use the recorded boxes alone.
 */
#include "platform/display/Graphics.h"

#include "platform/display/Canvas.h"
#include "platform/display/Painter.h"

#include <numbers>

namespace display {

namespace {

void traceBox(cairo_t* cairo, const Rect& box, double radius) {
    constexpr double quarter = std::numbers::pi / 2;
    if (radius <= 0) return cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
    // Its corners are the centres of the four arcs. Cairo joins each arc to the one before with a
    // line, which makes the straight sides.
    const Rect core = grown(box, -radius);
    cairo_arc(cairo, core.right(), core.bottom(), radius, 0, quarter);
    cairo_arc(cairo, core.x, core.bottom(), radius, quarter, 2 * quarter);
    cairo_arc(cairo, core.x, core.y, radius, 2 * quarter, 3 * quarter);
    cairo_arc(cairo, core.right(), core.y, radius, 3 * quarter, 4 * quarter);
    cairo_close_path(cairo);
}

/// Pixels for each unit of a shape: a power of two, so that one which is being scaled is seldom
/// rasterised again.
double resolutionFor(const Matrix& matrix, const Rect& area) {
    const double scale = std::max(glm::length(Point{matrix[0]}), glm::length(Point{matrix[1]}));
    // Rounds up to a power of two, so 1.5 gives 2. The small slack keeps a scale that is only a
    // rounding error above 1 from being rasterised at 2. Nothing goes below 0.125.
    const double wanted = std::exp2(std::ceil(std::log2(std::max(0.125, scale)) - 0.001));
    // The cap keeps the longer side within the largest picture, and may give a value that is no
    // power of two. The area must not be empty, which `paint` checks first.
    return std::min(wanted, (largestPictureSide() - 1) / std::max(area.width, area.height));
}

}  // namespace

void Graphics::clear() {
    _figures.clear();
    _style = {};
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
    _style.thickness = std::max(thickness, 0.0);
    _style.line = {color, alpha};
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    _style.fill = Ink{color, alpha};
}

void Graphics::endFill() {
    _style.fill.reset();
}

void Graphics::drawRect(double x, double y, double width, double height) {
    drawRoundRect(x, y, width, height, 0);
}

void Graphics::drawRoundRect(double x, double y, double width, double height,
                             double cornerDiameter) {
    // The identity transform turns a width of -10 at x = 20 into a width of 10 at x = 10.
    const Rect box = transformed(Matrix{1}, Rect{x, y, width, height});  // sides may be negative
    // The diameter is held to the shorter side, so that opposite arcs cannot overlap: 50 on a 40
    // by 20 box gives a radius of 10.
    _figures.push_back({_style, box, std::min({cornerDiameter, box.width, box.height}) / 2});
}

Rect Graphics::bounds() const {
    // Starts from the first figure, since starting from an empty rectangle could draw the origin
    // into the result.
    Rect all = empty() ? Rect{} : _figures.front().bounds();
    for (const Figure& figure : _figures)
        all = all.united(figure.bounds());
    return all;
}

bool Graphics::covers(Point point) const {
    // Tests boxes with their outlines, so the cut-off corner of a rounded box counts as covered.
    return std::ranges::any_of(
        _figures, [point](const Figure& figure) { return figure.bounds().contains(point); });
}

void Graphics::paint(Painter& painter, const PaintState& state) {
    for (Figure& figure : _figures) {
        if (figure.isPlainRectangle()) {
            painter.fill(state, figure.box, figure.style.fill->color, figure.style.fill->alpha);
            continue;
        }
        if (figure.bounds().empty()) continue;
        const Rect area = figure.pictureArea();
        const double resolution = resolutionFor(state.matrix, area);
        if (!figure.picture || resolution != figure.resolution) {
            figure.resolution = resolution;
            figure.rasterize();
        }
        const Texture& picture = *figure.picture;
        painter.draw(state, {area.x, area.y, picture.width(), picture.height()}, picture);
    }
}

Rect Graphics::Figure::bounds() const {
    // A line is centred on the edge, so half of it lies outside the box.
    return grown(box, style.thickness / 2);
}

Rect Graphics::Figure::pictureArea() const {
    return wholePixelsAround(bounds());
}

bool Graphics::Figure::isPlainRectangle() const {
    return radius <= 0 && style.thickness == 0 && style.fill;
}

void Graphics::Figure::rasterize() {
    const auto pixels = drawWithCairo(pictureArea(), resolution, [this](cairo_t* cairo) {
        traceBox(cairo, box, radius);
        if (style.fill) {
            setSourceColor(cairo, style.fill->color, style.fill->alpha);
            // Keeps the path for the stroke, which comes second so that the line lies over the
            // fill. With a thickness of 0, the stroke draws nothing.
            cairo_fill_preserve(cairo);
        }
        setSourceColor(cairo, style.line.color, style.line.alpha);
        cairo_set_line_width(cairo, style.thickness);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    });
    picture = Texture::fromBitmapData(*pixels, resolution);
}

}  // namespace display
