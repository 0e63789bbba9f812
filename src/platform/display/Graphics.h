#pragma once

#include "platform/base/Geometry.h"
#include "platform/display/Texture.h"

#include <optional>
#include <vector>

namespace display {

class Painter;
struct PaintState;

struct GradientStop {
    std::uint32_t color;
    double alpha;
    double position;  ///< 0 to 1
};

/// A list of vector drawing commands, rasterised again only when it changes.
class Graphics {
public:
    void clear();

    /// A thickness of 0 draws no outline.
    void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1);
    void beginFill(std::uint32_t color, double alpha = 1);
    void beginGradientFill(std::vector<GradientStop> stops, Point from, Point to);
    void endFill();

    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double cornerDiameter);
    void drawCircle(double x, double y, double radius);
    void moveTo(double x, double y);
    void lineTo(double x, double y);

    Rect bounds() const;
    bool empty() const { return _figures.empty(); }
    /// Whether the point lies in the box of any one figure, however transparent that is.
    bool covers(Point point) const;
    void paint(Painter& painter, const PaintState& state);

private:
    struct Style {
        std::vector<GradientStop> fill;  // none, one for a plain colour, or a gradient
        Point from{0};
        Point to{0};
        double thickness = 0;
        GradientStop line{};
    };

    /// A box with rounded corners, or a line through points.
    struct Figure {
        Style style;
        Rect box;
        double radius = 0;
        std::vector<Point> points;
        Ref<Texture> picture;
        double resolution = 0;

        Rect bounds() const;
        Rect pictureArea() const;
        bool isPlainRectangle() const;
        void rasterize();
    };

    Style& changeStyle();
    void addBox(const Rect& box, double radius);

    std::vector<Figure> _figures;
    Style _style;
    Point _pen{0};
    bool _lineOpen = false;
};

}  // namespace display
