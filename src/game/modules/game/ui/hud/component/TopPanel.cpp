/*
 * Gives a counter its background picture, takes its size from that, and supplies a centred label
 * in the main text style.
 */
#include "game/modules/game/ui/hud/component/TopPanel.h"

#include "game/view/ui/Widgets.h"
#include "ostrelui3d/Ostrel2DUI.h"

namespace game {

TopPanel::TopPanel(std::string_view picture)
    : _panel(make<ostrelui3d::Image>(ui::texture(picture))) {
    Element::addChild(_panel);
    ui::fixWidth(*this, _panel->width());
    ui::fixHeight(*this, _panel->height());
}

void TopPanel::dispose() {
    // Comes first, so that no notification reaches a counter whose parts are already disposed.
    _subscriptions.clear();
    Element::dispose();
}

Ref<display::TextField> TopPanel::addLabel() {
    const MainTextStyle& style = *MainTextStyle::instance();
    // The text field gets the scaled size directly: a style size of 30 at a factor of 1.5 becomes
    // 45.
    const int size = roundHalfUp(style.fontSize() * ostrelui3d::Ostrel2DUI::customScaleFac());
    const auto label = make<display::TextField>();
    label->setEmbedFonts(true);
    label->setTextFormat({.font = style.font(),
                          .size = double(size),
                          .color = style.fontColor(),
                          .align = display::TextAlign::Center});
    label->setFilters(style.filters());
    label->setCentersVertically(true);
    label->setWidth(width());
    label->setHeight(0.9 * height());
    addChild(label);
    return label;
}

}  // namespace game
