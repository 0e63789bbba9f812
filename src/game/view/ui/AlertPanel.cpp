#include "game/view/ui/AlertPanel.h"

#include "game/Globals.h"
#include "game/modules/game/GameModule.h"
#include "game/view/canvas/component/Scene2D.h"

namespace game {

namespace {

constexpr int INFO_SIZE = 74;
/// Smaller is hard to read on a phone.
constexpr int SMALLEST_INFO_SIZE = INFO_SIZE / 2;
/// The stone tablet of the picture ends here, in shares of its height; the plinth lies below.
constexpr double TABLET_BOTTOM = 854.0 / 960;
/// Between the message and the buttons, and below the buttons, in shares of the picture's height.
constexpr double CLEARANCE = 0.02;

}  // namespace

AlertPanel::AlertPanel(std::string title, std::string info, std::string okButton,
                       std::string cancelButton, bool hasCloseButton)
    : BasePanel("alert_panel", "alert"),
      _heading(std::move(title)),
      _info(std::move(info)),
      _infoText(ui::paragraph(INFO_SIZE, Styles::HIGHLIGHT_COLOR)) {
    _title->setMarginTop(0);
    _closeButton->setVisible(hasCloseButton);
    ui::setArea(*_content, {0.1, 0.12, 0.8, 0.8});
    _content->addChild(_infoText);

    ui::Children answers{makeAnswer(std::move(okButton), true)};
    if (!cancelButton.empty()) answers.emplace_back(makeAnswer(std::move(cancelButton), false));
    _answers = ui::row(answers);
    _content->addChild(_answers);
}

void AlertPanel::dispose() {
    _hold.reset();
    onResult.dispose();
    BasePanel::dispose();
}

void AlertPanel::onInit() {
    BasePanel::onInit();
    // The title stays clear of the pillars on the frame. A file's name may be longer than a line
    // of the usual size; the field wraps a little inside its width.
    const double width = _content->width();
    _title->setFontSize(ui::sizeForLine(_heading, 0.85 * width, TITLE_SIZE, TITLE_SIZE * 3 / 4));
    _title->setText(std::move(_heading));
    const int wide = ui::sizeForWords(_info, 0.95 * width, INFO_SIZE, INFO_SIZE * 2 / 3);
    _infoText->setFontSize(wide);
    _infoText->setText(_info);
    _content->validate();
    if (!infoFits()) shrinkInfo(wide);
}

void AlertPanel::shrinkInfo(int tooLarge) {
    // A new size changes the text's measure at once, but its picture only with its next text.
    const auto fitsAt = [this](int size) {
        _infoText->setFontSize(size);
        _content->validate();
        return infoFits();
    };
    int fits = SMALLEST_INFO_SIZE;
    while (tooLarge - fits > 1) {
        const int size = (fits + tooLarge) / 2;
        (fitsAt(size) ? fits : tooLarge) = size;
    }
    fitsAt(fits);
    _infoText->setText({});
    _infoText->setText(std::move(_info));
    _content->validate();
}

bool AlertPanel::infoFits() const {
    const double clearance = CLEARANCE * _panel->height();
    const double floor = TABLET_BOTTOM * _panel->height() - _content->y();
    return _infoText->y() + _infoText->height() + clearance <= _answers->y() &&
           _answers->y() + _answers->height() + clearance <= floor;
}

void AlertPanel::open() {
    // Whenever it opens, on the way into a level too, it holds the level in play until its OK.
    if (GameModule* play = GameModule::instance()) _hold = play->hold(GameModule::Reach::Play);
    Globals::scene2D()->alertLayer()->addChild(this);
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
