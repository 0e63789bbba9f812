/*
 * Strews copies of two dune props over the board and a border around it, drawing every choice from
 * a seeded generator. Adding, removing or reordering a draw would therefore change the layout that
 * a seed gives.
 */
#include "game/modules/game/component/effect/SandEnvironment.h"

#include "framework/utils/PRNG.h"
#include "platform/scene/Material.h"

#include <string>

namespace game {

SandEnvironment::SandEnvironment(scene::Node& meshes)
    : _meshes(&meshes), _material(&meshes.material("mat")) {}

void SandEnvironment::init(const Settings& settings, int minX, int maxX, int minZ, int maxZ) {
    // The node is static only while its dunes stay put, so this is lifted for the rebuilding.
    setStatic(false);
    removeProps();
    framework::PRNG layout{settings.seed};
    // After `dispose` there are no props to copy, and the node stays empty.
    for (int i = 0; _meshes && i < settings.amount; ++i) {
        const auto prop =
            _meshes->child("mesh" + std::to_string(layout.nextIntRange(1, 2))).clone();
        // With a board from 0 to 9 and a border of 4, x falls between -4 and 13.
        prop->setX(layout.nextDoubleRange(minX - settings.borderX, maxX + settings.borderX));
        prop->setY(settings.y);
        prop->setZ(layout.nextDoubleRange(minZ - settings.borderZ, maxZ + settings.borderZ));
        // One width serves x and z, so a dune is not stretched sideways.
        const double width = layout.nextDoubleRange(settings.minScaleXZ, settings.maxScaleXZ);
        const double height = layout.nextDoubleRange(settings.minScaleY, settings.maxScaleY);
        prop->setScale(width, height, width);
        prop->setRotation(0, layout.nextDoubleRange(0, 360), 0);
        addChild(prop);
    }
    setStatic(true);
}

void SandEnvironment::enableLights(bool value) {
    _material->lights = value;
    _material->build();
}

void SandEnvironment::dispose() {
    removeProps();
    _meshes.reset();
}

}  // namespace game
