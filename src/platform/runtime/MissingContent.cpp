/*
 * The signal and its listeners last for one run.
 */
#include "platform/runtime/MissingContent.h"

#include "platform/runtime/PerRun.h"

namespace runtime {

Signal<std::string_view>& onMissingContent() {
    static PerRun<Signal<std::string_view>> signal;
    return *signal;
}

}  // namespace runtime
