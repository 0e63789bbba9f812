#pragma once

#include "ostrel/element/Asset.h"
#include "ostrel/element/Element.h"

namespace ostrel {

/// A spinner in the middle of its parent. It turns, and so lives, until it is disposed.
class LoadingIndicator : public Element {
public:
    LoadingIndicator();
    void dispose() override;

    Asset* assetIcon() const { return _assetIcon; }

protected:
    void update(double dt) override;

private:
    Ref<Asset> _assetIcon;
    Ref<Sprite> _component = make<Sprite>();
};

}  // namespace ostrel
