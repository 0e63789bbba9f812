/*
 * Draws glows and drop shadows into a picture's own pixels, and works out how far they spread.
 * Both kinds of filter become a `Shadow` first, so that reach and drawing agree on shift, blur and
 * passes. For each filter, `cast` takes a moved and blurred copy of the alpha and mixes the colour
 * in by it. The picture keeps its size, so an outer shadow needs its room there beforehand.
 */
#include "platform/display/Filtering.h"

#include "platform/base/Numbers.h"

namespace display {

namespace {

/// A box blur of any width: `whole` pixels to each side, and a part of the next.
struct Box {
    explicit Box(double width) {
        // The window is the pixel itself plus this radius on both sides: a width of 6 gives 2.5,
        // so 2 whole pixels and half of the third. Widths up to 1 blur nothing.
        const double radius = (std::clamp(width, 1.0, 255.0) - 1) / 2;
        whole = toInt(radius);
        part = static_cast<float>(radius - whole);
    }

    int reach() const { return whole + (part > 0); }

    int whole;
    float part;
};

/// A glow is a shadow that has not moved.
struct Shadow {
    explicit Shadow(const GlowFilter& glow)
        : Shadow(DropShadowFilter{0, 0, glow.color, glow.alpha, glow.blurX, glow.blurY,
                                  glow.strength, glow.quality, glow.inner}) {}
    explicit Shadow(const DropShadowFilter& drop)
        : filter(drop),
          across(drop.blurX),
          down(drop.blurY),
          passes(std::clamp(drop.quality, 0, 15)),
          shift(roundHalfUp(drop.distance * std::cos(toRadians(drop.angle))),
                roundHalfUp(drop.distance * std::sin(toRadians(drop.angle)))) {}

    DropShadowFilter filter;
    Box across;
    Box down;
    // Zero leaves the silhouette sharp, and adds no blur margin to the reach.
    int passes;
    // In whole pixels, so that moving the silhouette is a plain copy: a distance of 4 at 45
    // degrees is 2.83 each way, rounded to (3, 3).
    glm::ivec2 shift;
};

Shadow shadowOf(const Filters::value_type& filter) {
    return std::visit([](const auto& kind) { return Shadow{kind}; }, filter);
}

/// Blurs each row with a running sum and writes it as a column, so that two calls blur both ways.
void blurAndTurn(const float* from, float* to, int width, int height, const Box& box) {
    // One over the window's full width, so that an even area keeps its value. Pixels outside the
    // row count as 0, which fades the edges.
    const float scale = 1 / (static_cast<float>(2 * box.whole + 1) + 2 * box.part);
    for (int y = 0; y < height; ++y, from += width) {
        const auto at = [=](int x) { return x >= 0 && x < width ? from[x] : 0.0f; };
        float sum = 0;
        for (int x = 0; x <= box.whole; ++x)
            sum += at(x);
        float behind = 0;
        for (int x = 0; x < width; ++x) {
            const float ahead = at(x + box.whole + 1);
            // Here `sum` covers x - whole to x + whole, while `behind` and `ahead` are the pixels
            // just beyond, which count only in part. The output has rows of `height` values, hence
            // the index.
            to[std::size_t(x) * height + y] = (sum + (behind + ahead) * box.part) * scale;
            behind = at(x - box.whole);
            sum += ahead - behind;
        }
    }
}

/// The picture's alpha from 0 to 255, moved and blurred.
std::vector<float> silhouette(const BitmapData& picture, const Shadow& shadow) {
    const int width = picture.width();
    const int height = picture.height();
    const glm::ivec2 shift = shadow.shift;
    std::vector<float> plane(std::size_t(width) * height);
    std::vector<float> turned(plane.size());
    const std::uint8_t* pixels = picture.premultiplied().data();
    // Only rows whose source lies inside the picture are copied: a shift of 3 starts at row 3, one
    // of -3 ends 3 rows early. The rest stay 0.
    for (int y = std::max(shift.y, 0); y < height + std::min(shift.y, 0); ++y) {
        const std::uint8_t* source = pixels + std::size_t(y - shift.y) * width * 4;
        float* row = &plane[std::size_t(y) * width];
        for (int x = std::max(shift.x, 0), end = width + std::min(shift.x, 0); x < end; ++x)
            row[x] = source[(x - shift.x) * 4 + 3];
    }
    for (int pass = 0; pass < shadow.passes; ++pass) {
        blurAndTurn(plane.data(), turned.data(), width, height, shadow.across);
        // The first call left the plane on its side, so width and height swap here, and the result
        // is upright again in `plane`.
        blurAndTurn(turned.data(), plane.data(), height, width, shadow.down);
    }
    return plane;
}

void cast(const Shadow& shadow, BitmapData& picture) {
    const DropShadowFilter& filter = shadow.filter;
    const glm::vec3 rgb = unpackColor(filter.color) * 255.0;
    const float color[] = {rgb.r, rgb.g, rgb.b, 255};
    const auto strength = static_cast<float>(filter.strength / 255);
    const auto alpha = static_cast<float>(std::clamp(filter.alpha, 0.0, 1.0));

    std::uint8_t* next = picture.edit().data();
    // The silhouette is complete, in a buffer of its own, before the first pixel is changed.
    for (const float blurred : silhouette(picture, shadow)) {
        std::uint8_t* pixel = next;
        next += 4;
        const float density = (filter.inner ? 255 - blurred : blurred) * strength;
        if (density < 0.001f) continue;

        // An outer shadow lies under the picture, an inner one on it and within it.
        const float cover = (density < 1 ? density : 1) * alpha;
        // With full cover, an outer shadow under a pixel of alpha 128 adds 127 and makes it
        // opaque. An inner one takes away as much alpha as it adds, so the picture's outline
        // stays. Adding 0.499 rounds without letting 255 pass into 256.
        const float own = static_cast<float>(pixel[3]) / 255;
        const float kept = filter.inner ? 1 - cover : 1;
        const float added = cover * (filter.inner ? own : 1 - own);
        for (int i = 0; i < 4; ++i)
            pixel[i] = static_cast<std::uint8_t>(pixel[i] * kept + color[i] * added + 0.499f);
    }
}

}  // namespace

Rect reachOf(const Filters& filters, Rect area) {
    for (const auto& filter : filters) {
        const Shadow shadow = shadowOf(filter);
        if (shadow.filter.inner) continue;
        const Point blur =
            Point{shadow.across.reach(), shadow.down.reach()} * double(shadow.passes);
        // United with the area so far, because the picture itself remains and the next filter
        // works on both. A 10 by 10 area at the origin, shifted by (3, 3) with a reach of 3 and
        // one pass, grows to 16 by 16.
        area = area.united({area.x + shadow.shift.x - blur.x, area.y + shadow.shift.y - blur.y,
                            area.width + 2 * blur.x, area.height + 2 * blur.y});
    }
    return area;
}

void applyFilters(const Filters& filters, BitmapData& picture) {
    for (const auto& filter : filters)
        cast(shadowOf(filter), picture);
}

}  // namespace display
