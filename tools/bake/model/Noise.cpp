/*
 * Turns grid cells into repeatable pseudo-random numbers, blends the eight around a point into
 * smooth noise, and layers that noise at doubling fineness. Nothing is stored, so equal input
 * gives equal output.
 */
#include "bake/model/Noise.h"

namespace bake {

float hashed(int x, int y, int z) {
    const glm::uvec3 cell{x, y, z};
    std::uint32_t bits = cell.x * 0x8da6b343u + cell.y * 0xd8163841u + cell.z * 0xcb1ab31fu + 77u;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>((bits ^ bits >> 16) >> 8) / (1 << 24);
}

float valueNoise(glm::vec3 point, int period) {
    const glm::ivec3 base{glm::floor(point)};
    const glm::vec3 share = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 step{corner & 1, corner >> 1 & 1, corner >> 2};
        glm::ivec3 cell = base + step;
        // Taking the remainder twice brings negative cells into range: with period 4, -1 becomes
        // 3.
        if (period > 0) cell = (cell % period + period) % period;
        const glm::vec3 weight = glm::mix(1.0f - share, share, glm::vec3{step});
        sum += hashed(cell.x, cell.y, cell.z) * weight.x * weight.y * weight.z;
    }
    return sum;
}

float cloudNoise(glm::vec3 point, int octaves, int period) {
    float sum = 0;
    float total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const auto fineness = static_cast<float>(1 << octave);
        // The period doubles with the fineness, so each layer still repeats over the caller's
        // `period`.
        sum += valueNoise(point * fineness, period << octave) / fineness;
        total += 1 / fineness;
    }
    return sum / total;
}

}  // namespace bake
