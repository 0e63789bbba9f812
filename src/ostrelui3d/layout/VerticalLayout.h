#pragma once

#include "ostrelui3d/element/Alignment.h"
#include "ostrelui3d/layout/ILayout.h"

namespace ostrelui3d {

/// A column of all children, hidden ones too. Both margins of a child lie on the side that it is
/// stacked from.
class VerticalLayout final : public ILayout {
public:
    enum Direction { TOP_TO_BOTTOM, BOTTOM_TO_TOP };

    explicit VerticalLayout(int spacing = 5, int margin = 0, HAlign elementsHAlign = HAlign::NONE,
                            Direction direction = TOP_TO_BOTTOM)
        : _spacing(spacing),
          _margin(margin),
          _elementsHAlign(elementsHAlign),
          _direction(direction) {}

    void draw(Elements elements, Element& master) override;

    int spacing() const { return _spacing; }
    void setSpacing(int pixels) { _spacing = pixels; }
    int margin() const { return _margin; }
    void setMargin(int pixels) { _margin = pixels; }
    HAlign elementsHAlign() const { return _elementsHAlign; }
    void setElementsHAlign(HAlign align) { _elementsHAlign = align; }

private:
    int _spacing;
    int _margin;
    HAlign _elementsHAlign;
    Direction _direction;
};

}  // namespace ostrelui3d
