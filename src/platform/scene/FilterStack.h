#pragma once

#include "platform/scene/Filter.h"
#include "platform/scene/Shader.h"

#include <span>
#include <vector>

namespace scene {

/// A material's filters as shader code and the numbers that feed it.
///
/// A software GPU stalls on every new shader, so as little as possible goes into the code: which
/// picture is shown, whether a colour is switched on and how a colour blends are all just numbers.
/// Where every filter multiplies, as in most materials, colours cost nothing for each pixel.
class FilterStack final : public virtual Object {
public:
    explicit FilterStack(std::span<const Ref<Filter>> filters);

    bool hasNormalMap() const { return _normalMap != nullptr; }
    bool samples(const gpu::Texture* texture) const;
    /// The product of its textures' alphas.
    double alpha() const;

    Shader& shader(ShaderVariant variant);
    /// Sets the uniforms of the shader in use, and binds the textures.
    void apply(const Shader& shader) const;

private:
    template <class Kind>
    struct Step {
        Ref<Kind> filter;
        FilterBlend blend;
        bool enabled;
        int slot;  // of its first number among the shader's
    };

    void add(Filter& filter);
    /// Makes room for a filter's numbers, and says where they begin.
    int reserve(int slots);

    bool _onlyMultiplies = true;
    std::vector<Step<TextureFilter>> _textures;
    std::vector<Step<ColorFilter>> _colors;
    std::vector<Step<FakeFogFilter>> _fogs;
    Ref<NormalMapFilter> _normalMap;
    FilterCode _code;
    std::vector<std::pair<ShaderVariant, Weak<Shader>>> _shaders;
};

}  // namespace scene
