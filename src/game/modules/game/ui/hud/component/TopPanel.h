#pragma once

#include "game/view/ui/Subscriptions.h"
#include "ostrelui3d/element/Element.h"
#include "platform/display/TextField.h"

namespace game {

/// One of the counters along the top of the screen. Each keeps itself up to date.
class TopPanel : public ostrelui3d::Element {
public:
    void dispose() override;

protected:
    explicit TopPanel(std::string_view picture);

    /// A text in the middle of the picture.
    Ref<display::TextField> addLabel();

    Ref<ostrelui3d::Image> _panel;
    Subscriptions _subscriptions;
};

}  // namespace game
