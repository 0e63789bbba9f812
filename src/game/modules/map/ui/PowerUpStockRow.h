#pragma once

#include "game/Notification.h"
#include "game/view/ui/Widgets.h"

namespace game {

class HudButton;

/// The power-ups that the player owns, in its parent's top right corner. It shows nothing of those
/// that have run out.
class PowerUpStockRow final : public ostrelui3d::Element {
public:
    PowerUpStockRow();

    /// As the progression has it.
    static PowerUpStock storedStock();

    void show(const PowerUpStock& stock);

private:
    Ref<ui::Text> _title;
    Ref<Element> _row;
    std::map<PowerUpType, Ref<HudButton>> _icons;
};

}  // namespace game
