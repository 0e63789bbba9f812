#pragma once

#include "game/view/ui/Fader.h"
#include "game/view/ui/Subscriptions.h"
#include "game/view/ui/Widgets.h"

namespace game {

class HudButton;

/// What all panels share: a backdrop that darkens the screen and takes its touches, and a picture
/// with a column on it that slides in from the right. A panel is used once.
class ModalPanel : public ostrelui3d::Element {
public:
    /// Also leaves its parent, stops listening, and cancels the panel's tweens and delayed calls.
    void dispose() override;
    /// The backdrop takes every touch, also while the panel waits for a dialog of its own, until
    /// the panel begins to leave: from then on touches pass through to what lies beneath.
    DisplayObject* hitTest(Point local) override;

    /// Adds it to the UI layer, which owns it from then on.
    virtual void open();

protected:
    /// `contentArea` is in shares of the picture.
    ModalPanel(std::string_view panelName, const Rect& contentArea);

    /// Once, when the panel has first been laid out. This one starts the entrance.
    virtual void onInit();

    /// Placed for the picture's top right corner, but not yet added to `_panel`.
    static Ref<HudButton> makeCloseButton();
    /// Moves the picture from the middle of the screen to the right of `companion`.
    void standBeside(const Ref<Element>& companion);

    void slideIn(double duration = 0.5);
    /// Off to the left. The panel is untouchable from now on, and `done` comes 0.6 s later.
    void slideOut(Callback done);
    /// The backdrop's part of `slideOut`, for a panel that leaves in a way of its own.
    void fadeOutBackdrop(Callback done);
    /// Drops the curtain. Once that is down, disposes the panel and changes the screen.
    void leaveFor(const ModuleRequest& screen, Fader::Mode mode = Fader::MODE_LOADING_MAP);
    /// Either way out has begun. Only the first counts.
    bool isLeaving() const { return _leaving; }
    /// Once, as the panel begins to leave by either way.
    virtual void onLeave() {}

    Ref<ui::WrappedImage> _panel;
    /// Spreads its children evenly from top to bottom, and centres them.
    Ref<Element> _content;
    Subscriptions _subscriptions;

private:
    bool _leaving = false;
};

}  // namespace game
