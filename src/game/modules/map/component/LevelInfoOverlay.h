#pragma once

#include "ostrelui3d/element/Element.h"

namespace ostrelui3d {
class Image;
class TapGesture;
}  // namespace ostrelui3d

namespace game {

class ButtonFlash;

/// The tag of a level on the map: its number, and its stars and score or a question mark. It holds
/// its texts only while it is active, so a long map keeps just those in view.
class LevelInfoOverlay final : public ostrelui3d::Element {
public:
    /// Untouchable at first.
    LevelInfoOverlay();
    void dispose() override;

    /// `score` is empty for a level not yet completed. `isPlayed` says that the level is open, and
    /// the border marks the next one to play.
    void init(int index, std::string score, int stars, bool isPlayed = false,
              bool showBorder = false);
    void activate(const std::any& data = {}) override;
    void deactivate(const std::any& data = {}) override;
    void flash(double delay = 0);

    int index() const { return _index; }
    bool isPlayed() const { return _isPlayed; }

    Signal<LevelInfoOverlay*> onTap;

private:
    Ref<ostrelui3d::Image> _card;
    Ref<Element> _column;
    Ref<Element> _stars;  // only for an open level
    Ref<ostrelui3d::TapGesture> _gesture;
    Ref<ButtonFlash> _flash;
    int _index = 0;
    std::string _score;
    bool _isPlayed = false;
};

}  // namespace game
