/*
 * Builds the kinds of filter and copies them: each `clone` hands its own data to a new filter,
 * then passes it through `withSettings` for the fields that all kinds share.
 */
#include "platform/scene/Filter.h"

#include "platform/scene/Image.h"

namespace scene {

Ref<Filter> Filter::withSettings(Ref<Filter> copy) const {
    copy->enabled = enabled;
    copy->blend = blend;
    copy->alpha = alpha;
    return copy;
}

TextureFilter::TextureFilter(Ref<gpu::Texture> texture) : _image(make<Image>(std::move(texture))) {}

TextureFilter::TextureFilter(Ref<Image> image) : _image(std::move(image)) {}

// The copy gets its own offset but holds the same Image, so the picture is not duplicated.
Ref<Filter> TextureFilter::clone() const {
    const auto copy = make<TextureFilter>(_image);
    copy->offset = offset;
    return withSettings(copy);
}

ColorFilter::ColorFilter(std::uint32_t color, double alpha) : color(color) {
    // The parameter hides the inherited field of that name.
    this->alpha = alpha;
}

Ref<Filter> ColorFilter::clone() const {
    return withSettings(make<ColorFilter>(color));
}

NormalMapFilter::NormalMapFilter(Ref<Image> image) : _image(std::move(image)) {}

Ref<Filter> NormalMapFilter::clone() const {
    return withSettings(make<NormalMapFilter>(_image));
}

Ref<Filter> FakeFogFilter::clone() const {
    const auto copy = make<FakeFogFilter>();
    copy->tint = tint;
    copy->top = top;
    copy->bottom = bottom;
    return withSettings(copy);
}

}  // namespace scene
