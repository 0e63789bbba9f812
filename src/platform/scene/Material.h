#pragma once

#include "platform/gpu/Profile.h"
#include "platform/scene/Filter.h"

#include <string>
#include <vector>

namespace scene {

class FilterStack;

/// A stack of filters, compiled into a shader. Materials with the same stack share one.
class Material final : public virtual Object {
public:
    explicit Material(std::string name = {}, std::vector<Ref<Filter>> filters = {},
                      bool lights = true);

    /// A copy with its own copies of the filters.
    Ref<Material> clone() const;
    /// Call after changing `filters`, or a filter's `enabled` or `blend`. All else takes effect at
    /// once.
    void build();
    /// The filters as they were last built.
    FilterStack& stack() const { return *_stack; }
    /// False when it could not change a pixel.
    bool shows() const;

    /// The filter in a slot that the content must provide. Throws a FormatError otherwise.
    template <class T>
    T& filter(std::size_t slot) const {
        T* found = slot < filters.size() ? dynamic_cast<T*>(filters[slot].get()) : nullptr;
        if (!found) throwMissing(slot);
        return *found;
    }

    std::string name;
    std::vector<Ref<Filter>> filters;
    bool lights = true;
    bool fog = true;
    gpu::Blend blend = gpu::Blend::Opaque;
    gpu::DepthTest depthTest = gpu::DepthTest::LessEqual;
    bool depthWrite = true;
    bool twoSided = false;

private:
    [[noreturn]] void throwMissing(std::size_t slot) const;

    Ref<FilterStack> _stack;
};

}  // namespace scene
