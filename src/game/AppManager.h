#pragma once

#include "framework/mvc/core/Mediator.h"

namespace game {

/// Puts the game to rest while it is in the background, and wakes it again. During a purchase the
/// store's own dialog is in front, and the sound, analytics and payment reports are left alone.
class AppManager final : public framework::Mediator {
public:
    static constexpr std::string_view NAME = "AppManager";

    AppManager();

    /// What holds everything that moves still for the background, and lets go. Others may hold it
    /// too, such as a panel or an alert, and it moves again only when they have let go as well.
    /// Until the level module has handed these over, at the end of start-up, there is nothing to
    /// hold.
    void setPauseControls(Callback pause, Callback resume);

private:
    void toBackground();
    void toForeground();
    void onContextCreated();

    Callback _pause;
    Callback _resume;
    int _contextCount = 0;
};

}  // namespace game
