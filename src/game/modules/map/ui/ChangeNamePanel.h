#pragma once

#include "game/view/ui/BasePanel.h"

namespace ostrelui3d {
class NativeText;
}

namespace game {

/// Lets the player choose, once, the name that the highscores show. A name that the server refuses
/// changes nothing.
class ChangeNamePanel final : public BasePanel {
public:
    ChangeNamePanel();

private:
    void onInit() override;
    void askToConfirm();
    void onConfirmed(bool confirmed);

    Ref<ui::Text> _info;
    Ref<ostrelui3d::NativeText> _name;
};

}  // namespace game
