/*
 * Draws bats as children of one batch with a shared, unlit material tinted in a single colour, and
 * gives each new bat its flight before adding it.
 */
#include "game/view/canvas/component/BatsManager.h"

#include "game/model/AssetsProxy.h"
#include "game/view/canvas/component/Bat.h"

namespace game {

BatsManager::BatsManager(std::uint32_t color)
    : MeshBatch(*AssetsProxy::instance()->getBat(), true) {
    setLayer(48);  // just below the vignette
    scene::Material& skin = *surfaces().front().material;
    skin.filters.emplace_back(make<scene::ColorFilter>(color));
    skin.lights = false;
    skin.build();
}

void BatsManager::addBat(double x, double z, double ex, double ez) {
    const auto bat = make<Bat>();
    bat->init(x, z, ex, ez);
    addChild(bat);
}

void BatsManager::dispose() {
    // Taken from the back until none is left, which relies on a disposed bat leaving the list of
    // children.
    while (!children().empty())
        children().back()->dispose();
    MeshBatch::dispose();
}

}  // namespace game
