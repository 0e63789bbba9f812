#pragma once

#include "platform/audio/Channel.h"
#include "platform/base/Bytes.h"

#include <map>

namespace audio {

/// A loop count that never runs out.
inline constexpr int ENDLESS = 2147483647;

/// Something that can be played. With no audio device everything plays, silently.
class Sound : public virtual Object {
public:
    /// `loops` counts whole plays, with 0 the same as 1; `pan` runs from -1 (left) to 1.
    /// Null when every channel is busy.
    virtual Ref<Channel> play(double volume = 1, int loops = 0, double pan = 0) = 0;
    /// In seconds; 0 while that is unknown.
    virtual double length() const = 0;

    /// A short WAV or MP3, decoded whole. Throws a FormatError that names it.
    static Ref<Sound> decode(ByteView bytes, std::string_view name);
    /// An MP3 that is fetched from a location and decoded as it plays. One that cannot be loaded
    /// stays silent. Only one stream sounds at a time: the next ends the channel of the last.
    static Ref<Sound> stream(const std::string& location);
};

/// A zip of sound files, looked up by their names without the extension.
class SoundLibrary final : public virtual Object {
public:
    /// Throws a FormatError that names it.
    SoundLibrary(ByteView zip, std::string name);

    /// Decodes the sound anew. Null for a name that the library lacks.
    Ref<Sound> create(std::string_view sound) const;
    bool has(std::string_view sound) const { return _files.contains(sound); }
    std::vector<std::string> names() const;

private:
    std::string _name;
    std::map<std::string, Bytes, std::less<>> _files;
};

}  // namespace audio
