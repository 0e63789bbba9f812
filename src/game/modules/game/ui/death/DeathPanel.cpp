/*
 * Builds a cry picked at random and a line with the reason, and disposes the panel when the module
 * under it is deactivated.
 */
#include "game/modules/game/ui/death/DeathPanel.h"

#include "framework/utils/Rnd.h"

namespace game {

DeathPanel::DeathPanel(int reason, const Rect& contentArea) : ModalPanel("big_panel", contentArea) {
    const int cry = framework::Rnd::integer(1, 5);
    const auto headline = ui::label(ui::caps("ouch" + std::to_string(cry)), 270);
    // The reason is part of the text key: 3 looks up "death_reason3".
    const auto subline =
        ui::label(ui::caps("death_reason" + std::to_string(reason)), 100, Styles::HIGHLIGHT_COLOR);
    // Pulls the reason up under the cry: a headline 200 high gives a margin of -30.
    subline->setMarginTop(-toInt(0.15 * headline->height()));

    const auto block = ui::column({headline, subline});
    ui::fixHeight(*block, headline->height() + subline->height());
    _content->addChild(block);
    _subscriptions.add(Notification::MODULE_DEACTIVATED, {this, &DeathPanel::dispose});
}

}  // namespace game
