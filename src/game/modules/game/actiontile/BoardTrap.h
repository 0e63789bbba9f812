#pragma once

#include "game/modules/game/actiontile/BaseActionTile.h"

#include <array>

namespace game {

/// A floor of three planks. One falls each time the player steps off; then the tile is a hole.
class BoardTrap final : public BaseActionTile {
public:
    BoardTrap(scene::MeshBatch& meshBatch, ElementVO& tile);

    void reset() override;
    void triggerEnter(Visitor* character, ElementVO* triggerTile = nullptr) override;
    void triggerLeave(Visitor* character, ElementVO* triggerTile = nullptr) override;

private:
    void place(scene::Node& plank, double offset);

    std::array<Ref<scene::Node>, 3> _planks;
    std::vector<Ref<scene::Node>> _boards;  // still in place; the last falls next
};

}  // namespace game
