#pragma once

#include "game/modules/game/component/IDisposable.h"
#include "platform/scene/Node.h"

namespace game {

class ElementVO;

/// An arrow that pops up after `delay` seconds and bobs. It is its tile's `tutorialMarker`.
class TutorialMarker final : public scene::Node, public virtual IDisposable {
public:
    explicit TutorialMarker(ElementVO& tile, double delay = 0);

    void dispose() override;

private:
    Weak<ElementVO> _tile;
    Ref<scene::Node> _arrow;
};

}  // namespace game
