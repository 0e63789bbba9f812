#pragma once

#include "platform/base/Signal.h"

#include <string_view>

namespace runtime {

/// Triggered with the name of a text, picture or sound that was asked for and does not exist.
/// The game carries on without it; a playtest fails.
Signal<std::string_view>& onMissingContent();

}  // namespace runtime
