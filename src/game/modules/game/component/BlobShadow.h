#pragma once

#include "game/modules/game/IGameObject.h"
#include "platform/scene/Node.h"

#include <string_view>

namespace game {

/// The soft shadow under a figure. Its owner adds it to the batch `NAME`, moves it and removes it.
class BlobShadow final : public scene::Node, public virtual IGameObject {
public:
    static constexpr std::string_view NAME = "blobShadow";

    BlobShadow();

    void dispose() override {}
    void reset() override {}
    void kill(Object* = nullptr) override {}
};

}  // namespace game
