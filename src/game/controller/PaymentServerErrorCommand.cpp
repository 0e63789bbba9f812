/*
 * Shows the localized payment error in an alert, or passes it to complain when there is no
 * interface layer to hold one.
 */
#include "game/controller/PaymentServerErrorCommand.h"

#include "game/Globals.h"
#include "game/model/Localize.h"
#include "game/view/canvas/component/Scene2D.h"
#include "game/view/ui/AlertPanel.h"
#include "platform/base/Complain.h"

#include <fmt/format.h>

namespace game {

void PaymentServerErrorCommand::execute(framework::NoBody, Object*) {
    const std::string title = Localize::apply("payment_error", true);
    const std::string text = Localize::apply("info_payment_error", true);
    // The scene is null until the canvas is ready, so it is tested before its layer.
    if (!Globals::scene2D() || !Globals::scene2D()->uiLayer())
        return complain("{}: {}\n", title, text);
    make<AlertPanel>(title, text, Localize::apply("ok", true), "", false)->open();
}

}  // namespace game
