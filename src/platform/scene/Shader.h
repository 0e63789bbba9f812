#pragma once

#include "platform/gpu/Program.h"

#include <glm/glm.hpp>

#include <array>
#include <span>
#include <string>

namespace scene {

/// How vertices reach the world. A lone mesh is a batch of one, so both share their shaders.
enum class Placement : std::uint8_t { Instanced, Skinned, Particles };

/// What, besides the filters, chooses a shader. Whether the scene has light or fog does not.
struct ShaderVariant {
    Placement placement = Placement::Instanced;
    bool opaque = true;
    bool fogged = true;
    bool bumpy = false;  ///< lit for each pixel, through a normal map

    bool operator==(const ShaderVariant&) const = default;
};

/// The filters' part of a fragment shader.
struct FilterCode {
    std::string beforeLight;
    std::string afterLight;
    int textures = 0;
    int slots = 0;           ///< of `uFilters`
    bool lightFirst = true;  ///< the light may go into the vertex colour
};

/// Where a vertex shader finds its inputs.
enum class Attribute { Position, Normal, Uv, Color, Joints, Weights, InstanceRows };

enum class Uniform {
    ViewProjection,
    Tint,
    Filters,
    Light,
    Fog,
    Cover,
    Joints,
    Particles,
    ParticleColors,
    ParticleTransform,
};

struct ShaderSource {
    ShaderSource(ShaderVariant variant, const FilterCode& code);

    std::string vertex;
    std::string fragment;
};

/// A program of the scene, with its uniforms looked up.
class Shader final : public virtual Object {
public:
    Shader(gpu::Program& program, ShaderVariant variant, int textures);

    ShaderVariant variant() const { return _variant; }
    void use() const { _program->use(); }
    void set(Uniform uniform, std::span<const glm::vec4> values) const;
    void set(Uniform uniform, const glm::vec4& value) const { set(uniform, {&value, 1}); }
    void set(Uniform uniform, const glm::mat4& value) const;

private:
    static constexpr std::array NAMES{
        "uViewProjection", "uTint",   "uFilters",   "uLight",          "uFog",
        "uCover",          "uJoints", "uParticles", "uParticleColors", "uParticleTransform"};

    Ref<gpu::Program> _program;
    ShaderVariant _variant;
    std::array<int, NAMES.size()> _locations{};
};

}  // namespace scene
