#pragma once

#include "game/view/ui/ModalPanel.h"

namespace game {

/// What both panels after a death share: the cry, and its reason. The life is gone already.
class DeathPanel : public ModalPanel {
public:
    static constexpr int REASON_TIME_OVER = 1;
    static constexpr int REASON_DIED = 2;

protected:
    DeathPanel(int reason, const Rect& contentArea);
};

}  // namespace game
