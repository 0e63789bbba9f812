/*
 * Fills the gold offer panel with the text and price of one power-up, whose key also selects the
 * description and labels the logged event. The base class is built first, so its arguments come
 * from the parameter, not from the still unset _powerUpType.
 */
#include "game/modules/map/ui/AddPowerUpPanel.h"

#include "framework/utils/NumberUtilities.h"
#include "game/controller/BuyPowerUpCommand.h"
#include "game/model/FlurryProxy.h"
#include "game/model/GameDataProxy.h"
#include "game/model/Localize.h"

#include <fmt/format.h>

namespace game {

AddPowerUpPanel::AddPowerUpPanel(PowerUpType powerUpType)
    : GoldOfferPanel("AddPowerUpPanel", keyOf(powerUpType),
                     GameDataProxy::instance()->getPowerUpGoldPrice(powerUpType)),
      _powerUpType(powerUpType) {
    const std::string key{keyOf(powerUpType)};
    if (missingGold() > 0) {
        warn(fmt::format("{}({})", ui::caps("not_enough_gold"),
                         framework::NumberUtilities::format(_price)));
    }

    const auto info = ui::label("", 50, Styles::HIGHLIGHT_COLOR);
    info->setTextAlign(display::TextAlign::Center);
    info->setText(Localize::apply("desc_buy_" + key));
    // One past the title's index puts the description directly below it.
    _content->addChildAt(info, _content->getChildIndex(_title) + 1);
    FlurryProxy::instance()->logEvent("showPowerUpPanel", {{"type", key}});
}

void AddPowerUpPanel::buy() {
    // Passes on the price that the panel was opened with.
    framework::Core::getInstance()->executeCommand<BuyPowerUpCommand>({_powerUpType, _price});
}

}  // namespace game
