#pragma once

#include "platform/display/DisplayObject.h"

namespace ostrel {

/// A picture that is sized in units and can be tinted.
class Asset final : public virtual Object {
public:
    /// WIDTH and HEIGHT keep the proportions. BOTH leaves the picture's size as it is.
    enum FitMode { FIT_MODE_NONE, FIT_MODE_WIDTH, FIT_MODE_HEIGHT, FIT_MODE_BOTH };
    static constexpr double NOT_GIVEN = -1;

    explicit Asset(Ref<display::DisplayObject> displayObject, double widthUnits = NOT_GIVEN,
                   double heightUnits = NOT_GIVEN, FitMode fitMode = FIT_MODE_NONE);
    void dispose();

    /// A new image of one of the two named pictures. The sharp one serves on every screen.
    static Ref<display::DisplayObject> getRightAsset(const std::string& lowDpiAsset,
                                                     const std::string& highDpiAsset);

    /// With an amount of 1 the picture becomes a flat shape of the colour. Its alpha stays.
    display::DisplayObject* tint(std::uint32_t color, double amount = 1);
    void removeTint();

    /// Null once disposed.
    display::DisplayObject* displayObject() const { return _displayObject; }
    double widthUnits() const { return _widthUnits; }
    double heightUnits() const { return _heightUnits; }
    double width() const { return _displayObject ? _displayObject->width() : 0; }
    double height() const { return _displayObject ? _displayObject->height() : 0; }
    double x() const { return _displayObject ? _displayObject->x() : 0; }
    double y() const { return _displayObject ? _displayObject->y() : 0; }

private:
    Ref<display::DisplayObject> _displayObject;
    double _widthUnits;
    double _heightUnits;
};

}  // namespace ostrel
