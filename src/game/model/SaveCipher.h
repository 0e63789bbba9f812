#pragma once

#include "platform/base/Bytes.h"

namespace game {

/// Turns a text into the bytes of a save file and back (docs/file-formats.md). It ties a save to
/// its device and discourages editing; it keeps nothing secret from the device's owner.
class SaveCipher {
public:
    static constexpr std::size_t LONGEST_TEXT = 65535;  ///< bytes

    explicit SaveCipher(std::string_view deviceId);

    /// Throws std::length_error for a text that is too long.
    Bytes seal(std::string_view text) const;
    /// The most bytes that `seal` makes of a text of that many bytes.
    static std::size_t longestSeal(std::size_t textLength);
    /// Throws for bytes that are damaged or were sealed on another device.
    std::string open(Bytes file) const;

private:
    Bytes _key;
};

}  // namespace game
