/*
 * Registers itself as a mediator and, once activated, requests the menu module, ignoring the level
 * it is given.
 */
#include "game/modules/intro/IntroModule.h"

#include "game/Notification.h"

namespace game {

IntroModule::IntroModule() : Mediator(NAME) {
    core()->registerMediator(this);
}

void IntroModule::activate(LevelProxy*) {
    sendNotification(Notification::ACTIVATE_MODULE, ModuleName::MENU);
}

}  // namespace game
