#pragma once

#include "framework/utils/IRunnable.h"
#include "game/model/backend/Replies.h"
#include "ostrelui3d/element/Scrollable.h"
#include "ostrelui3d/element/WrappedImage.h"

namespace game {

class DataLoader;

/// One level's highscores from the server, with the player's own place below them. A spinner turns
/// until they come. It is on the run list meanwhile, so it must be disposed.
class HighscorePanel final : public ostrelui3d::WrappedImage, public framework::IRunnable {
public:
    explicit HighscorePanel(bool hasOwnRankLabel = true);
    /// An answer that is still on its way is ignored.
    void dispose() override;

    /// After a level: sends its stored result, and shows the place that it reached.
    void addAndShowEntries();
    /// Before a level: shows the player's best place on it.
    void showEntries(const std::string& levelId);

    void run(double dt) override;

private:
    /// Goes on to ask for the list, whatever the answer about the player's own place.
    OnReply<Standing> thenList(const std::string& levelId, std::string_view ownLabelKey);
    void addRows(const Highscores& highscores);
    void addOwnRow(const Standing& standing, std::string_view labelKey);
    void stopSpinner();

    bool _hasOwnRankLabel;
    Ref<ostrelui3d::Scrollable> _rows;
    Ref<WrappedImage> _spinner;
    Weak<DataLoader> _request;
};

}  // namespace game
