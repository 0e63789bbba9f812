#pragma once

#include "framework/utils/IRunnable.h"
#include "game/model/vo/NPCVO.h"
#include "game/modules/game/component/IKillable.h"
#include "platform/scene/Mesh.h"

#include <glm/vec2.hpp>

#include <limits>
#include <span>
#include <string_view>

namespace game {

class BlobShadow;
class ElementVO;
class LevelProxy;
class Player;
class RotationComponent;
class TorchVO;

/// What all creatures share: a model with its shadow on the board, and a state machine.
///
/// The player and the level's batches must exist before a creature is made. The level then adds
/// `component` to its node, calls `init`, registers the creature, and starts it with `reset`.
class NPC : public virtual IKillable, public framework::IRunnable {
public:
    struct Clip {
        std::string_view label;
        int firstFrame;
        int lastFrame;
    };

    /// Makes the tile at (x, z) its home.
    virtual void init(double x, double z, ExtraVO* extra = nullptr);
    void reset() override = 0;
    void run(double dt) override;
    /// The rolling ball's blow, which most creatures ignore.
    void kill(Object* = nullptr) override {}
    virtual void hitByTorch(const TorchVO&) {}
    void dispose() override;

    bool isDead() const final { return _isDead; }
    scene::Node* component() const final { return _component; }
    double radius() const final { return 0.5; }
    std::string_view stateName() const { return _state->name; }

protected:
    /// A member function of any creature, or nothing.
    struct Work {
        constexpr Work() : function(nullptr) {}
        template <class Creature>
        constexpr Work(void (Creature::*work)()) : function(static_cast<void (NPC::*)()>(work)) {}

        void (NPC::*function)();
    };

    /// `enter` runs on the first tick in a state and `loop` on every later one. `exit` runs within
    /// `changeState`, even when `enter` has not had its turn.
    struct State {
        std::string_view name;
        Work enter;
        Work loop;
        Work exit;
    };
    enum SubState { SUBSTATE_ENTER, SUBSTATE_LOOP, SUBSTATE_EXIT };

    /// One tile along x and z.
    using Direction = glm::ivec2;

    static constexpr double BLEND_FRAMES = 15;
    static constexpr double TURN_TIME = 0.4;
    /// This near to a tile's centre, a walker has arrived.
    static constexpr double ARRIVAL_DISTANCE = 0.1;
    static constexpr double UNLIMITED = std::numeric_limits<double>::infinity();

    /// Does nothing: before the start, and once the player has died.
    static const State STATE_NIX;

    NPC(Ref<scene::Node> model, std::span<const Clip> clips, NPCVO* vo);

    /// A change to the current state does nothing unless it is forced.
    void changeState(const State& newState, bool forceChange = false, bool forceExecute = false);
    void changeSubState(SubState newSubState) { _subState = newSubState; }
    void execute(double dt);
    bool everyTicks(int count) const { return _tick % count == 0; }
    /// Deadlines follow the runtime's clock, which runs on while the game is paused.
    void setDeadline(double milliseconds);
    bool deadlinePassed() const;

    static Direction direction(int index);
    static int wrapDirection(int index) { return (index % 4 + 4) % 4; }
    void face(Direction towards, double seconds = TURN_TIME);
    void playClip(std::string_view label, double blendFrames = BLEND_FRAMES);

    void addShadow();
    void setVisible(bool visible);
    /// Shows it upright on its home tile, alive and idle, and puts it on the run list.
    void appearAtHome();
    /// Takes model and shadow off the board, and itself off the run list.
    void vanish();
    void moveTo(double x, double z);
    void standOn(const ElementVO& tile);
    Vec3 groundPosition() const { return {_component->x(), 0, _component->z()}; }
    double distanceTo(const ElementVO& tile) const;
    bool hasArrivedAt(const ElementVO& tile) const { return distanceTo(tile) <= ARRIVAL_DISTANCE; }
    /// How far a cell's centre lies ahead along `_dir`; negative when it lies behind.
    double wayTo(glm::ivec2 cell) const;
    /// Walks this frame's step along `_dir`, but no further than `limit`.
    void advance(double limit);
    /// The tile that a walker with `limit` still to go is about to tread on; null for a gap.
    ElementVO* probe(double limit = UNLIMITED) const;
    /// Null for a gap.
    ElementVO* tileAhead(Direction along, int steps) const;

    bool playerIsOn(const ElementVO& tile) const;
    /// Whether the player is at most `reach` tiles straight ahead, whatever lies between.
    bool playerIsInLine(Direction along, int reach) const;
    /// Kills the player if the two touch and nothing shields him.
    bool catchPlayer();

    Ref<scene::Node> _component;
    Ref<scene::Mesh> _mesh;
    Ref<BlobShadow> _shadow;
    Ref<RotationComponent> _rotationComponent;
    Ref<NPCVO> _vo;
    Weak<LevelProxy> _levelProxy;
    Weak<Player> _player;
    Ref<ElementVO> _startTile;
    /// The cell under it as of the end of the last tick.
    int _tileX = 0;
    int _tileY = 0;
    Direction _dir{0};
    /// Tiles a frame.
    double _moveSpeed = 0;
    const State* _state = &STATE_NIX;
    const State* _lastState = &STATE_NIX;
    bool _isDead = false;

private:
    void perform(Work work);

    SubState _subState = SUBSTATE_ENTER;
    double _dt = 1;
    int _tick = 0;
    int _endTime = 0;
};

}  // namespace game
