#pragma once

#include "game/modules/game/ui/death/DeathPanel.h"

namespace game {

class BasePanel;

/// When no life is left: buy one, invite a friend, or wait. It leaves as soon as there is a life
/// again, and from a level it always leads to the map.
class Death2Panel final : public DeathPanel {
public:
    static constexpr int REASON_NO_LIFES = 3;

    explicit Death2Panel(int reason);
    void dispose() override;

    /// Once, as it is disposed.
    Signal<> onClose;

private:
    Ref<Element> makeBuyButton();
    Ref<Element> makeButtons();
    void onInit() override;

    void showCountdown();
    void onRefillComplete();
    void onLifeRefill();
    void leave();

    void buyLife();
    void invite();
    void openDialog(BasePanel& dialog);
    void onDialogClosed();

    Ref<HudButton> _buyButton;
    Ref<ui::Text> _buyText;
    Ref<ui::Button> _waitButton;
    bool _dialogOpen = false;
    bool _refilled = false;
};

}  // namespace game
