/*
 * Lets each tap switch between holding a torch and putting it away. Taking one announces
 * INIT_TORCH and then listens for END_TORCH and THROW_TORCH; those subscriptions last until the
 * torch is thrown or put away, or the button is reset or disposed. A throw passes through the same
 * ending as END_TORCH.
 */
#include "game/modules/game/ui/hud/component/Torch2Button.h"

#include "game/controller/UsePowerUpCommand.h"
#include "game/sound/Sound.h"

namespace game {

using framework::Core;

Torch2Button::Torch2Button() : HudButton("powerup_torch") {
    addCounter();
    addMarker();
}

void Torch2Button::dispose() {
    _subscriptions.clear();
    HudButton::dispose();
}

void Torch2Button::reset() {
    _subscriptions.clear();
    stop();
    _selected = false;
    HudButton::reset();
}

void Torch2Button::setSelected(bool selected) {
    _selected = selected;
    _image->setColor(selected ? 0xFF7E40 : 0xFFFFFF);
}

void Torch2Button::onTapped() {
    hideMarker();
    Sound::play(Sound::MENU_NAVIGATION);
    playClickEffect();
    setSelected(!_selected);
    _selected ? takeTorch() : putTorchAway();
}

void Torch2Button::takeTorch() {
    Sound::playId(Sound::WOODEN_BLANK, 1);
    Core::getInstance()->sendNotification(Notification::INIT_TORCH, {}, this,
                                          /*commandsFirst=*/false);
    // Added only after INIT_TORCH has gone out, so an END_TORCH sent in response to it would not
    // end the torch being taken.
    _subscriptions.add(Notification::END_TORCH, {this, &Torch2Button::onEndTorch});
    _subscriptions.add(Notification::THROW_TORCH, {this, &Torch2Button::onThrowTorch});
    onTap.trigger(this);
    startFlashing(0, 2);
}

void Torch2Button::putTorchAway() {
    // Must precede END_TORCH, or the button would hear its own notification and run onEndTorch
    // with its click effect and flash.
    _subscriptions.clear();
    Core::getInstance()->sendNotification(Notification::END_TORCH);
    stop();
}

void Torch2Button::onThrowTorch() {
    // Lowered before onEndTorch reads it: from 2 to 1 the button stays usable, from 1 to 0 it is
    // disabled.
    setCount(count() - 1);
    Core::getInstance()->executeCommand<UsePowerUpCommand>(PowerUpType::TORCHES);
    onEndTorch();
}

void Torch2Button::onEndTorch() {
    stop();
    _subscriptions.clear();
    if (count() == 0) return setEnabled(false);
    playClickEffect();
    showFlash();
    setSelected(false);
}

}  // namespace game
