#pragma once

#include "platform/base/Geometry.h"

#include <vector>

namespace display {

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
};

}  // namespace display
