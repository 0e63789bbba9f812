#pragma once

#include "game/modules/game/actiontile/BaseActionTile.h"

namespace game {

class RotationComponent;

/// A piece that makes a quarter turn every `interval` seconds: from the start, or once its plates
/// are pressed. A flip-flop stops again when a plate is released.
class TurningTile : public BaseActionTile {
public:
    void dispose() override;
    void reset() override;
    void triggerEnter(Visitor* character, ElementVO* triggerTile = nullptr) override;
    void triggerLeave(Visitor* character, ElementVO* triggerTile = nullptr) override;

    /// The direction that it faces or is turning to, 0 to 3.
    int currentDir() const { return _currentDir; }

protected:
    TurningTile(scene::MeshBatch& meshBatch, ElementVO& tile);

    /// Its time has come to face that way. The first turn is to the way that it already faces.
    virtual void turn(int direction) = 0;
    /// Stopping has already cancelled every delayed call of the tile.
    virtual void onRunningChanged(bool) {}

    int directionAfter(int direction) const;
    void faceAtOnce();
    void swingRound();
    void scheduleNextTurn();

    Ref<scene::Node> _pivot;
    Ref<RotationComponent> _rotation;
    int _currentDir;

private:
    void setRunning(bool running);
    void nextTurn();

    bool _running = false;
};

}  // namespace game
