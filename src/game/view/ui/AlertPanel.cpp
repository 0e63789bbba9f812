#include "game/view/ui/AlertPanel.h"

namespace game {

namespace {

constexpr int INFO_SIZE = 74;

}  // namespace

AlertPanel::AlertPanel(std::string title, std::string info, std::string okButton,
                       std::string cancelButton, bool hasCloseButton)
    : BasePanel("alert_panel", "alert"),
      _info(std::move(info)),
      _infoText(ui::paragraph(INFO_SIZE, Styles::HIGHLIGHT_COLOR)) {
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
    // A file's name may be longer than a line of the usual size. The field wraps a little inside
    // its width.
    const double lineWidth = 0.95 * _content->width();
    _infoText->setFontSize(ui::sizeForWords(_info, lineWidth, INFO_SIZE, INFO_SIZE * 2 / 3));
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
