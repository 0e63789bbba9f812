#pragma once

#include "platform/gpu/Profile.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/System.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace runtime {

class Window;

/// The shapes of stage that an application lays out for. The stage takes the window's size within
/// them; a window beyond them shows the stage scaled, with bars, as a resized window does.
struct StageShapes {
    glm::ivec2 least{1, 1};
    glm::ivec2 tallest{1, 1000};  ///< width to height
};

struct Options {
    std::string title = "Game";
    std::string icon;  ///< a picture among the application's files
    int width = 1280;
    int height = 720;
    StageShapes stageShapes;
    bool fullscreen = false;
    std::filesystem::path appDir;   ///< when empty, app/ beside the program
    std::filesystem::path dataDir;  ///< when empty, a temporary folder that ends with the run

    /// No window, no sound and no links; pixels are filled only for `capture`.
    bool headless = false;
    /// The program, looked for on the PATH, that opens links even in a headless run. By default
    /// xdg-open, and none at all when headless or on the virtual clock.
    std::string linkOpener;
    /// Each frame takes exactly one frame's time, and none passes while a request is in flight.
    bool virtualClock = false;
    /// Where the virtual clock's calendar starts, in milliseconds since 1970; by default, now.
    std::optional<std::int64_t> calendarStart;
    std::optional<std::uint64_t> seed;
    std::optional<DeviceFacts> facts;
    std::vector<gpu::Profile> refusedProfiles;

    /// Repeatable, and as fast as the processor allows.
    static Options forTests();
};

/// Owns the window, the clock and the frame loop. There is one at a time; when it ends, so does
/// every PerRun.
class Runtime {
public:
    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* current();
    const Options& options() const { return _options; }

    /// Runs frames at the stage's rate until `exit` or `fatal`, and returns the exit code.
    int run();
    /// One frame. On the virtual clock it lasts `milliseconds`, by default the stage's frame time.
    void step(std::optional<double> milliseconds = {});
    /// Frames, until this much game time has passed or the run has ended.
    void advance(double seconds);
    /// One frame with its pixels filled, as opaque RGBA with the top row first.
    std::vector<std::uint8_t> capture();

    /// Set once the run has ended.
    std::optional<int> exitCode() const { return _exitCode; }
    const std::string& fatalMessage() const { return _fatalMessage; }
    const std::vector<std::string>& uncaughtErrors() const { return _uncaughtErrors; }
    /// The links that a headless run would have opened.
    const std::vector<std::string>& openedLinks() const { return _openedLinks; }

    // Input, as the window gives it. Tests and playtests call these between frames.
    void pointer(PointerEvent::Phase phase, Point position, int id = PointerEvent::MOUSE);
    void wheel(int lines);
    void key(const KeyEvent& event);
    void type(const std::string& text);
    void setActive(bool active);

private:
    friend class Stage;
    friend void exit(int);
    friend bool openLink(const std::string&, const Callback&);
    friend void fatal(const std::string&);
    friend void guarded(const Callback&);

    void frame(double time, std::vector<std::uint8_t>* pixels);
    double nextTime(std::optional<double> milliseconds) const;
    void waitForFrame();

    Options _options;
    bool _ownsDataDir = false;
    std::unique_ptr<Window> _window;
    std::map<int, Point> _touches;
    std::optional<int> _primaryTouch;
    double _frameDue = 0;
    bool _closing = false;
    std::optional<int> _exitCode;
    std::string _fatalMessage;
    std::vector<std::string> _uncaughtErrors;
    std::vector<std::string> _openedLinks;
};

}  // namespace runtime
