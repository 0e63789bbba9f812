#pragma once

#include "ostrel/element/Asset.h"
#include "platform/display/Sprite.h"

namespace ostrel {

/// One picture, sized in units and clipped to that size.
class Icon final : public display::Sprite {
public:
    explicit Icon(Ref<DisplayObject> picture = {}, double widthUnits = 1, double heightUnits = 1);
    explicit Icon(const std::string& name, double widthUnits = 1, double heightUnits = 1);
    void dispose() override;

    /// Throws std::invalid_argument for null, and then shows nothing.
    void setAsset(Ref<DisplayObject> picture, double widthUnits = 1, double heightUnits = 1);
    /// The application's file pictures/NAME.png. Throws likewise when there is none.
    void setAsset(const std::string& name, double widthUnits = 1, double heightUnits = 1);
    Asset* asset() const { return _asset; }

    DisplayObject* tint(std::uint32_t color, double amount = 1) {
        return _asset->tint(color, amount);
    }

private:
    Ref<Asset> _asset;
};

}  // namespace ostrel
