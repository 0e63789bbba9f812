#pragma once

#include "ostrelui3d/element/Text.h"

namespace game {

/// One row of a highscore list. It has labels only between `activate` and `deactivate`, which its
/// list calls as the row scrolls into view and out of it.
class HighscoreEntry final : public ostrelui3d::Element {
public:
    HighscoreEntry();

    /// `rank` counts from 1. Hides the row.
    void init(int rank, std::string_view name, int score, bool me = false);

    void activate(const std::any& data = {}) override;
    void deactivate(const std::any& data = {}) override;

private:
    int _rank = 0;
    std::string _playerName;
    std::string _score;
    bool _me = false;
    Ref<Element> _textColumn;
    Ref<ostrelui3d::Text> _rankLabel;
};

}  // namespace game
