#pragma once

#include "game/modules/game/Hold.h"
#include "game/view/ui/BasePanel.h"

namespace game {

/// A message with an OK button, and perhaps one to cancel. It holds the level in play still until
/// it is answered: the level it opens over, or the next one to start while it is up. The level
/// runs again, and takes touches, while the tablet slides away.
class AlertPanel final : public BasePanel {
public:
    /// The texts are shown as they stand. Without a `cancelButton` there is only OK.
    AlertPanel(std::string title, std::string info, std::string okButton,
               std::string cancelButton = {}, bool hasCloseButton = true);
    void dispose() override;
    /// Above every panel and screen, whichever opens later.
    void open() override;

    /// True for OK, before the panel starts to close. The close button gives no result.
    Signal<bool> onResult;

private:
    void onInit() override;
    void onLeave() override { _hold.reset(); }
    Ref<ui::Button> makeAnswer(std::string text, bool result);
    /// To the largest size below `tooLarge` that leaves the buttons on the tablet and clear of the
    /// message's last line.
    void shrinkInfo(int tooLarge);
    bool infoFits() const;

    std::string _heading;  // given to `_title` once its size is known
    std::string _info;
    Ref<ui::Text> _infoText;
    Ref<ui::Element> _answers;
    Hold _hold;
};

}  // namespace game
