#include "game/view/ui/AlertPanel.h"

namespace game {

AlertPanel::AlertPanel(std::string title, std::string info, std::string okButton,
                       std::string cancelButton, bool hasCloseButton)
    : BasePanel("alert_panel", "alert"),
      _info(std::move(info)),
      _infoText(ui::paragraph(74, Styles::HIGHLIGHT_COLOR)) {
    _title->setText(std::move(title));
    _title->setMarginTop(0);
    _closeButton->setVisible(hasCloseButton);
    ui::setArea(*_content, {0.1, 0.12, 0.8, 0.8});
    _content->addChild(_infoText);

    ui::Children answers{makeAnswer(std::move(okButton), true)};
    if (!cancelButton.empty()) answers.emplace_back(makeAnswer(std::move(cancelButton), false));
    _content->addChild(ui::row(answers));
}

void AlertPanel::dispose() {
    onResult.dispose();
    BasePanel::dispose();
}

void AlertPanel::onInit() {
    BasePanel::onInit();
    _infoText->setText(std::move(_info));
    _content->validate();
}

Ref<ui::Button> AlertPanel::makeAnswer(std::string text, bool result) {
    const auto button = ui::buttonWithText(std::move(text));
    button->onTap.once({this, [this, result] {
                            onResult.trigger(result);
                            close();
                        }});
    return button;
}

}  // namespace game
