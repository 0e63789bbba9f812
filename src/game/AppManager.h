#pragma once

#include "framework/mvc/core/Mediator.h"
#include "game/modules/game/Hold.h"

namespace game {

/// Puts the game to rest while it is in the background, and wakes it again. During a purchase the
/// store's own dialog is in front, and the sound, analytics and payment reports are left alone.
class AppManager final : public framework::Mediator {
public:
    static constexpr std::string_view NAME = "AppManager";

    AppManager();

    /// Gives a hold on everything that moves, kept while the game is in the background. Others may
    /// hold it too, such as a panel or an alert, and it moves again only when they have let go as
    /// well. Until the level module hands this over, at the end of start-up, there is nothing to
    /// hold.
    void setHolder(Delegate<Hold()> holder) { _holder = std::move(holder); }

private:
    void toBackground();
    void toForeground();
    void onContextCreated();

    Delegate<Hold()> _holder;
    Hold _hold;
    int _contextCount = 0;
};

}  // namespace game
