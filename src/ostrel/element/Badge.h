#pragma once

#include "ostrel/element/Asset.h"
#include "ostrel/element/Text.h"

namespace ostrel {

/// The red bubble with a number that an element carries on its corner: see `Element::setBadge`.
class Badge : public Element {
public:
    Badge();
    void dispose() override;

    Asset* assetBackground() const { return _assetBackground; }
    Text* label() const { return _label; }

private:
    Ref<Asset> _assetBackground;
    Ref<Text> _label = make<Text>();
};

}  // namespace ostrel
