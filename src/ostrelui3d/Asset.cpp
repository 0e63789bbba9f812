#include "ostrelui3d/Asset.h"

#include "ostrelui3d/Ostrel2DUI.h"
#include "platform/base/Numbers.h"
#include "platform/runtime/PerRun.h"

namespace ostrelui3d {

namespace {

runtime::PerRun<int> nextId;

}  // namespace

Asset::Asset(Ref<display::Texture> texture, std::string group)
    : texture(texture),
      sourceImage(make<display::Image>(texture)),
      width(toInt(texture->width())),
      height(toInt(texture->height())),
      id((*nextId)++),
      _group(std::move(group)) {}

void Asset::dispose(bool disposeTexture) {
    release(disposeTexture, false);
}

void Asset::disposeAndUpdateAtlas(bool disposeTexture) {
    release(disposeTexture, true);
}

void Asset::release(bool disposeTexture, bool updateAtlas) {
    if (!texture) return;
    const Ref<Asset> self = this;
    Ostrel2DUI::removeTexture(texture, updateAtlas);
    if (disposeTexture) texture->dispose();
    texture.reset();
    sourceImage->dispose();
    images.clear();
}

}  // namespace ostrelui3d
