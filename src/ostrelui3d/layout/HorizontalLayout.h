#pragma once

#include "ostrelui3d/element/Alignment.h"
#include "ostrelui3d/layout/ILayout.h"

namespace ostrelui3d {

/// A row of the visible children. Both margins of a child lie on the side that it is stacked from.
class HorizontalLayout final : public ILayout {
public:
    enum Direction { LEFT_TO_RIGHT, RIGHT_TO_LEFT };

    explicit HorizontalLayout(int spacing = 5, int margin = 0, VAlign elementsVAlign = VAlign::NONE,
                              Direction direction = LEFT_TO_RIGHT)
        : _spacing(spacing),
          _margin(margin),
          _elementsVAlign(elementsVAlign),
          _direction(direction) {}

    void draw(Elements elements, Element& master) override;

    int spacing() const { return _spacing; }
    void setSpacing(int pixels) { _spacing = pixels; }
    int margin() const { return _margin; }
    void setMargin(int pixels) { _margin = pixels; }

private:
    int _spacing;
    int _margin;
    VAlign _elementsVAlign;
    Direction _direction;
};

}  // namespace ostrelui3d
