#pragma once

#include "framework/utils/IRunnable.h"
#include "game/modules/game/IGameObject.h"
#include "platform/scene/Filter.h"
#include "platform/scene/Node.h"

namespace game {

class AreaSoundLoop;

/// The flicker and crackle over a fire bowl. The constrained GPU profile goes without both.
class FireBowl final : public scene::Node, public virtual IGameObject, public framework::IRunnable {
public:
    /// `dy` is the height of the floor that the bowl stands on.
    explicit FireBowl(double dy = 0);

    void run(double dt) override;
    void dispose() override;
    void reset() override {}
    void kill(Object* = nullptr) override {}

private:
    Ref<scene::Node> _glow;
    Ref<scene::TextureFilter> _flames;  // shared by all bowls
    Ref<AreaSoundLoop> _crackle;
};

}  // namespace game
