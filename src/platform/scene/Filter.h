#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/tween/Property.h"

namespace gpu {
class Texture;
}

namespace scene {

class Image;

/// How a filter's colour meets the colour so far. Modulate doubles the product: 0x808080 is
/// neutral.
enum class FilterBlend { Normal, Multiply, Modulate, Add, Subtract, Difference, Screen };

/// One step of a material. docs/model-format.md says what each kind does. Numbers take effect at
/// once; `enabled` and `blend` choose the shader, and take effect when the material is next built.
class Filter : public virtual Object {
public:
    virtual Ref<Filter> clone() const = 0;

    bool enabled = true;
    FilterBlend blend = FilterBlend::Multiply;
    double alpha = 1;

protected:
    /// Gives a new filter the settings that all kinds have.
    Ref<Filter> withSettings(Ref<Filter> copy) const;
};

inline constexpr auto FILTER_ALPHA = tween::field<&Filter::alpha>;

class TextureFilter final : public Filter {
public:
    explicit TextureFilter(Ref<gpu::Texture> texture);
    explicit TextureFilter(Ref<Image> image);
    Ref<Filter> clone() const override;

    Image& image() const { return *_image; }

    Point offset{0};  ///< added to the texture coordinates

private:
    Ref<Image> _image;
};

class ColorFilter final : public Filter {
public:
    explicit ColorFilter(std::uint32_t color = 0xFFFFFF, double alpha = 1);
    Ref<Filter> clone() const override;

    std::uint32_t color;  ///< 0xRRGGBB
};

class NormalMapFilter final : public Filter {
public:
    explicit NormalMapFilter(Ref<Image> image);
    Ref<Filter> clone() const override;

    Image& image() const { return *_image; }

private:
    Ref<Image> _image;
};

/// Tints a surface more the deeper it lies.
class FakeFogFilter final : public Filter {
public:
    Ref<Filter> clone() const override;

    Vec3 tint{0};
    double top = 0;
    double bottom = -5;
};

}  // namespace scene
