#pragma once

#include "platform/base/Delegate.h"

#include <cstdint>
#include <filesystem>
#include <string>

/// What any code may ask of the running Runtime. The clock, the random source and the facts also
/// work without one: time stands still and the seed is fixed.
namespace runtime {

/// Milliseconds since the start, as of this frame. It runs on while the game is paused.
int now();
/// The same with its fraction. Frames that are on time lie exactly one frame time apart.
double preciseNow();
/// Milliseconds since 1970, by the device's calendar.
std::int64_t calendarTime();
/// Uniform in [0, 1).
double random();

struct DeviceFacts {
    std::string os = "Linux";
    std::string language = "en";  ///< two letters
    double dpi = 72;
    bool isArm = false;
    bool isDesktopPlayer = true;
};
const DeviceFacts& facts();

/// The application's own files.
const std::filesystem::path& appDir();
/// The only place that the game writes to. It exists.
const std::filesystem::path& dataDir();

/// Hands an http, https or mailto link, or a page inside the application's files, to the desktop.
/// Anything else is refused with false. Whenever the link does not open (refused, no opener to be
/// started, or an opener that gives up, which it may say some seconds later) `failed` comes on a
/// later frame.
bool openLink(const std::string& url, const Callback& failed = {});

/// Sends "deactivate" and ends the run after this frame.
void exit(int code = 0);
/// Tells the player why the game cannot go on (on stderr, and in a message box when there is a
/// display) and ends the run after this frame with a non-zero code. It returns to its caller.
void fatal(const std::string& message);

/// Runs a callback. An exception that leaves it is written to stderr and sent as the stage's
/// uncaught-error event, and the game goes on.
void guarded(const Callback& callback);

}  // namespace runtime
