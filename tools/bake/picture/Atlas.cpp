/*
 * Packs named pictures into one larger picture and describes the result as XML or JSON. The
 * constructor first fills `_regions` with scaled sizes, then `pack` adds the positions and creates
 * `_picture` at its final size, and only after that can `paste` write the pixels. The map's sorted
 * order ties each rectangle to its name and also sets the order of the entries in the text output.
 */
#include "bake/picture/Atlas.h"

#include <fmt/format.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {

namespace {

constexpr int GUTTER = 2;
constexpr int WIDTH_STEP = 32;

/// Gives each transparent pixel the colour of its most opaque neighbour, or black without one.
Picture bled(const Picture& source) {
    Picture result = source;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            if (source.at(x, y).a != 0) continue;
            Picture::Pixel best{0};
            for (int v = std::max(y - 1, 0); v <= std::min(y + 1, source.height - 1); ++v) {
                for (int u = std::max(x - 1, 0); u <= std::min(x + 1, source.width - 1); ++u) {
                    // Reading from `source` and not from `result` keeps the spread to one pixel
                    // and makes the scan order irrelevant.
                    if (source.at(u, v).a > best.a) best = source.at(u, v);
                }
            }
            result.at(x, y) = {best.r, best.g, best.b, 0};
        }
    }
    return result;
}

/// Places the rectangles; returns the size that they take, or zero when they do not fit.
glm::ivec2 place(std::vector<stbrp_rect>& rects, int width, int height) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(width);
    // With as many nodes as the target is wide, stb_rect_pack need not round widths up.
    stbrp_init_target(&context, width, height, nodes.data(), width);
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return {0, 0};
    // Starting at 1 tells an empty list, which fits, from a failure, which is zero.
    glm::ivec2 size{1};
    for (const stbrp_rect& rect : rects)
        size = glm::max(size, {rect.x + rect.w, rect.y + rect.h});
    return size;
}

}  // namespace

Atlas::Atlas(const std::map<std::string, Picture>& pictures, double scale, int maxSide) {
    const auto scaled = [&](int side) {
        // A side of 3 at scale 0.1 rounds to 0 and is raised to 1, so no region is empty.
        return std::max(1, static_cast<int>(std::lround(side * scale)));
    };
    for (const auto& [name, picture] : pictures) {
        _regions[name] = {.width = scaled(picture.width), .height = scaled(picture.height)};
    }
    pack(maxSide);
    for (const auto& [name, picture] : pictures) {
        const Region& region = _regions.at(name);
        // Bleeding comes after the resize, so that it follows the transparent edges of the final
        // pixels.
        paste(bled(scale == 1 ? picture : picture.resized(region.width, region.height)), region);
    }
}

void Atlas::pack(int maxSide) {
    std::vector<stbrp_rect> rects;
    for (const auto& [name, region] : _regions) {
        stbrp_rect& rect = rects.emplace_back();
        rect.w = region.width + 2 * GUTTER;
        rect.h = region.height + 2 * GUTTER;
    }

    std::vector<stbrp_rect> best;
    glm::ivec2 bestSize{0};
    // Each width is tried with the full height, and the smallest area really used wins; a tie
    // keeps the wider attempt. A `maxSide` of 100 tries 100, 68, 36 and 4.
    for (int width = maxSide; width > 0; width -= WIDTH_STEP) {
        const glm::ivec2 size = place(rects, width, maxSide);
        if (size.x == 0 || (bestSize.x != 0 && size.x * size.y >= bestSize.x * bestSize.y))
            continue;
        best = rects;
        bestSize = size;
    }
    if (bestSize.x == 0) {
        throw std::runtime_error(fmt::format("the pictures do not fit {0} by {0} pixels", maxSide));
    }

    _picture = {bestSize.x, bestSize.y};
    // stb_rect_pack returns the rectangles in the order it was given, so they can be matched to
    // the map by walking both in step.
    auto rect = best.begin();
    for (auto& [name, region] : _regions) {
        region.x = rect->x + GUTTER;
        region.y = rect->y + GUTTER;
        ++rect;
    }
}

void Atlas::paste(const Picture& picture, const Region& region) {
    for (int y = -GUTTER; y < picture.height + GUTTER; ++y) {
        for (int x = -GUTTER; x < picture.width + GUTTER; ++x) {
            // Clamping repeats the edge into the gutter: in a picture 10 wide, x = -2 reads column
            // 0 and x = 11 reads column 9.
            _picture.at(region.x + x, region.y + y) = picture.at(
                std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
        }
    }
}

std::string Atlas::xml(const std::string& imagePath) const {
    std::string text = fmt::format("<TextureAtlas imagePath=\"{}\">\n", imagePath);
    for (const auto& [name, region] : _regions) {
        text += fmt::format(R"(  <SubTexture name="{}" x="{}" y="{}" width="{}" height="{}"/>)",
                            name, region.x, region.y, region.width, region.height);
        text += '\n';
    }
    return text + "</TextureAtlas>\n";
}

std::string Atlas::json() const {
    std::vector<std::string> frames;
    frames.reserve(_regions.size());
    for (const auto& [name, region] : _regions) {
        frames.push_back(
            fmt::format(R"(  "{}": {{"frame": {{"x": {}, "y": {}, "w": {}, "h": {}}}}})", name,
                        region.x, region.y, region.width, region.height));
    }
    return fmt::format("{{\"frames\": {{\n{}\n}}}}\n", fmt::join(frames, ",\n"));
}

}  // namespace bake
