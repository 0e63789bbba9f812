/*
 * Shows a list of highscores that arrives in two steps. `addAndShowEntries` or `showEntries` first
 * asks the server about the player's own standing, and `thenList` chains the request for the list
 * to that reply. Only when the list is in are the rows built and the own row added. `_request`
 * follows whichever request is current, so that `dispose` can end it, and the spinner turns from
 * the run list until a reply to the list, a missing result or disposal stops it.
 */
#include "game/view/ui/HighscorePanel.h"

#include "game/Globals.h"
#include "game/model/LevelProxy.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/model/backend/Backend.h"
#include "game/modules/game/ui/summary/HighscoreEntry.h"
#include "game/view/canvas/component/Flare.h"
#include "game/view/ui/Widgets.h"
#include "ostrelui3d/Ostrel2DUI.h"
#include "ostrelui3d/layout/VerticalLayout.h"

namespace game {

using ui::HAlign;
using ui::VAlign;

namespace {

constexpr int SPARKLING_PLACES = 50;

int rowLimit() {
    return Globals::isConstrainedProfile() ? 20 : 50;
}

}  // namespace

HighscorePanel::HighscorePanel(bool hasOwnRankLabel)
    : WrappedImage(ui::texture("highscore_panel")),
      _hasOwnRankLabel(hasOwnRankLabel),
      _rows(make<ostrelui3d::Scrollable>()),
      _spinner(ui::picture("loading_icon")) {
    setAlignV(VAlign::CENTER);
    const auto title = ui::label(ui::caps("highscore"), 74, Styles::HIGHLIGHT_COLOR);
    ui::centreAt(*title, 0.06);
    addChild(title);

    const int spacing = toInt(5 * ostrelui3d::Ostrel2DUI::scaleFactor());
    _rows->setScrollHEnabled(false);
    _rows->setLayout(make<ostrelui3d::VerticalLayout>(spacing, 0, HAlign::CENTER));
    // With an own row the list ends at 0.81 of the height, just above that row's place at 0.82;
    // without one it reaches 0.91.
    ui::setArea(*_rows, {0.14, 0.13, 0.72, hasOwnRankLabel ? 0.68 : 0.78});
    ui::addPlate(*_rows, 0x000000, 0.1);
    addChild(_rows);

    ui::align(*_spinner, HAlign::CENTER, VAlign::CENTER);
    ui::pivotContentOnCentre(*_spinner);
    _spinner->setScale(0.5);
    _spinner->setTouchable(false);
    addChild(_spinner);

    Globals::thread()->addToRunList(this);
    validate();
}

void HighscorePanel::dispose() {
    if (_disposed) return;
    const Ref<HighscorePanel> self = this;
    if (const auto request = _request.lock()) request->dispose();
    stopSpinner();
    WrappedImage::dispose();
}

void HighscorePanel::addAndShowEntries() {
    PlayerInfoProxy& player = *PlayerInfoProxy::instance();
    const PlayerLevelInfoVO* result = player.getCurrentLevel();
    // Without a stored result nothing is sent, and the list stays empty.
    if (_disposed || !result) return stopSpinner();
    const std::string& levelId = LevelProxy::instance()->currentLevel()->id;
    _request = Backend::instance()->addScore(levelId, player.playerId(), result->baseScore,
                                             result->timeBonus, result->playedTime,
                                             thenList(levelId, "me"));
}

void HighscorePanel::showEntries(const std::string& levelId) {
    if (_disposed) return;
    _request = Backend::instance()->getBestScore(levelId, PlayerInfoProxy::instance()->playerId(),
                                                 thenList(levelId, "my_best_result"));
}

OnReply<Standing> HighscorePanel::thenList(const std::string& levelId,
                                           std::string_view ownLabelKey) {
    const auto askForList = [=, this](const Reply<Standing>& own) {
        const auto show = [=, this](const Reply<Highscores>& list) {
            stopSpinner();
            // A failed list leaves the panel empty, without the own row too. If only the own
            // standing failed, the list is still shown.
            if (!list.ok()) return;
            addRows(list.payload);
            if (own.ok() && _hasOwnRankLabel) addOwnRow(own.payload, ownLabelKey);
        };
        _request = Backend::instance()->getHighscores(levelId, rowLimit(), {this, show});
    };
    return {this, askForList};
}

void HighscorePanel::addRows(const Highscores& highscores) {
    int place = 0;
    for (const Highscore& entry :
         std::span{highscores}.first(std::min<std::size_t>(highscores.size(), rowLimit()))) {
        const auto row = make<HighscoreEntry>();
        row->init(++place, entry.name, entry.totalScore);
        _rows->addChild(row);
    }
    _rows->validate();
}

void HighscorePanel::addOwnRow(const Standing& standing, std::string_view labelKey) {
    const auto row = make<HighscoreEntry>();
    // Ranks count from zero: rank 0 is shown as place 1, and ranks 0 to 49 sparkle.
    row->init(standing.rank + 1, ui::caps(labelKey), standing.score, true);
    ui::centreAt(*row, 0.82);
    row->setVisible(true);
    row->activate();
    addChild(row);
    if (standing.rank < SPARKLING_PLACES) make<Flare>(*row)->start();
}

void HighscorePanel::run(double) {
    // The content turns, not the spinner itself, because its pivot was put on the centre.
    Sprite& wheel = *_spinner->contentContainer();
    wheel.setRotation(wheel.rotation() + 0.01);
}

void HighscorePanel::stopSpinner() {
    // This is called again at disposal after a reply has come. The emptied `_spinner` marks that
    // the work is done, and leaving the run list keeps `run` from using it.
    if (!_spinner) return;
    removeChild(std::exchange(_spinner, nullptr), true);
    Globals::thread()->removeFromRunList(this);
}

}  // namespace game
