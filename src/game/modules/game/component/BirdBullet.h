#pragma once

#include "framework/utils/IRunnable.h"
#include "game/modules/game/BatchID.h"
#include "game/modules/game/IGameObject.h"
#include "platform/scene/Node.h"

namespace game {

class ElementVO;

/// One cell's length of a bird trap's beam. It only flickers; the trap does the harm.
class BirdBullet final : public scene::Node,
                         public framework::IRunnable,
                         public virtual IGameObject {
public:
    static constexpr std::string_view NAME = BatchID::BIRD_BULLET;

    explicit BirdBullet(ElementVO* covered);

    void init() {}
    void dispose() override;
    void reset() override {}
    void kill(Object* = nullptr) override {}
    void run(double dt) override;

    /// Null over a gap.
    Weak<ElementVO> tile;
};

}  // namespace game
