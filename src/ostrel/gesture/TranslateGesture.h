#pragma once

#include "ostrel/gesture/BaseGesture.h"

namespace ostrel {

/// Reports a drag move by move, and the mouse wheel. The release reports once more, with the last
/// move included, so that a listener can tell how fast the finger left.
class TranslateGesture : public BaseGesture {
public:
    using BaseGesture::BaseGesture;

protected:
    void onPress() override { _translateDistance = 0; }
    void onMove(Point position) override;
    void onRelease(Point position) override { addTravel(position - _end); }
    void onMouseWheel(int delta) override;

    /// Takes a move in without reporting it.
    void follow(Point position);

    /// How far this press has travelled: the length of its path along the axes.
    int _translateDistance = 0;

private:
    void addTravel(Point step);
};

}  // namespace ostrel
