#pragma once

#include "bake/Picture.h"

namespace bake {

/// A PNG file a fraction of the size of `Picture::png`, for large pictures. A colour channel may be
/// off by up to `tolerance`, which lets whole runs of pixels be predicted; alpha and pure black
/// stay exact.
Bytes compactPng(const Picture& picture, int tolerance);

}  // namespace bake
