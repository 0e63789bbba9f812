/*
 * Shows rank, name and score over a background picture that fixes the row's size. Data and display
 * are kept apart: init only stores the prepared strings, activate builds labels from them, and
 * deactivate disposes those labels again. The row can therefore change between the two states
 * repeatedly without its size changing or its data being set again.
 */
#include "game/modules/game/ui/summary/HighscoreEntry.h"

#include "framework/utils/NumberUtilities.h"
#include "game/model/Utf8.h"
#include "game/view/ui/Widgets.h"
#include "ostrelui3d/layout/VerticalLayout.h"

namespace game {

namespace {

// Shares of the row's width.
constexpr double RANK_LEFT = 0.08;
constexpr double RANK_WIDTH = 0.24;
// The rank's share ends at 0.08 + 0.24 = 0.32, which leaves a gap of 0.03 before the text. The
// text's share ends at 0.96.
constexpr double TEXT_LEFT = 0.35;
constexpr double TEXT_WIDTH = 0.61;

void centreVerticallyAt(ui::Element& element, double left) {
    ui::align(element, ui::HAlign::FACTOR, ui::VAlign::CENTER);
    element.setXPosFactor(left);
}

}  // namespace

HighscoreEntry::HighscoreEntry() : _textColumn(make<Element>()) {
    const auto back = make<ostrelui3d::Image>(ui::texture("highscore_entry_back"));
    back->setAlpha(0.8);
    addChild(back);
    ui::fixWidth(*this, back->width());
    ui::fixHeight(*this, back->height());
    setTouchable(false);

    _textColumn->setLayout(make<ostrelui3d::VerticalLayout>(0));
    centreVerticallyAt(*_textColumn, TEXT_LEFT);
}

void HighscoreEntry::init(int rank, std::string_view name, int score, bool me) {
    _rank = rank;
    _playerName = utf8::toUpper(name);
    _score = framework::NumberUtilities::format(score);
    _me = me;
    addChild(_textColumn);
    setVisible(false);
}

void HighscoreEntry::activate(const std::any&) {
    // The rank label doubles as the mark that labels exist, so a repeated call adds no second set.
    if (_rankLabel || _disposed) return;
    _rankLabel =
        ui::fittedLabel(std::to_string(_rank) + ".", RANK_WIDTH * width(), 72, 28, 0xDEFF1A);
    centreVerticallyAt(*_rankLabel, RANK_LEFT);
    addChild(_rankLabel);

    const std::uint32_t color = _me ? 0xFBCA04 : ui::WHITE;
    const auto name = ui::fittedLabel(_playerName, TEXT_WIDTH * width(), 42, 32, color);
    const auto score = ui::fittedLabel(_score, TEXT_WIDTH * width(), 60, 32, color);
    _textColumn->addChild(name);
    _textColumn->addChild(score);
    // Name and score are stacked without a gap, so their summed heights are the column's full
    // height.
    ui::fixHeight(*_textColumn, name->height() + score->height());
    validate();
}

void HighscoreEntry::deactivate(const std::any&) {
    if (!_rankLabel) return;
    // Emptying the reference is what allows the next activate to build labels anew.
    removeChild(std::exchange(_rankLabel, nullptr), true);
    // Only the labels go; the column stays in the row for reuse.
    _textColumn->removeAndDisposeChildren();
}

}  // namespace game
