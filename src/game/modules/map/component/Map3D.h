#pragma once

#include "framework/utils/IRunnable.h"
#include "platform/base/Signal.h"

#include <cstdint>
#include <span>
#include <vector>

namespace display {
class BitmapData;
class Quad;
}  // namespace display

namespace ostrelui3d {
class BaseGesture;
class TranslateGesture;
}  // namespace ostrelui3d

namespace scene {
class Camera;
class Node;
}  // namespace scene

namespace game {

class BatsManager;
class LevelThumb3D;
class MapBatches;

/// The strip of islands, one for each level, which the player drags sideways. A bank of fog hides
/// what lies beyond the next level, and the colours change along the way.
///
/// It builds itself over a few seconds, with the run list paused, and then triggers `onReady`.
class Map3D final : public framework::IRunnable {
public:
    /// With `showNewLevelEffect`, the fog then draws back from the next level to play.
    explicit Map3D(bool showNewLevelEffect = true);
    /// At any stage of the build or the reveal.
    void dispose();

    /// Every speed here is per frame, whatever `dt` is.
    void run(double dt) override;

    /// Also travels to the target, when there is one.
    void zoomIn(const scene::Node* target = nullptr);
    void zoomOut();

    /// Whether islands can be picked and the map can be dragged.
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled);

    // 0xRRGGBB. The colour strip sets all three as the camera moves.
    std::uint32_t fogBottomColor() const { return _fogBottomColor; }
    std::uint32_t fogTopColor() const { return _fogTopColor; }
    std::uint32_t ambientColor() const { return _ambientColor; }
    void setFogBottomColor(std::uint32_t rgb);
    void setFogTopColor(std::uint32_t rgb);
    void setAmbientColor(std::uint32_t rgb);
    void setPillarColor(std::uint32_t rgb);

    std::span<const Ref<LevelThumb3D>> thumbs() const { return _thumbs; }

    Signal<> onReady;
    Signal<LevelThumb3D*> onLevelSelected;

private:
    // The build, in Map3DBuild.cpp.
    void addCamera();
    void addNextThumb();
    void completeBuild();
    void addLight();
    void addDragArea();
    void addFog();
    void addBats();

    void startReveal();
    void endReveal();
    void showWithoutReveal();
    void openToPlayer(double tagDelay);

    /// The nearest one, for an index beyond either end.
    LevelThumb3D& thumbAt(int index) const;
    /// Of the next level to play, or of the last when all are completed.
    LevelThumb3D& currentThumb() const;
    void applyColors();
    bool pointerIsOnMap() const;
    void onDragStart(ostrelui3d::BaseGesture* gesture);
    void onDrag(ostrelui3d::BaseGesture* gesture);
    void onDragStop();

    bool _showNewLevelEffect;
    Ref<scene::Node> _map;
    Ref<scene::Node> _cameraPivot;
    Ref<scene::Camera> _camera;
    Ref<MapBatches> _batches;
    std::vector<Ref<LevelThumb3D>> _thumbs;
    Ref<scene::Node> _fog;
    Ref<BatsManager> _bats;

    Ref<display::Quad> _dragArea;
    Ref<ostrelui3d::TranslateGesture> _gesture;
    double _speed = 0;      // tiles a frame
    double _pressTime = 0;  // milliseconds
    double _fingerX = 0;
    double _draggedPixels = 0;  // in this frame
    bool _mouseEnabled = true;

    Ref<display::BitmapData> _colors;
    double _columnsPerTile = 0;
    int _column = -1;
    std::uint32_t _fogBottomColor = 0;
    std::uint32_t _fogTopColor = 0;
    std::uint32_t _ambientColor = 0;

    enum class Phase { Building, Revealing, Open, Disposed } _phase = Phase::Building;
    static constexpr double ZOOM_FAR = 0.45;
    static constexpr double ZOOM_NEAR = 0.38;
    static constexpr double START_X = 3;
};

}  // namespace game
