#pragma once

#include "framework/mvc/interfaces/IMediator.h"

namespace game {

class LevelProxy;

/// One screen of the game. A module derives from `framework::Mediator` too, which gives it `name`
/// and `dispose`. It is made once, and then activated and deactivated many times.
class IModule : public virtual framework::IMediator {
public:
    /// `data` is the level to play, or the one just left; null for the other screens.
    virtual void activate(LevelProxy* data) = 0;
    /// A second request during a change of screens calls this again, which must do no harm.
    virtual void deactivate() = 0;
};

}  // namespace game
