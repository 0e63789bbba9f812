/*
 * Supplies the font and filters that the game's text styles share, and a margin for the shop
 * label.
 */
#include "game/view/ui/styles/TextStyles.h"

#include "game/model/AssetsProxy.h"
#include "game/view/ui/styles/Styles.h"
#include "ostrelui3d/Ostrel2DUI.h"

namespace game {

std::string GameTextStyle::font() const {
    return AssetsProxy::FONT_MAIN_REGULAR;
}

display::Filters GameTextStyle::filters() const {
    return Styles::mainTextFilters();
}

int ShopButtonTextStyle::marginTop() const {
    // Negative, to move the label up. Converted on each call, it follows a change of scale.
    return -ostrelui3d::Ostrel2DUI::getPixelSizeFromUnits(0.2);
}

}  // namespace game
