#pragma once

#include "game/modules/game/component/creature/Blaze.h"
#include "game/modules/game/component/creature/Brawl.h"
#include "game/modules/game/component/creature/Hunter.h"

namespace game {

/// Guards a tile, runs at the player when it sees him, and kills by its touch. A torch holds it up
/// for a while, and a decoy for as long as that lasts; pits, spikes and the ball are its end.
class ThinMummy final : public Hunter {
public:
    explicit ThinMummy(NPCVO& extra);

    void reset() override;
    void run(double dt) override;
    void hitByTorch(const TorchVO& vo) override;
    void dispose() override;

private:
    static const State STATE_BURNING;
    /// In love with a decoy.
    static const State STATE_SMALL_MUMMY;
    static const State STATE_FIGHTING;

    ElementVO* goalFor(ElementVO& tile, Direction along, int steps) override;
    void onSpotted() override;
    void lookAhead() override;
    void onArrived() override;
    void onLingering() override;
    void onDoneLingering() override;
    void onTeleported() override { reset(); }
    void onFloorGone() override;
    void onSpikes() override;
    void die(bool showParticles) override;

    void enterBurning();
    void burn();
    void exitBurning();
    void enterLove();
    void adore();
    void exitLove();
    void enterFight();
    void fight() { _brawl.step(*_mesh); }

    void onPlayerDied() { changeState(STATE_NIX); }
    void removeHearts();
    void say(std::string_view sound) const;

    Blaze _blaze;
    Brawl _brawl;
    int _nextCry = 0;
    /// The tile of the decoy that it is drawn to.
    Ref<ElementVO> _smallMummyTile;
    Ref<scene::Node> _hearts;
};

}  // namespace game
