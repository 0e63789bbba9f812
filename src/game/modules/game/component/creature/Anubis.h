#pragma once

#include "game/modules/game/component/creature/NPC.h"

#include <string>

namespace game {

class DangerMarker;

/// Walks to and fro on one line and looks around at each end. While the player is in his sight,
/// which no wall breaks, the countdown drains. He never kills, and nothing harms him.
class Anubis final : public NPC {
public:
    explicit Anubis(NPCVO& extra);

    void reset() override;
    void dispose() override;

private:
    static const State STATE_WAIT_AT_WAYPOINT;
    static const State STATE_WALK_TO_WAYPOINT;
    static const State STATE_ATTACK;

    void enterLookAround();
    void lookAround();
    void enterWalk();
    void walk();
    void enterAttack();
    void attack();
    void exitAttack();

    void chooseNextWalk();
    bool seesPlayer() const;
    void placeMarkers();

    std::string _key;  // of his share in the countdown's drain
    Ref<DangerMarker> _dangerMarker;
    Ref<scene::Node> _glow;
    glm::ivec2 _targetCell{0};
    Direction _look{0};
    int _lookDir = 0;
    int _walkDir = 0;
    int _intervals = 0;
    // Milliseconds for one look: before a walk towards +x or +z, before the opposite one, and now.
    double _wait1;
    double _wait2;
    double _wait = 0;
};

}  // namespace game
