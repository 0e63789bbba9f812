#pragma once

#include "ostrelui3d/gesture/BaseGesture.h"

namespace ostrelui3d {

/// A drag. It is recognised at every step, with that step as its translation, and once more at the
/// release.
class TranslateGesture : public BaseGesture {
public:
    using BaseGesture::BaseGesture;

protected:
    void touchBegan() override;
    void touchMoved(Point global) override;
    void step(Point global);

    int _travel = 0;  // whole pixels along both axes
};

}  // namespace ostrelui3d
