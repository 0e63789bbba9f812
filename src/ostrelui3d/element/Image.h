#pragma once

#include "ostrelui3d/Asset.h"
#include "platform/display/Image.h"

#include <any>

namespace ostrelui3d {

/// A picture that can be linked to the toolkit's atlas. Only `init` links it.
class Image : public display::Image {
public:
    explicit Image(Ref<display::Texture> texture, double safeFrame = 0,
                   const std::string& assetGroup = {});

    /// Also takes it off its display parent.
    void dispose() override;
    void disposeAndRemoveTexture(bool disposeTexture = false);

    /// Null unless it is in the atlas.
    Asset* asset() const { return _asset; }

    // For the toolkit's own classes.
    /// Registers the texture with the atlas, and returns its place there.
    virtual Ref<display::Texture> init(display::Texture& texture, double safeFrame = 0,
                                       const std::string& group = {});
    /// Unlike `setTexture`, takes the texture's size.
    void showTexture(Ref<display::Texture> texture);

    /// Free for whoever uses the image.
    std::any data;

protected:
    bool _disposed = false;

private:
    Weak<Asset> _asset;
};

}  // namespace ostrelui3d
