#include "platform/runtime/PerRun.h"

#include <utility>
#include <vector>

namespace runtime {

namespace {

using Slots = std::vector<std::pair<void (*)(void*), void*>>;

Slots& slots() {
    static Slots all;
    return all;
}

}  // namespace

void detail::atEndOfRun(void (*forget)(void*), void* slot) {
    slots().emplace_back(forget, slot);
}

void endRun() {
    // A destructor may touch a PerRun that is already gone, which then comes round again.
    while (!slots().empty()) {
        const auto [forget, slot] = slots().back();
        slots().pop_back();
        forget(slot);
    }
}

}  // namespace runtime
