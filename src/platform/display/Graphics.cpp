#include "platform/display/Graphics.h"

#include "platform/display/Canvas.h"
#include "platform/display/Painter.h"

#include <numbers>

namespace display {

namespace {

void traceBox(cairo_t* cairo, const Rect& box, double radius) {
    constexpr double quarter = std::numbers::pi / 2;
    if (radius <= 0) return cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
    const Rect core = grown(box, -radius);
    cairo_arc(cairo, core.right(), core.bottom(), radius, 0, quarter);
    cairo_arc(cairo, core.x, core.bottom(), radius, quarter, 2 * quarter);
    cairo_arc(cairo, core.x, core.y, radius, 2 * quarter, 3 * quarter);
    cairo_arc(cairo, core.right(), core.y, radius, 3 * quarter, 4 * quarter);
    cairo_close_path(cairo);
}

void setSourceFill(cairo_t* cairo, const std::vector<GradientStop>& stops, Point from, Point to) {
    if (stops.size() == 1) return setSourceColor(cairo, stops[0].color, stops[0].alpha);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    for (const GradientStop& stop : stops) {
        const Vec3 rgb = unpackColor(stop.color);
        cairo_pattern_add_color_stop_rgba(gradient, stop.position, rgb.r, rgb.g, rgb.b, stop.alpha);
    }
    cairo_set_source(cairo, gradient);
    cairo_pattern_destroy(gradient);
}

/// Pixels for each unit of a shape: a power of two, so that one which is being scaled is seldom
/// rasterised again.
double resolutionFor(const Matrix& matrix, const Rect& area) {
    const double scale = std::max(glm::length(Point{matrix[0]}), glm::length(Point{matrix[1]}));
    const double wanted = std::exp2(std::ceil(std::log2(std::max(0.125, scale)) - 0.001));
    return std::min(wanted, (largestPictureSide() - 1) / std::max(area.width, area.height));
}

}  // namespace

void Graphics::clear() {
    _figures.clear();
    changeStyle() = {};
    _pen = Point{0};
}

Graphics::Style& Graphics::changeStyle() {
    _lineOpen = false;
    return _style;
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
    changeStyle().thickness = std::max(thickness, 0.0);
    _style.line = {color, alpha, 0};
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    changeStyle().fill = {{color, alpha, 0}};
}

void Graphics::beginGradientFill(std::vector<GradientStop> stops, Point from, Point to) {
    changeStyle().fill = std::move(stops);
    _style.from = from;
    _style.to = to;
}

void Graphics::endFill() {
    changeStyle().fill.clear();
}

void Graphics::drawRect(double x, double y, double width, double height) {
    addBox({x, y, width, height}, 0);
}

void Graphics::drawRoundRect(double x, double y, double width, double height,
                             double cornerDiameter) {
    addBox({x, y, width, height}, cornerDiameter / 2);
}

void Graphics::drawCircle(double x, double y, double radius) {
    addBox(grown({x, y}, radius), radius);
}

void Graphics::addBox(const Rect& box, double radius) {
    const Rect upright = transformed(Matrix{1}, box);
    _figures.push_back(
        {_style, upright, std::min({radius, upright.width / 2, upright.height / 2})});
    _lineOpen = false;
}

void Graphics::moveTo(double x, double y) {
    _pen = {x, y};
    _lineOpen = false;
}

void Graphics::lineTo(double x, double y) {
    if (!std::exchange(_lineOpen, true)) _figures.push_back({_style, {_pen.x, _pen.y}, 0, {_pen}});
    _pen = {x, y};
    Figure& line = _figures.back();
    line.points.push_back(_pen);
    line.box = line.box.united({x, y});
    line.picture.reset();
}

Rect Graphics::bounds() const {
    Rect all = empty() ? Rect{} : _figures.front().bounds();
    for (const Figure& figure : _figures)
        all = all.united(figure.bounds());
    return all;
}

bool Graphics::covers(Point point) const {
    return std::ranges::any_of(
        _figures, [point](const Figure& figure) { return figure.bounds().contains(point); });
}

void Graphics::paint(Painter& painter, const PaintState& state) {
    for (Figure& figure : _figures) {
        if (figure.isPlainRectangle()) {
            painter.fill(state, figure.box, figure.style.fill[0].color, figure.style.fill[0].alpha);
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
    return grown(box, style.thickness / 2);
}

Rect Graphics::Figure::pictureArea() const {
    return wholePixelsAround(bounds());
}

bool Graphics::Figure::isPlainRectangle() const {
    return points.empty() && radius <= 0 && style.thickness == 0 && style.fill.size() == 1;
}

void Graphics::Figure::rasterize() {
    const auto pixels = drawWithCairo(pictureArea(), resolution, [this](cairo_t* cairo) {
        if (points.empty()) traceBox(cairo, box, radius);
        for (const Point point : points)
            cairo_line_to(cairo, point.x, point.y);
        if (!style.fill.empty()) {
            setSourceFill(cairo, style.fill, style.from, style.to);
            cairo_fill_preserve(cairo);
        }
        setSourceColor(cairo, style.line.color, style.line.alpha);
        cairo_set_line_width(cairo, style.thickness);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cairo);
    });
    picture = Texture::fromBitmapData(*pixels, resolution);
}

}  // namespace display
