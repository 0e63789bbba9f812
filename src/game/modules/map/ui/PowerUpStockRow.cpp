/*
 * Shows how many of each power-up there are, as a row of icons under a title. The constructor
 * makes one icon per type, and show() afterwards changes only counts and visibility. The stock
 * comes from the caller, so a stock with reserved power-ups taken off can be shown as well as the
 * stored one.
 */
#include "game/modules/map/ui/PowerUpStockRow.h"

#include "game/model/PlayerInfoProxy.h"
#include "game/modules/game/ui/hud/component/HudButton.h"
#include "ostrelui3d/Ostrel2DUI.h"
#include "ostrelui3d/layout/HorizontalLayout.h"

#include <fmt/format.h>

namespace game {

using ostrelui3d::HorizontalLayout;
using ostrelui3d::Ostrel2DUI;

PowerUpStockRow::PowerUpStockRow()
    : _title(ui::label(ui::caps("my_power_ups"), 40)), _row(make<Element>()) {
    // A desktop's units are too small to keep anything off the edge.
    const int margin =
        std::max(Ostrel2DUI::getPixelSizeFromUnits(0.25), toInt(20 * Ostrel2DUI::customScaleFac()));
    setTouchable(false);
    ui::align(*_title, ui::HAlign::RIGHT, ui::VAlign::TOP);
    _title->setMarginRight(margin);
    _title->setMarginTop(margin);
    addChild(_title);

    _row->setLayout(
        make<HorizontalLayout>(0, 0, ui::VAlign::NONE, HorizontalLayout::RIGHT_TO_LEFT));
    _row->setAlignH(ui::HAlign::RIGHT);
    _row->setMarginRight(margin);
    // The row begins right under the title, at 60 for a margin of 20 and a title 40 high.
    _row->setY(margin + _title->height());
    addChild(_row);

    for (const PowerUpType type : POWER_UP_LIST) {
        const auto icon = make<HudButton>(fmt::format("powerup_{}", keyOf(type)));
        icon->setScale(0.55);
        icon->setIgnoreCount(true);
        icon->addCounter();
        // The badge has shrunk with the picture, and the digits have not.
        ui::placeAt(*icon->counter(), 0.16, 0.5);
        _row->addChild(icon);
        ui::fixHeight(*_row, icon->height());
        _icons[type] = icon;
    }
}

PowerUpStock PowerUpStockRow::storedStock() {
    PowerUpStock stock;
    // Each type gets an entry, even at a count of 0.
    for (const PowerUpType type : POWER_UP_LIST)
        stock[type] = PlayerInfoProxy::instance()->progression().count(type);
    return stock;
}

void PowerUpStockRow::show(const PowerUpStock& stock) {
    // The title starts hidden, and the first icon with a count above 0 brings it back. A stock of
    // nothing but zeros leaves the whole element blank.
    _title->setVisible(false);
    for (const auto& [type, icon] : _icons) {
        // A type that the stock does not list counts as 0, where at() alone would throw.
        icon->setCount(stock.contains(type) ? stock.at(type) : 0);
        icon->setVisible(icon->count() > 0);
        if (icon->visible()) _title->setVisible(true);
    }
    _row->invalidate();
}

}  // namespace game
