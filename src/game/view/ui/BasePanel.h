#pragma once

#include "game/modules/game/ui/hud/component/HudButton.h"
#include "game/view/ui/ModalPanel.h"

namespace game {

/// A panel with a title and a close button. Whoever opens it turns their own input off, and on
/// again at `onCancel`.
class BasePanel : public ModalPanel {
public:
    /// `group` is the asset group that goes with the panel.
    explicit BasePanel(std::string_view panelName = "big_panel", std::string group = {});
    void dispose() override;

    /// It has closed, by whichever button, and is about to dispose itself.
    Signal<> onCancel;

protected:
    static constexpr int TITLE_SIZE = 120;

    /// A subclass that extends this calls it first.
    void onInit() override;
    /// Only the first call counts. As a listener: `{this, [this] { close(); }}`.
    void close(bool useTween = true);

    Ref<HudButton> _closeButton;
    /// The first child of `_content`; empty until a subclass gives it a text.
    Ref<ui::Text> _title;
    std::string _group;

private:
    void onClosed();
};

}  // namespace game
