/*
 * Scatters light spots over the board as children of one mesh batch, all sharing a texture, tint
 * and blend mode. `init` replaces the former spots and, if asked to, puts the object on the run
 * list, where `run` turns the whole batch. Other objects can speed up the turning through
 * modifiers filed under a key of their own.
 */
#include "game/modules/game/component/effect/Spots.h"

#include "framework/utils/PRNG.h"
#include "game/Globals.h"
#include "game/modules/game/component/effect/LightTint.h"
#include "platform/runtime/PerRun.h"
#include "platform/scene/MeshBatch.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// Indexed by the `texture` setting, so 1 gives 1.33. An index outside 0 to 2 throws, since it is
// read with `at`.
constexpr std::array TEXTURE_OFFSETS{1.0, 1.33, 1.66};
constexpr double MAX_EXTRA_ROTATION = 5;

runtime::PerRun<Weak<Spots>> current;

}  // namespace

Spots::Spots(scene::MeshBatch& meshBatch, bool useRotation)
    : _meshBatch(&meshBatch), _useRotation(useRotation) {
    *current = this;
}

Spots* Spots::instance() {
    return *current;
}

void Spots::init(const std::optional<SpotSettings>& settings, int minX, int maxX, int minZ,
                 int maxZ) {
    // The old spots go even when the level has no settings, and then there is no current instance
    // either.
    clear();
    *current = settings ? this : nullptr;
    // With an amount of 0 this object stays the current one, but has no spots and leaves the
    // material alone.
    if (!settings || settings->amount == 0) return;

    // The order of the draws is part of every level's look.
    framework::PRNG layout{settings->seed};
    const int border = settings->border;
    for (int i = 0; i < settings->amount; ++i) {
        const auto spot = make<scene::Node>();
        spot->setX(layout.nextDoubleRange(minX - border, maxX + border));
        spot->setY(layout.nextDoubleRange(settings->minY, settings->maxY));
        spot->setZ(layout.nextDoubleRange(minZ - border, maxZ + border));
        spot->setScaleX(layout.nextDoubleRange(settings->minScale, settings->maxScale));
        spot->setScaleZ(layout.nextDoubleRange(settings->minScale, settings->maxScale));
        // The braces fix the order of these draws from left to right. As plain arguments to
        // `setRotation` they could be drawn in any order, and the layout would depend on the
        // compiler.
        const Vec3 tilt{layout.nextDoubleRange(0, 10), layout.nextDoubleRange(0, 359),
                        layout.nextDoubleRange(0, 10)};
        spot->setRotation(tilt.x, tilt.y, tilt.z);
        _meshBatch->addChild(spot);
    }

    scene::Material& material = *_meshBatch->surfaces().front().material;
    material.filter<scene::TextureFilter>(0).offset.x = TEXTURE_OFFSETS.at(settings->texture);
    tintLight(material, settings->color, settings->alpha, settings->blendMode);

    _rotation = settings->rotation;
    if (_useRotation && _rotation != 0) Globals::thread()->addToRunList(this);
}

void Spots::addRotationMod(const Object* key, double mod) {
    _rotationMods.put(key, mod);
}

void Spots::removeRotationMod(const Object* key) {
    _rotationMods.remove(key);
}

void Spots::run(double) {
    double extra = 0;
    for (const auto& [key, mod] : _rotationMods)
        extra += mod;
    // Modifiers of 3 and 4 add up to 7 and are cut to 5.
    extra = std::min(extra, MAX_EXTRA_ROTATION);
    // The extra goes the way the batch already turns: with 5 extra, 0.5 becomes 5.5 and -0.5
    // becomes -5.5.
    _meshBatch->rotateY(_rotation + (_rotation < 0 ? -extra : extra));
}

void Spots::clear() {
    _meshBatch->removeChildren();
}

void Spots::dispose() {
    clear();
    // A newer instance may have taken over by now, and must remain the current one.
    if (*current == this) current->reset();
    Globals::thread()->removeFromRunList(this);
}

}  // namespace game
