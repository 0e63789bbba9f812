#pragma once

#include "platform/base/Ref.h"
#include "platform/runtime/PerRun.h"

namespace game {

/// Gives a style class its `instance`, made on first use.
template <class Style>
class SharedStyle {
public:
    static Style* instance() {
        static runtime::PerRun<Ref<Style>> shared;
        if (!*shared) *shared = make<Style>();
        return *shared;
    }
};

}  // namespace game
