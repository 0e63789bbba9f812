/*
 * Builds the title and close button that its subclasses share, and runs the way out. `close`
 * slides the panel out or skips straight to `onClosed`, which tells the `onCancel` listeners
 * before it disposes the panel and, with it, the named asset group.
 */
#include "game/view/ui/BasePanel.h"

#include "game/sound/Sound.h"
#include "ostrelui3d/Ostrel2DUI.h"
#include "platform/tween/Tween.h"

namespace game {

BasePanel::BasePanel(std::string_view panelName, std::string group)
    : ModalPanel(panelName, {0.1, 0.05, 0.8, 0.85}),
      _closeButton(makeCloseButton()),
      _title(ui::label("", TITLE_SIZE)),
      _group(std::move(group)) {
    _closeButton->onTap.once({this, [this] { close(); }});
    _panel->addChild(_closeButton);
    _title->setMarginTop(toInt(0.02 * _panel->height()));  // clear of the wings on the frame
    _content->addChild(_title);
}

void BasePanel::dispose() {
    if (!_group.empty()) ostrelui3d::Ostrel2DUI::clearAssets(_group);
    onCancel.dispose();
    ModalPanel::dispose();
}

void BasePanel::onInit() {
    ModalPanel::onInit();
    tween::delayedCall(0.2, {this, [] { Sound::play(Sound::PANEL_MOVE); }});
}

void BasePanel::close(bool useTween) {
    if (useTween) return slideOut({this, &BasePanel::onClosed});
    onClosed();
}

void BasePanel::onClosed() {
    // Keeps the panel alive to the end of this method, since a listener may let go of the last
    // other reference.
    const Ref<BasePanel> self = this;
    onCancel.trigger();
    dispose();
}

}  // namespace game
