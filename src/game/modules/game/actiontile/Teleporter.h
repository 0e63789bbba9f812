#pragma once

#include "game/modules/game/actiontile/BaseActionTile.h"

namespace game {

class FogGlow;
class TeleporterBeams;

/// Sends a character to the first tile that it links to. Without links it is plain floor.
class Teleporter final : public BaseActionTile {
public:
    explicit Teleporter(ElementVO& tile);

    void dispose() override;
    void triggerEnter(Visitor* character, ElementVO* triggerTile = nullptr) override;

private:
    Ref<TeleporterBeams> _beams;
    Ref<FogGlow> _fogGlow;
};

}  // namespace game
