#pragma once

#include "platform/scene/Box.h"
#include "platform/scene/Material.h"
#include "platform/scene/Node.h"

namespace scene {

/// docs/model-format.md says what each of these means.
struct ParticleSettings {
    int count = 20;
    glm::vec2 life{1};
    bool loop = true;
    float emitTime = 0;
    glm::vec3 spread{0};
    glm::vec3 velocity{0};
    glm::vec3 velocitySpread{0};
    glm::vec2 radialSpeed{0};
    glm::vec3 gravity{0};
    float drag = 0;
    float swirl = 0;
    glm::vec2 size{0.2f};
    float sizeJitter = 0;
    float spin = 0;
    std::vector<glm::vec4> colors{glm::vec4{1}};
    bool worldSpace = false;
};

/// Particles that the GPU works out from the system's time. A new system or a fresh copy plays
/// from time 0; `stop` pauses it and `play` resumes.
class Particles final : public Node {
public:
    static constexpr int MOST_PARTICLES = 4096;
    static constexpr std::size_t MOST_COLORS = 4;

    explicit Particles(std::string name = {}, ParticleSettings settings = {},
                       Ref<Material> material = nullptr);

    /// In seconds.
    double time() const { return _time; }
    void setTime(double seconds) { _time = seconds; }
    void setCount(int count);
    /// Velocities and gravity ignore the node's rotation and scale.
    void setWorldSpace(bool worldSpace) { _settings.worldSpace = worldSpace; }

    const ParticleSettings& settings() const { return _settings; }
    Material& particleMaterial() const { return *_material; }
    /// False once a system that does not loop has burnt out.
    bool isAlive() const;
    /// From the space that the particles move in to the world.
    glm::mat4 motionTransform() const;
    /// About everywhere that a particle can be.
    Box worldBounds() const;

private:
    Ref<Node> cloneSelf() const override;

    ParticleSettings _settings;
    Ref<Material> _material;
    double _time = 0;
};

}  // namespace scene
