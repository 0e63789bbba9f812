#pragma once

#include "framework/utils/IRunnable.h"
#include "platform/scene/Node.h"

namespace game {

class RumboBall;

/// The flattened explorer, who sticks to the ball that ran him over until that ball ends.
class PlayerRolled final : public scene::Node, public framework::IRunnable {
public:
    /// Joins the level, showing nothing.
    PlayerRolled();

    void init(RumboBall& reference);
    void run(double dt) override;
    /// Lets go of the ball and vanishes.
    void dispose() override;

private:
    Weak<RumboBall> _reference;
    Ref<scene::Node> _component;
};

}  // namespace game
