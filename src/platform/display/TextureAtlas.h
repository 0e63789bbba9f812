#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <vector>

namespace display {

/// The named regions of one texture.
class TextureAtlas final : public virtual Object {
public:
    /// Reads <TextureAtlas><SubTexture name x y width height/>...; throws a FormatError that
    /// begins with `name`, also for a region outside the texture.
    TextureAtlas(Ref<Texture> texture, std::string_view xml, std::string_view name);

    std::vector<std::string> names() const;
    /// Null for a name that it lacks.
    Ref<Texture> getTexture(std::string_view name) const;

private:
    std::map<std::string, Ref<Texture>, std::less<>> _regions;
};

}  // namespace display
