#pragma once

#include "bake/Bake.h"

namespace bake {

/// The same files always give the same bytes: entries are sorted and carry one fixed date.
Bytes zip(const Files& files, bool compress = true);
Files unzip(const Bytes& archive);

/// A zlib stream.
Bytes deflate(const Bytes& bytes);

}  // namespace bake
