/*
 * Looks up a program's uniforms once, ties its samplers to fixed texture units and sends values to
 * the program in use.
 */
#include "platform/scene/Shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace scene {

Shader::Shader(gpu::Program& program, ShaderVariant variant, int textures)
    : _program(&program), _variant(variant) {
    // Locations are found by enumerator later, so NAMES must keep the order of `Uniform`.
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        _locations[i] = program.uniform(NAMES[i]);
    // glUniform calls write to the current program, so it must be in use first.
    use();
    for (int unit = 0; unit < textures; ++unit)
        glUniform1i(program.uniform(fmt::format("uTextures[{}]", unit).c_str()), unit);
    // The normal map takes the unit after the filters' textures: with two of those on 0 and 1, it
    // is on 2.
    glUniform1i(program.uniform("uNormalMap"), textures);
}

void Shader::set(Uniform uniform, std::span<const glm::vec4> values) const {
    const int location = _locations[static_cast<std::size_t>(uniform)];
    // A location of -1 means that the program does not use the uniform.
    if (location < 0 || values.empty()) return;
    glUniform4fv(location, static_cast<GLsizei>(values.size()), &values[0].x);
}

void Shader::set(Uniform uniform, const glm::mat4& value) const {
    glUniformMatrix4fv(_locations[static_cast<std::size_t>(uniform)], 1, GL_FALSE, &value[0].x);
}

}  // namespace scene
