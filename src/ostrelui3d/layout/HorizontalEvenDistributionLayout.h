#pragma once

#include "ostrelui3d/layout/ILayout.h"

namespace ostrelui3d {

/// Splits the free width into equal gaps before, between and after the visible children.
class HorizontalEvenDistributionLayout final : public ILayout {
public:
    void draw(Elements elements, Element& master) override;

    double currentSpacing() const { return _currentSpacing; }

    /// Spreads objects downwards from `minY`, with an equal gap below each.
    static void distributeDisplayObjects(Elements objects, double minY, double maxY);

private:
    double _currentSpacing = 0;
};

}  // namespace ostrelui3d
