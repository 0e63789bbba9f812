#pragma once

#include "game/modules/game/component/creature/Blaze.h"
#include "game/modules/game/component/creature/Brawl.h"
#include "game/modules/game/component/creature/NPC.h"

namespace game {

class AreaSoundLoop;

/// Waddles out and back along up to four arms from its home, and kills by its touch. It stops
/// before a torch, and bursts when one touches it; nothing else can harm it.
class FatMummy final : public NPC {
public:
    explicit FatMummy(NPCVO& extra);

    void reset() override;
    void run(double dt) override;
    void hitByTorch(const TorchVO& vo) override;
    void dispose() override;

private:
    static const State STATE_WAIT_AT_STARTPOINT;
    static const State STATE_WALK_TO_WAYPOINT;
    static const State STATE_WAIT_AT_WAYPOINT;
    static const State STATE_WALK_TO_STARTPOINT;
    static const State STATE_WAIT_AT_TORCH;
    static const State STATE_HIT_BY_TORCH;
    static const State STATE_FIGHTING;

    void enterWaitAtStart();
    void waitAtStart();
    void walkOut();
    void enterWaitAtWaypoint();
    void waitAtWaypoint();
    void walkBack();
    void waitAtTorch();
    void enterBurning();
    void burn();
    void enterFight();
    void fight() { _brawl.step(*_mesh); }
    void playRun() { playClip("run"); }
    void playIdle() { playClip("idle"); }

    const CreatureProperties::Arm& arm() const { return _vo->properties.arms.at(_currentDir); }
    void chooseNextArm();
    void beginWait();
    void walk(double wayLeft, const State& whenBlocked);
    void cry();
    void animateOnlyInView();
    void onPlayerDied();
    void die();

    Blaze _blaze;
    Brawl _brawl;
    Ref<AreaSoundLoop> _babble;
    int _currentDir = 0;
    double _spin = 0;  // degrees a tick, while it burns
    int _nextCry = 0;
};

}  // namespace game
