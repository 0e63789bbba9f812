#pragma once

#include "game/modules/game/IGameObject.h"
#include "platform/base/Geometry.h"
#include "platform/base/Signal.h"

#include <optional>
#include <vector>

namespace scene {
class Mesh;
class Node;
}  // namespace scene

namespace game {

class LevelInfoOverlay;
class MapBatches;
struct LevelDocument;

/// One level on the map: a little island, and the tag that follows it on the screen.
class LevelThumb3D final : public virtual Object {
public:
    /// `index` counts from 0, and `map` is the root of the map's nodes.
    LevelThumb3D(int index, scene::Node& map);
    void dispose();

    /// Where the next miniature will stand; after the last, the length of the map.
    static double xpos();
    static void setXpos(double x);

    void init(const MapBatches& batches, scene::Node& cameraPivot, const LevelDocument& thumbData);
    /// Moves the tag to the island, and puts it to sleep while it is off the screen.
    void update();
    void showOverlay(double delay = 0);
    void flash(double delay = 0);
    void select();

    int index() const { return _index; }
    scene::Node& center() const { return *_center; }
    Point getScreenCoords() const;
    LevelInfoOverlay* overlay() const { return _overlay; }

    Signal<LevelThumb3D*> onSelected;
    /// Picking sees through the interface, so a press counts only when this says that the pointer
    /// is on the map itself.
    Delegate<bool()> pointerIsOnMap;

private:
    void addClickCube(int width, int depth);
    void addOverlay();
    void allowTaps();
    void onPressed();
    void onReleased();

    int _index;
    Weak<scene::Node> _map;
    Weak<scene::Node> _cameraPivot;
    Ref<scene::Node> _center;
    std::vector<Ref<IGameObject>> _objects;
    Ref<scene::Mesh> _clickCube;        // only while the level is open
    std::optional<double> _pressedAtX;  // of the camera's rig
    Ref<LevelInfoOverlay> _overlay;
};

}  // namespace game
