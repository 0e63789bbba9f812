/*
 * Shows how many activators have been triggered out of the level's total, which is read once at
 * construction, and flashes when the exit opens.
 */
#include "game/modules/game/ui/hud/component/TopPanelActivators.h"

#include "game/model/LevelProxy.h"
#include "game/view/ui/ButtonFlash.h"

#include <fmt/format.h>

namespace game {

TopPanelActivators::TopPanelActivators()
    : TopPanel("toppanel_activators"),
      _total(LevelProxy::instance()->activators()),
      _label(addLabel()),
      _flash(make<ButtonFlash>(this)) {
    _subscriptions.add(Notification::ACTIVATOR_TRIGGERED, {this, &TopPanelActivators::show});
    _subscriptions.add(Notification::EXIT_OPENED, {this, [this] { _flash->show(false, 0, 6); }});
}

void TopPanelActivators::dispose() {
    _flash->dispose();
    TopPanel::dispose();
}

// Two triggered out of five read "2/5". Nothing is shown before the first call.
void TopPanelActivators::show(int triggered) {
    _label->setText(fmt::format("{}/{}", triggered, _total));
}

}  // namespace game
