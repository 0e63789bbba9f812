/*
 * Declares a column layout whose settings are plain values, read afresh at each draw.
 */
#pragma once

#include "ostrelui3d/element/Alignment.h"
#include "ostrelui3d/layout/ILayout.h"

namespace ostrelui3d {

/// Splits the free height into equal gaps, one below each child.
class VerticalEvenDistributionLayout final : public ILayout {
public:
    explicit VerticalEvenDistributionLayout(int marginTop = 0, int marginBottom = 0,
                                            HAlign elementsHAlign = HAlign::NONE)
        : _marginTop(marginTop), _marginBottom(marginBottom), _elementsHAlign(elementsHAlign) {}

    void draw(Elements elements, Element& master) override;

    int marginTop() const { return _marginTop; }
    // Takes effect at the next `draw`; setting it moves nothing by itself.
    void setMarginTop(int pixels) { _marginTop = pixels; }
    int marginBottom() const { return _marginBottom; }
    void setMarginBottom(int pixels) { _marginBottom = pixels; }
    HAlign elementsHAlign() const { return _elementsHAlign; }
    void setElementsHAlign(HAlign align) { _elementsHAlign = align; }

private:
    // Kept free at the master's top edge, apart from the margins that the children bring
    // themselves. The first child's stacking starts here.
    int _marginTop;
    int _marginBottom;
    // NONE leaves the children's own alignment alone; another value overwrites it on each element
    // at every draw.
    HAlign _elementsHAlign;
};

}  // namespace ostrelui3d
