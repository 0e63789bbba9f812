/*
 * Applies one level's colours to the scene. The constructor copies the level's settings, hooks up
 * spots, point light and fog overlay as the render features allow, and ends in `reset`. Fog
 * colours pass through `showFog`, which writes either real scene fog or the tint of a filter on
 * the shared stone material. `complete` runs once the board stands and adds pillar tint and bats.
 * That filter outlives the level, so its first values are saved and `dispose` writes them back.
 */
#include "game/modules/game/board/LevelAtmosphere.h"

#include "framework/utils/Rnd.h"
#include "game/Globals.h"
#include "game/model/AssetsProxy.h"
#include "game/model/LevelProxy.h"
#include "game/modules/game/BatchID.h"
#include "game/modules/game/component/effect/Spots.h"
#include "game/view/canvas/MeshBatchManager.h"
#include "game/view/canvas/component/BatsManager.h"
#include "game/view/canvas/component/FogOverlay.h"
#include "game/view/canvas/component/Scene2D.h"
#include "platform/scene/Light.h"
#include "platform/scene/Material.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

using framework::Rnd;
using scene::FilterBlend;

/// By `PillarBlend`.
constexpr std::array PILLAR_BLENDS{FilterBlend::Subtract, FilterBlend::Difference, FilterBlend::Add,
                                   FilterBlend::Screen};

scene::Material& stone() {
    return *AssetsProxy::instance()->getStaticMaterial();
}

}  // namespace

// The former tint and blend are read from `_fakeFog`, so that member must stay declared before
// them: members are initialised in declaration order.
LevelAtmosphere::LevelAtmosphere(const LevelProxy& levelProxy, scene::Node& level,
                                 scene::Node& lightBearer)
    : _settings(levelProxy.currentLevel()->settings),
      _min(levelProxy.minX(), levelProxy.minY()),
      _max(levelProxy.maxX(), levelProxy.maxY()),
      _level(&level),
      _fakeFog(&stone().filter<scene::FakeFogFilter>(1)),
      _formerTint(_fakeFog->tint),
      _formerBlend(_fakeFog->blend) {
    const RenderFeatures& features = Globals::features();
    scene::Scene& scene = *Globals::scene3D();
    if (features.hasSpots) addSpots(levelProxy);

    scene.lighting = features.hasPointLight ? scene::Lighting::Sampled : scene::Lighting::NoLights;
    if (features.hasPointLight) {
        _light = AssetsProxy::instance()->getPointLight();
        _light->setVisible(true);
        lightBearer.addChild(_light);
    }

    if (features.hasDynamicFogOverlay) {
        Globals::scene2D()->fogLayer()->addChild(FogOverlay::instance());
    } else if (!Globals::isConstrainedProfile()) {
        scene.addChild(FogOverlay::instance()->vignetteQuad());
    }
    reset();
}

void LevelAtmosphere::complete() {
    // Without ground fog the same filter tint carries the level's fog colour, and tinting pillars
    // would overwrite it.
    if (Globals::features().hasGroundFog && _settings.pillars) {
        // The blend mode is used as an index, so it must lie between 0 and 3 and `PILLAR_BLENDS`
        // must keep its order.
        tintPillars(_settings.pillars->color.unit(),
                    PILLAR_BLENDS[static_cast<std::size_t>(_settings.pillars->blendMode)]);
    }
    if (Globals::features().hasBats && Rnd::boolean(0.7)) addBats();
}

void LevelAtmosphere::reset() {
    Globals::scene3D()->ambientColor = _settings.ambient.unit();
    showFog(_settings.fog.color.unit());
    const Rgb top = _settings.fogTop.color;
    FogOverlay::instance()->setColor(top.r, top.g, top.b, _settings.fogTop.alpha);
}

void LevelAtmosphere::setFogColor(Rgb color) {
    // The ambient light is 1.4 times the fog colour, so a channel of 0.5 gives 0.7. `_settings`
    // stays untouched, which lets `reset` undo the flood.
    Globals::scene3D()->ambientColor = 1.4 * color.unit();
    showFog(color.unit());
}

void LevelAtmosphere::dispose() {
    if (_spots) _spots->dispose();
    if (_bats) _bats->dispose();
    if (_light) _light->detach();
    tintPillars(_formerTint, _formerBlend);
    FogOverlay::instance()->removeAllLights();
    Globals::scene3D()->fog.reset();
    Globals::scene3D()->clearColor = Vec3{0};
}

void LevelAtmosphere::addSpots(const LevelProxy& levelProxy) {
    scene::MeshBatch& batch = *MeshBatchManager::instance()->getBatch(BatchID::SPOTS);
    batch.setPosition(_min.x + levelProxy.width() / 2.0, 0, _min.y + levelProxy.height() / 2.0);
    _spots = make<Spots>(batch, Globals::features().hasSpotsRotation);
    _spots->init(_settings.spots, levelProxy.minX(), levelProxy.maxX(), levelProxy.minY(),
                 levelProxy.maxY());
}

void LevelAtmosphere::addBats() {
    const Rgb top = _settings.fogTop.color;
    _bats =
        make<BatsManager>(packColor(toInt(top.r * 0.4), toInt(top.g * 0.4), toInt(top.b * 0.4)));
    _level->addChild(_bats);
    // Each axis shrinks towards the origin by its own factor: a corner at (-10, -10) lands between
    // -5 and -2 on both axes.
    const auto inwards = [](Point corner) {
        return corner * Point{Rnd::real(0.2, 0.5), Rnd::real(0.2, 0.5)};
    };
    // With `maxBats` at 50 this draws from 4 to 10; small presets still get 2.
    const int count = toInt(std::max(Globals::features().maxBats * Rnd::real(0.08, 0.2), 2.0));
    for (int i = 0; i < count; ++i) {
        const Point from = inwards(_min);
        const Point to = inwards(_max);
        _bats->addBat(from.x, from.y, to.x, to.y);
    }
}

void LevelAtmosphere::showFog(Vec3 color) {
    scene::Scene& scene = *Globals::scene3D();
    scene.clearColor = color;
    if (Globals::features().hasGroundFog) {
        scene.fog = scene::Fog{_settings.fog.near, _settings.fog.far, color};
    } else {
        _fakeFog->tint = color;
    }
}

void LevelAtmosphere::tintPillars(Vec3 tint, FilterBlend blend) {
    _fakeFog->tint = tint;
    _fakeFog->blend = blend;
    // The blend may have changed here, so the material is built again; `showFog` writes the tint
    // alone and does not build.
    stone().build();
}

}  // namespace game
