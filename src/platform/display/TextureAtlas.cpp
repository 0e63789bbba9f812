/*
 * Reads the XML once, in the constructor, into a sorted map of subtextures that the lookups then
 * share. One bad entry throws, so no half-filled atlas comes into being.
 */
#include "platform/display/TextureAtlas.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace display {

TextureAtlas::TextureAtlas(Ref<Texture> texture, std::string_view xml, std::string_view name) {
    pugi::xml_document document;
    const bool parsed = document.load_buffer(xml.data(), xml.size());
    const pugi::xml_node root = document.child("TextureAtlas");
    if (!parsed || !root) throw FormatError(fmt::format("{}: not a texture atlas", name));

    for (const pugi::xml_node entry : root.children("SubTexture")) {
        const std::string key = entry.attribute("name").as_string();
        // A missing x or y reads as -1 and so fails the check below.
        const auto number = [&](const char* field) { return entry.attribute(field).as_double(-1); };
        const Rect area{number("x"), number("y"), number("width"), number("height")};
        // Both sides are in the texture's scaled units: 2048 texels at scale 2 allow 1024.
        const bool inside = area.x >= 0 && area.y >= 0 && !area.empty() &&
                            area.right() <= texture->width() && area.bottom() <= texture->height();
        if (!inside) throw FormatError(fmt::format("{}: '{}' lies outside the picture", name, key));
        (_regions[key] = texture->subTexture(area))->setName(key);
    }
}

// In the map's order, which is by name and not that of the XML.
std::vector<std::string> TextureAtlas::names() const {
    std::vector<std::string> all;
    all.reserve(_regions.size());
    for (const auto& region : _regions)
        all.push_back(region.first);
    return all;
}

Ref<Texture> TextureAtlas::getTexture(std::string_view name) const {
    const auto found = _regions.find(name);
    return found == _regions.end() ? nullptr : found->second;
}

}  // namespace display
