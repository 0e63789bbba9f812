#pragma once

#include "bake/Picture.h"

namespace bake {

/// A smaller PNG file than `Picture::png` gives, for large pictures. A colour channel may be
/// off by up to `tolerance`, which lets whole runs of pixels be predicted; alpha and pure black
/// stay exact.
Bytes compactPng(const Picture& picture, int tolerance);

}  // namespace bake
