#pragma once

#include "game/modules/game/actiontile/BaseActionTile.h"

namespace game {

/// A tile with two states, which its trigger plates switch.
///
/// It toggles on every press, `triggerCount` times at most. A flip-flop follows its plate instead;
/// with several plates, it leaves its starting state only while all of them are held.
class SwitchedTile : public BaseActionTile {
public:
    /// Takes the starting state, without showing it.
    void reset() override;
    void triggerEnter(Visitor* character, ElementVO* triggerTile = nullptr) override;
    void triggerLeave(Visitor* character, ElementVO* triggerTile = nullptr) override;

protected:
    enum class Cause { Press, Release };

    using BaseActionTile::BaseActionTile;

    /// Makes a change of `activated` felt and seen.
    virtual void applyState() = 0;
    /// Asked before every toggle. True holds it back, and leaves the rest to the subclass.
    virtual bool postpone(Cause, ElementVO*) { return false; }

    void switchTo(bool activated);
    void spendPress(ElementVO* triggerTile);

private:
    bool pressesSpent() const { return !_infiniteTriggers && _triggerCount <= 0; }

    int _triggerCount = 0;
    bool _infiniteTriggers = true;
    bool _awaitsRelease = false;
};

}  // namespace game
