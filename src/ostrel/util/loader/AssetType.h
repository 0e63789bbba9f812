#pragma once

namespace ostrel {

/// How the bytes of an asset become its content.
enum class AssetType {
    /// A picture, which becomes a `display::BitmapData`, or a zip of sounds, which becomes an
    /// `audio::SoundLibrary`.
    DISPLAY_OBJECT,
    TEXT,
    BINARY,
    /// An object that the program puts in. It cannot be downloaded.
    CUSTOM,
    /// Fetched, and then dropped.
    SOUND,
};

}  // namespace ostrel
