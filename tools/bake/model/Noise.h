#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace bake {

/// A fixed scatter of numbers from 0 to 1.
float hashed(int x, int y = 0, int z = 0);

/// Smooth hills from 0 to 1, about one unit wide. With a `period` they repeat along each axis.
float valueNoise(glm::vec3 point, int period = 0);
/// Layers of ever finer `valueNoise`, from 0 to 1.
float cloudNoise(glm::vec3 point, int octaves, int period = 0);

/// The same run of numbers for the same seed, with any standard library.
class Dice {
public:
    explicit Dice(int seed) : _seed(seed) {}

    float between(float low, float high) { return glm::mix(low, high, hashed(_seed, _rolls++)); }
    /// A point in the box from -reach to reach.
    glm::vec3 within(glm::vec3 reach) {
        return reach * glm::vec3{between(-1, 1), between(-1, 1), between(-1, 1)};
    }

private:
    int _seed;
    int _rolls = 0;
};

}  // namespace bake
