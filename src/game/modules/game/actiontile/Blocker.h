#pragma once

#include "framework/utils/IRunnable.h"
#include "game/modules/game/actiontile/SwitchedTile.h"

namespace game {

/// A stone that bars the way while `activated`. It will not rise under a ball, a beam or a
/// creature, but waits for its tile to clear; the player is no reason to wait.
class Blocker final : public SwitchedTile, public framework::IRunnable {
public:
    Blocker(scene::MeshBatch& meshBatch, ElementVO& tile);

    void dispose() override;
    void reset() override;
    /// A bird's beam turns it into rubble that stays down.
    void kill(Object* data = nullptr) override;
    void triggerEnter(Visitor* character, ElementVO* triggerTile = nullptr) override;
    void triggerLeave(Visitor* character, ElementVO* triggerTile = nullptr) override;
    void run(double dt) override;

private:
    void applyState() override;
    bool postpone(Cause cause, ElementVO* triggerTile) override;
    /// Ends any wait, and makes the way match the state.
    void updatePassage();

    Ref<scene::Node> _pivot;
    std::vector<Weak<ElementVO>> _adjacentTiles;  // whose cells its margin covers
    Weak<ElementVO> _triggerTile;                 // of the rise that waits
    Cause _waitsAfter = Cause::Press;
    bool _killed = false;
};

}  // namespace game
