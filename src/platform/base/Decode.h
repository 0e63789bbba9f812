#pragma once

#include "platform/base/Bytes.h"

#include <optional>

inline namespace base {

struct DecodedPicture {
    int width = 0;
    int height = 0;
    Bytes rgba;  ///< straight alpha, top row first
};

/// The size of a PNG or JPEG, from its header alone, and no pixels. Nothing for any other file.
std::optional<DecodedPicture> measurePicture(ByteView file);
/// Nothing for a file that is damaged, cut off or longer on a side than `longestSide`.
std::optional<DecodedPicture> decodePicture(ByteView file, int longestSide);

}  // namespace base
