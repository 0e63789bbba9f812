#pragma once

#include "platform/display/BitmapData.h"

#include <cairo.h>

#include <functional>

namespace display {

/// No shape or text is rasterised larger than this on either side.
int largestPictureSide();

/// The transparent picture of an area of whole pixels, after Cairo has drawn on it. The callback
/// works in the area's own coordinates, whatever the resolution.
Ref<BitmapData> drawWithCairo(const Rect& area, double resolution,
                              const std::function<void(cairo_t*)>& draw);

void setSourceColor(cairo_t* cairo, std::uint32_t color, double alpha = 1);

/// Larger by a margin on every side.
Rect grown(const Rect& rect, double margin);
/// The smallest rectangle of whole pixels around another.
Rect wholePixelsAround(const Rect& rect);

}  // namespace display
