#pragma once

#include "game/model/vo/LevelSettings.h"
#include "platform/scene/Filter.h"
#include "platform/scene/Node.h"

namespace game {

class BatsManager;
class LevelProxy;
class Spots;

/// A level's light, fog, spots and bats, as far as the render preset affords them.
class LevelAtmosphere final : public virtual Object {
public:
    /// The point light, if any, goes with `lightBearer`. The level's batches must exist.
    LevelAtmosphere(const LevelProxy& levelProxy, scene::Node& level, scene::Node& lightBearer);

    /// The board stands: fog and bats come.
    void complete();
    /// The level's own colours.
    void reset();
    /// Floods fog, light and background with one colour.
    void setFogColor(Rgb color);
    void dispose();

private:
    void addSpots(const LevelProxy& levelProxy);
    void addBats();
    void showFog(Vec3 color);
    void tintPillars(Vec3 tint, scene::FilterBlend blend);

    LevelSettings _settings;
    Point _min;
    Point _max;
    Weak<scene::Node> _level;
    Ref<Spots> _spots;
    Ref<BatsManager> _bats;
    Ref<scene::Node> _light;

    // The filter belongs to the material of all stone, on the map too, and is put back as it was.
    Ref<scene::FakeFogFilter> _fakeFog;
    Vec3 _formerTint;
    scene::FilterBlend _formerBlend;
};

}  // namespace game
