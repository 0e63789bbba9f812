#pragma once

#include "framework/mvc/core/Command.h"

namespace game {

class ElementVO;

/// Shows a tip tile's text, with arrows at its buttons and its linked tiles, in place of the last
/// tip. The tip "clear" only takes them away.
class ShowTutorialTipCommand final : public framework::Command<ElementVO*> {
public:
    void execute(ElementVO* tile, Object* sender) override;
};

}  // namespace game
