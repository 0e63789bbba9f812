#pragma once

#include "platform/display/TextFormat.h"

#include <string_view>

namespace display {

/// Reads the markup that a TextField understands. It never fails: a tag that it does not know is
/// dropped, and what only looks like the start of one is text. Line breaks in the source count.
std::vector<TextRun> parseHtml(std::string_view html, const TextFormat& format);

}  // namespace display
