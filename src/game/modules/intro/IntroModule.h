#pragma once

#include "framework/mvc/core/Mediator.h"
#include "game/modules/IModule.h"

namespace game {

/// A screen with nothing to show: it passes straight on to the start screen.
class IntroModule final : public framework::Mediator, public IModule {
public:
    static constexpr std::string_view NAME = "IntroModule";

    IntroModule();

    void activate(LevelProxy* data) override;
    void deactivate() override {}
};

}  // namespace game
