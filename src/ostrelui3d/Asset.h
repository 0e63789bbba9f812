#pragma once

#include "platform/display/Image.h"

namespace ostrelui3d {

class Image;

/// One texture's entry in the toolkit's atlas.
class Asset final : public virtual Object {
public:
    explicit Asset(Ref<display::Texture> texture, std::string group = {});

    /// Leaves the atlas without having it packed again.
    void dispose(bool disposeTexture = false);
    void disposeAndUpdateAtlas(bool disposeTexture = false);

    const std::string& group() const { return _group; }

    Ref<display::Texture> texture;     ///< null once disposed
    Ref<display::Texture> subTexture;  ///< its place in the atlas
    std::vector<Weak<Image>> images;
    Ref<display::Image> sourceImage;
    int width = 0;
    int height = 0;
    double safeFrame = 0;  ///< inset of the sub-texture on each side
    Rect atlasRectangle;
    int id;

private:
    void release(bool disposeTexture, bool updateAtlas);

    std::string _group;
};

}  // namespace ostrelui3d
