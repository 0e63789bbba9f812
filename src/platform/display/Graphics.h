#pragma once

#include "platform/base/Geometry.h"
#include "platform/display/Texture.h"

#include <optional>
#include <vector>

namespace display {

class Painter;
struct PaintState;

/// Boxes, filled and outlined, rasterised again only when they change.
class Graphics {
public:
    void clear();

    /// A thickness of 0 draws no outline.
    void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1);
    void beginFill(std::uint32_t color, double alpha = 1);
    void endFill();

    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double cornerDiameter);

    Rect bounds() const;
    bool empty() const { return _figures.empty(); }
    /// Whether the point lies in the box of any one figure, however transparent that is.
    bool covers(Point point) const;
    void paint(Painter& painter, const PaintState& state);

private:
    struct Ink {
        std::uint32_t color = 0;
        double alpha = 1;
    };

    struct Style {
        std::optional<Ink> fill;
        double thickness = 0;
        Ink line;
    };

    /// A box with rounded corners.
    struct Figure {
        Style style;
        Rect box;
        double radius = 0;
        Ref<Texture> picture;
        double resolution = 0;

        Rect bounds() const;
        Rect pictureArea() const;
        bool isPlainRectangle() const;
        void rasterize();
    };

    std::vector<Figure> _figures;
    Style _style;
};

}  // namespace display
