#pragma once

#include "bake/Picture.h"

namespace bake {

/// Named pictures packed into one. Around each lies a gutter that repeats its edge, and its
/// colours bleed into the transparent pixels next to them, so filtering picks up nothing foreign.
class Atlas {
public:
    struct Region {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// Packs the pictures, resized by `scale`, as tightly as it can. Throws when they do not fit a
    /// square of `maxSide`.
    Atlas(const std::map<std::string, Picture>& pictures, double scale, int maxSide);

    const Picture& picture() const { return _picture; }
    const std::map<std::string, Region>& regions() const { return _regions; }

    /// A `TextureAtlas` with a `SubTexture` for each region.
    std::string xml(const std::string& imagePath) const;
    /// `{"frames": {name: {"frame": {"x", "y", "w", "h"}}}}`
    std::string json() const;

private:
    void pack(int maxSide);
    void paste(const Picture& picture, const Region& region);

    Picture _picture;
    std::map<std::string, Region> _regions;
};

}  // namespace bake
