#pragma once

#include "framework/utils/IRunnable.h"
#include "ostrelui3d/element/Element.h"

namespace ostrelui3d {
class Text;
}
namespace scene {
class Node;
}

namespace game {

/// One line of speech that floats above a node of the 3D scene for a while.
class CharLabelComponent final : public ostrelui3d::Element, public framework::IRunnable {
public:
    enum Mode { MODE_THINKING, MODE_PLAYER, MODE_TAMSOR, MODE_TUTORIAL, MODE_INFO };

    /// Starts hidden, and holds the node weakly. The caller adds it to a layer.
    explicit CharLabelComponent(scene::Node& ref);

    /// Also leaves its parent.
    void dispose() override;
    /// Replaces what it says. Times are seconds. An unknown mode keeps the last one's look.
    void init(const std::string& text, double duration, double delay, int mode);
    /// Also cancels a text that is still to come.
    void hide();
    void run(double dt) override;

    const std::string& text() const;

private:
    void show();

    Ref<ostrelui3d::Text> _label;
    Weak<scene::Node> _ref;
    bool _center = false;
};

}  // namespace game
