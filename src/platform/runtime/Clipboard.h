#pragma once

#include <string>

namespace runtime {

/// Hands text to the desktop's clipboard.
void copyToClipboard(const std::string& text);

}  // namespace runtime
