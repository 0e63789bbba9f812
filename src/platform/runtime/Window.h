#pragma once

#include "platform/runtime/Runtime.h"

struct SDL_Window;
union SDL_Event;

namespace runtime {

/// The window, its GL context and its events.
class Window {
public:
    /// Does not throw: `failure` says when there is no GL to draw with.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& failure() const { return _failure; }
    /// In true pixels, which on a high-density screen are more than were asked for.
    glm::ivec2 size() const;

    /// Hands the waiting events to the runtime.
    void pump(Runtime& runtime);
    /// True when an event came before the time was up.
    static bool waitForEvent(int milliseconds);
    /// Asked once a frame. In the background the game stands all but still, so the window keeps
    /// its picture for some frames, unless an event has come.
    bool wantsPicture();
    void present();

    void setTextEntry(bool on);
    void showError(const std::string& title, const std::string& message);

    static DeviceFacts readFacts();

private:
    void open(const Options& options);
    void setIcon(const std::filesystem::path& picture);
    void deliver(const SDL_Event& event, Runtime& runtime);
    /// From fractions of the window.
    Point toStage(Point fraction) const;
    Point mouseToStage(int x, int y) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _hasDisplay = false;
    int _idleFrames = 0;
    glm::ivec2 _wanted;
    std::string _failure;
};

}  // namespace runtime
