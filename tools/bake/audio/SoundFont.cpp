/*
 * Renders a tune in ABC notation to stereo sound. The text goes through the external program
 * `abc2midi` in a temporary folder, and FluidSynth then plays the resulting MIDI bytes with a
 * sound font. The sound is rendered in two stretches, because its full length can be worked out
 * only after playback has begun. Creating synthesisers is serialised across threads, but the
 * rendering is not.
 */
#include "bake/audio/SoundFont.h"

#include <fcntl.h>
#include <fluidsynth.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake::audio {
namespace {

// Seconds rendered beyond the last bar, so that final notes and reverb can die away.
constexpr double RING_OUT = 3;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// A folder that lasts as long as the object. `mkdtemp` replaces the X's inside `path` itself, so
// the member holds the real name afterwards. Copying is barred because the copy's destructor would
// delete the same folder.
struct ScratchFolder {
    ScratchFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        // The overload with an error code does not throw for a failed removal, which in a
        // destructor would end the program.
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "tombstep-tune-XXXXXX";
};

// Waits for the program and returns true only if it exited normally with code 0. A program that
// cannot be started throws instead. `arguments` points into `words`, which must therefore stay
// untouched until the spawn.
bool runProgram(std::vector<std::string> words, const std::string& log) {
    std::vector<char*> arguments;
    for (auto& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT,
                                     0600);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw std::runtime_error("cannot run " + words[0]);
    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
}

Bytes toMidi(const std::string& name, const std::string& abc) {
    const ScratchFolder folder;
    const auto tune = folder.path + "/tune.abc";
    const auto midi = folder.path + "/tune.mid";
    const auto log = folder.path + "/log";
    writeFile(tune, toBytes(abc));
    const bool ran = runProgram({"abc2midi", tune, "-o", midi}, log);
    // It reports success whatever it finds, so its remarks are the only sign of a broken tune.
    const auto remarks = toText(readFile(log));
    // Even a warning rejects the tune, and the remarks become the message, so the reader sees what
    // `abc2midi` disliked. All of this is read before `folder` is destroyed.
    if (!ran || remarks.find("Error") != std::string::npos ||
        remarks.find("Warning") != std::string::npos || !std::filesystem::exists(midi))
        throw std::runtime_error(name + ": " + remarks);
    return readFile(midi);
}

Owned<fluid_settings_t> settingsFor(int rate) {
    Owned<fluid_settings_t> settings{new_fluid_settings(), delete_fluid_settings};
    fluid_settings_setnum(settings.get(), "synth.sample-rate", rate);
    // Unpacking the whole font, or just the piano that a reset selects, takes many seconds.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "player.reset-synth", 0);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.75);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.9);
    return settings;
}

// Extends both channels to `size` samples in total, not by `size`. The synthesiser carries on from
// where it stopped, so successive calls join without a seam. `size` must exceed the present
// length.
void renderOn(fluid_synth_t* synth, Stereo& sound, std::size_t size) {
    const std::size_t done = sound.left.size();
    sound.left.samples.resize(size);
    sound.right.samples.resize(size);
    fluid_synth_write_float(synth, static_cast<int>(size - done), &sound.left.samples[done], 0, 1,
                            &sound.right.samples[done], 0, 1);
}

}  // namespace

Performance perform(const std::string& name, const std::string& abc, int rate) {
    const Bytes midi = toMidi(name, abc);

    // The first synthesiser fills tables that all of them share, without a lock of its own.
    static std::mutex creation;
    std::unique_lock lock(creation);
    // Settings, synthesiser and player are declared in this order because each uses the one
    // before, and destruction runs in reverse.
    const auto settings = settingsFor(rate);
    const Owned<fluid_synth_t> synth{new_fluid_synth(settings.get()), delete_fluid_synth};
    if (fluid_synth_sfload(synth.get(), SOUND_FONT, 0) == FLUID_FAILED)
        throw std::runtime_error(std::string("cannot load ") + SOUND_FONT);
    // Released before rendering, so that several tunes can be rendered at once.
    lock.unlock();

    const Owned<fluid_player_t> player{new_fluid_player(synth.get()), delete_fluid_player};
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());

    // The player reads the file, and with it the tempo, only once it has begun to play.
    Stereo sound{Wave(0, rate), Wave(0, rate)};
    renderOn(synth.get(), sound, sound.left.count(0.1));
    // Bytes 12 and 13 of a MIDI header hold the ticks per beat, high byte first: 1 and 224 make
    // 480.
    const double ticksPerBeat = midi.at(12) * 256 + midi.at(13);
    const double beats = fluid_player_get_total_ticks(player.get()) / ticksPerBeat;
    // Rounds up to whole bars of four beats, forgiving up to half a beat of overrun: 16.3 beats
    // give 4 bars, 17 give 5. Even an empty tune counts as one bar.
    const double bars = std::max(1.0, std::ceil((beats - 0.5) / 4));
    // The tempo is in microseconds per beat, so 4 bars at 500000 last 8 seconds. This relies on a
    // single tempo throughout.
    const double seconds = bars * 4 * fluid_player_get_midi_tempo(player.get()) / 1e6;
    renderOn(synth.get(), sound, sound.left.count(seconds + RING_OUT));
    // `seconds` is the musical length without the ring-out, so the samples run longer: 11 seconds
    // of sound for 8 of music.
    return {{sound.left.fade(0, 0.5), sound.right.fade(0, 0.5)}, seconds};
}

}  // namespace bake::audio
