// Handing out what AssetsProxyLoading.cpp has loaded.
#include "game/model/AssetsProxy.h"

#include "framework/loader/Assets3DLoader.h"
#include "game/Globals.h"
#include "game/model/CollisionCells.h"
#include "platform/base/Numbers.h"
#include "platform/runtime/MissingContent.h"
#include "platform/runtime/PerRun.h"
#include "platform/scene/Particles.h"
#include "platform/scene/Scene.h"

namespace game {
namespace {

using display::BitmapData;
using ostrel::AssetsLoader;

constexpr int MAIL_JPEG_QUALITY = 90;
constexpr double PARKED_SCALE = 0.01;
constexpr double PARKED_HEIGHT = 1000;

// Weak, so that this pointer does not keep the proxy alive.
runtime::PerRun<Weak<AssetsProxy>> current;

// Looks at direct children only; particles nested deeper keep their state.
void setParticlesRunning(const scene::Node& model, bool running) {
    for (scene::Node* child : model.children()) {
        if (!dynamic_cast<scene::Particles*>(child)) continue;
        if (running) {
            child->play();
        } else {
            child->stop();
        }
    }
}

}  // namespace

// This first size, for the curtain's atlas, ignores the GPU profile. loadMainAssets chooses again
// with the profile in mind, so the two atlases can differ in size.
AssetsProxy::AssetsProxy()
    : StartupProxy(NAME),
      _loader(make<framework::Assets3DLoader>()),
      _assetSizeType(getUIAtlasType()) {
    *current = this;
    core()->registerProxy(this);
    loadPreloader();
}

AssetsProxy* AssetsProxy::instance() {
    return *current;
}

scene::Node* AssetsProxy::shared(std::string_view name) const {
    const auto model = _models.find(name);
    return model == _models.end() ? nullptr : model->second.get();
}

// Null both for an unknown name and for a node that is not a mesh.
scene::Mesh* AssetsProxy::mesh(std::string_view name) const {
    return dynamic_cast<scene::Mesh*>(shared(name));
}

// The temporary copy lives until the returned reference has taken hold of it, so the bare pointer
// from the cast stays valid.
Ref<scene::Light> AssetsProxy::getPointLight() const {
    return dynamic_cast<scene::Light*>(copyOf("pointlight").get());
}

scene::Mesh* AssetsProxy::getElement(std::string_view id) const {
    return dynamic_cast<scene::Mesh*>(_elements->getChildByName(id));
}

scene::Material* AssetsProxy::getStaticMaterial() const {
    return _elements->getMaterialByName("mat");
}

// "npc1" gives the model "npc1_map" and "npc3" gives "eva_map". The prefix test keeps other keys
// out: "eva" itself gives null.
scene::Mesh* AssetsProxy::getMapNPC(std::string_view key) const {
    if (!key.starts_with("npc")) return nullptr;
    return mesh(fmt::format("{}_map", key == "npc3" ? "eva" : key));
}

scene::Mesh* AssetsProxy::getTreasure(std::string_view id) const {
    return id.starts_with("treasure") ? mesh(id) : nullptr;
}

scene::Mesh* AssetsProxy::getWeight(std::string_view id) const {
    if (id == "weight1") return mesh("weight0_1");
    return id == "weight0" ? mesh(id) : nullptr;
}

// The list is empty until the bundle has been read, so until then every number gives null.
BitmapData* AssetsProxy::getCollisionBitmapData(int id) const {
    return id >= 0 && id < std::ssize(_collisionCells) ? _collisionCells[id].get() : nullptr;
}

BitmapData* AssetsProxy::getCollisionBlockerBitmapData() const {
    return getCollisionBitmapData(collision::SOLID_CELL);
}

BitmapData* AssetsProxy::getMapColors() const {
    return AssetsLoader::getAsset<BitmapData>("mapColors");
}

BitmapData* AssetsProxy::getVignetteBitmapData() const {
    return AssetsLoader::getAsset<BitmapData>("vignette");
}

// loadBundle has made sure that this asset is a picture, hence no null test. Each call encodes it
// anew.
Bytes AssetsProxy::getMailJPG() const {
    return AssetsLoader::getAsset<BitmapData>("mailImage")->encodeJpeg(MAIL_JPEG_QUALITY);
}

// An unknown name is also reported to onMissingContent, so ask only for names that should exist.
display::Texture* AssetsProxy::getUITexture(std::string_view name) const {
    const auto texture = _textures.find(name);
    if (texture != _textures.end()) return texture->second;
    runtime::onMissingContent().trigger(name);
    return nullptr;
}

display::Texture* AssetsProxy::getFogLightTexture(int id) const {
    return getUITexture(fmt::format("foglight{}", id));
}

// The pixels are there only while onPreloaderAsset sends its notification. readPreloaderFrames has
// checked that each frame lies inside the picture, so the copy needs no clipping.
Ref<BitmapData> AssetsProxy::getPreloaderTexture(std::string_view name) const {
    const auto frame = _preloaderFrames.find(name);
    if (!_preloaderPixels || frame == _preloaderFrames.end()) return nullptr;
    const Rect& area = frame->second;
    auto picture = make<BitmapData>(toInt(area.width), toInt(area.height));
    picture->copyPixels(*_preloaderPixels, area, {0, 0});
    return picture;
}

Ref<scene::Node> AssetsProxy::cache3DAsset(const std::string& key, Ref<scene::Node> asset,
                                           bool upload) {
    // The model already parked under this key stays; the new one is neither stored nor added to
    // the scene.
    if (_cache.hasKey(key)) return asset;
    _cache.put(key, asset);
    if (upload) asset->upload();
    asset->setScale(PARKED_SCALE);
    Globals::scene3D()->addChild(asset);
    asset->setY(PARKED_HEIGHT);
    // Nobody sees a parked model, so its particles rest until get3DAssetFromCache plays them
    // again.
    setParticlesRunning(*asset, false);
    return asset;
}

// Taking a model out frees its key, so a second call gives null until something is cached there
// again. The node is not detached here: it is still a child of the 3D scene, and the caller has to
// place it.
Ref<scene::Node> AssetsProxy::get3DAssetFromCache(const std::string& key) {
    Ref<scene::Node> asset = _cache.remove(key);
    if (!asset) return nullptr;
    asset->setScale(1);
    setParticlesRunning(*asset, true);
    return asset;
}

}  // namespace game
