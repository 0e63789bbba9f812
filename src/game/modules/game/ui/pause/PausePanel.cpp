/*
 * Builds the pause menu from a resume button, a box with the ways to give up, and the music and
 * sound switches. Resuming closes the panel itself, while the give-up buttons only trigger a
 * signal and leave the rest to its listeners.
 */
#include "game/modules/game/ui/pause/PausePanel.h"

#include "game/model/PlayerInfoProxy.h"
#include "game/view/ui/OptionButtons.h"

namespace game {

PausePanel::PausePanel() : BasePanel("big_panel", "pause") {
    _title->setText(ui::caps("game_paused"));
    const auto resume = ui::button("resume_game");
    resume->onTap.once({this, [this] { close(); }});
    _content->addChild(resume);
    _content->addChild(makeGiveUpBox());
    _content->addChild(ui::row({make<MusicOptionButton>(), make<SoundOptionButton>()}, 0.6));
}

void PausePanel::dispose() {
    onReplay.dispose();
    onBackToMap.dispose();
    BasePanel::dispose();
}

Ref<ui::Element> PausePanel::makeGiveUpBox() {
    const auto warning = ui::label(ui::caps("surrender"), 65, 0xFF771C);
    warning->setMarginTop(toInt(0.2 * warning->height()));
    ui::Children parts{warning};
    // With 2 lives a replay is offered; with 1 only the way back to the map remains.
    if (PlayerInfoProxy::instance()->lifes() > 1)
        parts.push_back(makeGiveUpButton("replay", onReplay));
    parts.push_back(makeGiveUpButton("back_to_map", onBackToMap));

    const auto box = ui::column(parts, 0.9);
    ui::addPlate(*box, 0xA72D03, 0.3);
    return box;
}

Ref<ui::Element> PausePanel::makeGiveUpButton(std::string_view key, Signal<>& choice) {
    const auto button = ui::button(key, DangerButtonStyle::instance());
    // The signal is captured by reference, so it must outlive the button, as the two public
    // members do; a local one would dangle.
    button->onTap.once({this, [&choice] { choice.trigger(); }});
    return button;
}

}  // namespace game
