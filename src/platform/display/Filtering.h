#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/TextFormat.h"

namespace display {

/// The whole pixels that something in this area can colour once it is filtered.
Rect reachOf(const Filters& filters, Rect area);

/// Each filter works on the result of the one before it.
void applyFilters(const Filters& filters, BitmapData& picture);

}  // namespace display
