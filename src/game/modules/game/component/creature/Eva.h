#pragma once

#include "game/modules/game/component/creature/Hunter.h"

#include <optional>

namespace audio {
class Channel;
}

namespace game {

class DangerMarker;

/// A rival whom a trigger plate summons. She hunts the player and, once he is straight ahead, beams
/// his score away. A torch, a trap or a fruitless search sends her off; the ball ends her for good.
class Eva final : public Hunter {
public:
    explicit Eva(NPCVO& extra);

    /// 1 from her `init` to her `dispose`, else 0. Nobody may summon a second.
    static int count();

    /// She appears at once, and needs no `reset`.
    void init(double x, double z, ExtraVO* extra = nullptr) override;
    void init2();
    /// Disposes her.
    void reset() override;
    void hitByTorch(const TorchVO&) override { leave(); }
    void dispose() override;

private:
    static const State STATE_ATTACK;
    static const State STATE_WAIT_AT_TORCH;

    void onLook() override { updateMarker(_dir); }
    bool breakOff() override;
    void onArrived() override { changeState(STATE_WAIT_BEFORE_WALK_BACK); }
    void onLingering() override;
    void onTeleporting() override;
    void onTeleported() override { dispose(); }
    void onFloorGone() override { leave(); }
    void onSpikes() override { leave(); }
    void die(bool showParticles) override;

    void enterAttack();
    void attack();
    void exitAttack();
    void enterWaitAtTorch() { playClip("idle"); }
    void waitAtTorch();

    void leave() { changeState(STATE_TELEPORT_BACK); }
    void laugh();
    void startBeam();
    void aimBeam();
    void stopBeam();
    void updateMarker(Direction along);
    bool checkIfPlayerIsInSight(Direction along) const;

    Ref<DangerMarker> _dangerMarker;
    Ref<scene::Node> _beam;
    Ref<scene::Node> _gemPivot;
    /// Empty while she winds up.
    std::optional<Vec3> _beamOrigin;
    Ref<audio::Channel> _stealScoreSound;
};

}  // namespace game
