#pragma once

#include "game/modules/game/component/creature/NPC.h"

namespace game {

/// The decoy. While it lasts it keeps its tile pressed and lures thin mummies. Nothing can harm it.
class SmallMummy final : public NPC {
public:
    SmallMummy();

    /// It appears at once, and enters the level by itself.
    void init(ElementVO& tile);
    /// Shakes its head at an admirer, from now on.
    void chat(NPC& admirer);
    void reset() override { dispose(); }
    void dispose() override;

private:
    static const State STATE_IDLE;
    static const State STATE_CHAT;

    using NPC::init;

    void enterIdle();
    void lookAround();
    void enterChat() { playClip("nono", 0); }
    void turnAtRandom();
    void sparkle() const;
    /// Its time is up.
    void clear();
};

}  // namespace game
