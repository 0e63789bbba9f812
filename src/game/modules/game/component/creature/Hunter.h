#pragma once

#include "game/modules/game/component/creature/NPC.h"
#include "platform/base/Delegate.h"

#include <optional>
#include <vector>

namespace game {

class FootSteps;

/// The search and pursuit of the thin mummy and Eva. A hunter looks around at home, spots its prey
/// along the four lines of tiles, waits a moment and runs at it. When it has found nothing, or has
/// walked its budget of tiles, it lingers for a while and then teleports.
class Hunter : public NPC {
public:
    void init(double x, double z, ExtraVO* extra = nullptr) override;
    void run(double dt) override;
    /// It bursts, and stays in the registries as dead.
    void kill(Object* data = nullptr) override;
    void dispose() override;

protected:
    struct Sighting {
        ElementVO* tile;
        Direction direction;
    };

    static const State STATE_WAIT;
    static const State STATE_WAIT_BEFORE_PURSUIT;
    static const State STATE_WALK_TO_TARGETPOINT;
    static const State STATE_WAIT_AT_BLOCKER;
    static const State STATE_WAIT_BEFORE_WALK_BACK;
    static const State STATE_TELEPORT_BACK;
    /// Dead, or falling to its death.
    static const State STATE_FALLDOWN;

    Hunter(Ref<scene::Node> model, std::span<const Clip> clips, NPCVO& vo,
           std::vector<std::string_view> stepSounds);

    // What the two do differently.

    /// Where to run to for whatever is on the tile `steps` along a line; null when that is no prey.
    virtual ElementVO* goalFor(ElementVO& tile, Direction along, int steps);
    /// It has turned to `_dir`, or taken a step.
    virtual void onLook() {}
    virtual void onSpotted() {}
    /// Asked every tick of the wait before a pursuit, and of the pursuit: true when the hunter has
    /// changed to a state of its own.
    virtual bool breakOff() { return false; }
    /// May choose another target on the way.
    virtual void lookAhead() {}
    virtual void onArrived() = 0;
    virtual void onLingering() = 0;
    virtual void onDoneLingering() {}
    virtual void onTeleporting() {}
    virtual void onTeleported() = 0;
    virtual void onFloorGone() = 0;
    virtual void onSpikes() = 0;

    /// Puts it on its home tile with a fresh budget, looking around.
    void startAtHome();
    std::optional<Sighting> searchPlayer();
    /// Makes a tile on one of its lines the target, and turns to it.
    void headFor(ElementVO& tile);
    void setNextWaypointToStartPoint() { headFor(*_startTile); }
    /// A quadratic ease from `b` by `c`, at time `t` of `d`.
    static double ease(double t, double b, double c, double d) { return c * (t / d) * (t / d) + b; }

    void falldown(Callback onDrop = {});
    void spiked();
    virtual void die(bool showParticles = false);

    Ref<ElementVO> _targetTile;
    /// Where the pursuit goes on to from the target.
    Ref<ElementVO> _nextTile;
    /// The tile whose registry holds it.
    Ref<ElementVO> _currentTile;

private:
    void enterWait();
    void lookAround();
    void turnTo(Direction towards);
    void enterWaitBeforePursuit();
    void waitBeforePursuit();
    void enterPursuit();
    void pursue();
    void exitPursuit();
    void standIdle();
    void waitAtBlocker();
    void enterLingering();
    void linger();
    void enterTeleport();
    void teleport();
    void exitTeleport();

    /// Searches on every third tick, and aims at what it finds.
    bool spot();
    bool hasReachedTarget() const;
    double wayLeft() const;
    bool isBlocked() const;
    bool hasBudget() const { return _tilesWalked < _vo->properties.pursuitTiles; }
    void occupy(ElementVO* tile);
    void testFloor();

    Ref<FootSteps> _footSteps;
    int _tilesWalked = 0;
};

}  // namespace game
