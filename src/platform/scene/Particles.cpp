/*
 * Holds a particle system's settings and clock and estimates how far its particles can get.
 * Nothing is simulated here: the bounds come from the settings and the node's transform alone.
 */
#include "platform/scene/Particles.h"

namespace scene {

Particles::Particles(std::string name, ParticleSettings settings, Ref<Material> material)
    : Node(std::move(name), Role::Particles),
      _settings(std::move(settings)),
      _material(material ? std::move(material) : make<Material>()) {
    setCount(_settings.count);
    // Leaves one to four colours; an empty list becomes a single white, so colors.size() - 1 stays
    // a valid index.
    _settings.colors.resize(std::clamp<std::size_t>(_settings.colors.size(), 1, MOST_COLORS),
                            glm::vec4{1});
    play();
}

void Particles::setCount(int count) {
    _settings.count = std::clamp(count, 0, MOST_PARTICLES);
}

bool Particles::isAlive() const {
    const double end = _settings.emitTime + std::max(_settings.life.x, _settings.life.y);
    return _settings.count > 0 && (_settings.loop || _time < end);
}

glm::mat4 Particles::motionTransform() const {
    if (!_settings.worldSpace) return worldTransform();
    glm::mat4 placed{1};
    placed[3] = worldTransform()[3];
    return placed;
}

Box Particles::worldBounds() const {
    const ParticleSettings& s = _settings;
    const auto most = [](glm::vec2 range) {
        return std::max(std::abs(range.x), std::abs(range.y));
    };
    const float life = most(s.life);
    // Drag limits the time that speed counts: a life of 4 with a drag of 0.5 gives 2.
    const float travel = s.drag > 0 ? std::min(life, 1 / s.drag) : life;
    const glm::vec3 speed = glm::abs(s.velocity) + glm::abs(s.velocitySpread) + most(s.radialSpeed);
    glm::vec3 reach = glm::abs(s.spread) + speed * travel + glm::abs(s.gravity) * (life * life / 2);
    // Swirl can carry a particle from x round to z: reaches of 3 and 4 both become 5.
    if (s.swirl != 0) reach.x = reach.z = std::hypot(reach.x, reach.z);

    const Box centres = Box{-reach, reach}.transformed(motionTransform());
    const float width = most(s.size) * (1 + std::abs(s.sizeJitter));
    return centres.grown(width * glm::length(worldTransform()[0]));
}

Ref<Node> Particles::cloneSelf() const {
    return make<Particles>(name(), _settings, _material);
}

}  // namespace scene
