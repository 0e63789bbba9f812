#pragma once

#include "game/view/ui/BasePanel.h"

namespace game {

/// Offers to play on (`onCancel`) or to give up, and the sound switches. It only reports the
/// choice: after either way of giving up it stays open until it is disposed.
class PausePanel final : public BasePanel {
public:
    PausePanel();
    void dispose() override;

    /// Offered only to a player who would have a life left for it.
    Signal<> onReplay;
    Signal<> onBackToMap;

private:
    Ref<Element> makeGiveUpBox();
    Ref<Element> makeGiveUpButton(std::string_view key, Signal<>& choice);
};

}  // namespace game
