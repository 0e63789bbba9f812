/*
 * Keeps a material's compiled stack beside its public filter list. The stack changes only in
 * build(), which the constructor calls, so a clone gets a stack of its own copied filters.
 */
#include "platform/scene/Material.h"

#include "platform/base/Bytes.h"
#include "platform/scene/FilterStack.h"

#include <fmt/format.h>

namespace scene {

Material::Material(std::string name, std::vector<Ref<Filter>> filters, bool lights)
    : name(std::move(name)), filters(std::move(filters)), lights(lights) {
    // build() reads the member `filters`; the parameter of that name has been moved from.
    build();
}

Ref<Material> Material::clone() const {
    std::vector<Ref<Filter>> copies;
    for (const Ref<Filter>& filter : filters)
        copies.push_back(filter->clone());
    const auto copy = make<Material>(name, std::move(copies), lights);
    copy->fog = fog;
    copy->blend = blend;
    copy->depthTest = depthTest;
    copy->depthWrite = depthWrite;
    copy->twoSided = twoSided;
    return copy;
}

void Material::build() {
    _stack = make<FilterStack>(filters);
}

// Alpha counts only when blending: an opaque material shows even at alpha 0.
bool Material::shows() const {
    return depthTest != gpu::DepthTest::Never &&
           (blend == gpu::Blend::Opaque || _stack->alpha() > 0);
}

void Material::throwMissing(std::size_t slot) const {
    throw FormatError(
        fmt::format("material \"{}\": no filter of the kind needed in slot {}", name, slot));
}

}  // namespace scene
