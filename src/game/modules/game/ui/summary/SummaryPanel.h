#pragma once

#include "game/view/ui/ModalPanel.h"

#include <array>

namespace audio {
class Channel;
}

namespace game {

class ButtonFlash;
class HighscorePanel;
class Star;

/// The end of a level that was won. It counts the score up, lights the stars, pays the gold for
/// three of them, and then shows the highscores and the ways on. A tap skips the counting.
class SummaryPanel final : public ModalPanel {
public:
    /// The level's result must have been stored.
    SummaryPanel();
    void dispose() override;

    /// The score as far as it has been counted.
    int bonus() const { return _bonus; }
    void setBonus(int bonus);
    int starsWon() const { return _starsWon; }

    /// Another opening: lights the stored number of stars one by one, and only then counts.
    void showStoredStars();

private:
    Ref<Element> makeScoreTexts();
    Ref<Element> makeButtons();
    void onInit() override;

    void startCounting();
    void countTo(int score, double delay, std::string_view sound, Callback done);
    void onBaseScoreCounted();
    void countTimeBonus();
    void onAllCounted();
    void onStageMouse(const display::MouseEvent& event);
    void skip();
    void stopCounting();
    void stopCountSound();
    void showTimeBonus();

    bool checkStar();
    void winAllReachedStars();
    void winStar();
    void celebrate();
    void showGoldBonus();
    void flashOver(Sprite& part, double delay = 0);

    void showHighscores();
    void showButtons();
    void goOn(bool playNextLevel);

    int _baseScore = 0;
    int _timeBonus = 0;
    int _bonus = 0;
    std::array<double, 3> _starScores;
    int _starsWon = 0;

    Ref<HighscorePanel> _highscorePanel;
    std::array<Ref<Star>, 3> _stars;
    Ref<ui::Text> _scoreText;
    Ref<ui::Text> _timeBonusText;
    Ref<Element> _buttons;
    Ref<Element> _goldBonus;
    std::vector<Ref<ButtonFlash>> _flashes;
    Ref<audio::Channel> _countSound;
};

}  // namespace game
