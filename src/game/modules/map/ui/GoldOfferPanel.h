#pragma once

#include "game/view/ui/BasePanel.h"

namespace game {

/// Offers one thing for gold. When the gold is short, its button leads to the shop instead.
class GoldOfferPanel : public BasePanel {
protected:
    /// `item` is what follows "buy_" in the names of its picture and its title.
    GoldOfferPanel(std::string group, std::string_view item, int price);

    /// The gold suffices.
    virtual void buy() = 0;

    /// Puts the warning that the gold is short in the title's place.
    void warn(std::string text);
    /// Above 0 when the gold is short.
    double missingGold() const;

    int _price;

private:
    void onBuyTapped();
};

}  // namespace game
