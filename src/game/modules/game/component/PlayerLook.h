#pragma once

#include "game/model/vo/LevelSettings.h"
#include "platform/scene/Material.h"
#include "platform/scene/Node.h"

namespace game {

class FogLight;

/// The explorer's material in its several guises, and the pool of light around him.
class PlayerLook final : public virtual Object {
public:
    static constexpr std::uint32_t NO_TINT = 0x808080;

    PlayerLook(scene::Node& figure, const LevelSettings::FogTop& fogTop);

    void dispose();
    /// As at the start of the level.
    void reset();

    void burn();
    void setCamouflage(bool on);
    void setProtection(bool on);
    void setTint(std::uint32_t color);
    /// Time is running out: the dark closes in and changes colour.
    void closeIn();

private:
    /// The material's filters. The first three are textures, of which one shows at a time.
    enum Slot : std::size_t { BASE, BURN, CAMOUFLAGE, TINT, PROTECTION };

    scene::Filter& filter(Slot slot) const { return _material->filter<scene::Filter>(slot); }
    void showTexture(Slot shown);
    void setGlowing(bool glowing);

    Ref<scene::Material> _material;
    LevelSettings::FogTop _fogTop;
    Ref<FogLight> _fogLight;  // with the dynamic fog overlay only
};

}  // namespace game
