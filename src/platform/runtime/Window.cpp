/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into calls on the
 * Runtime. In a frame with a window, pump() empties the event queue first, wantsPicture() then
 * says whether to draw for the screen, and present() shows the result. Without a context the
 * object still stands: size() gives the wanted size, and pumping and presenting do nothing.
 */
#include "platform/runtime/Window.h"

#include "platform/base/Decode.h"
#include "platform/base/Numbers.h"
#include "platform/gpu/Context.h"
#include "platform/runtime/Files.h"

#include <SDL.h>

#include <csignal>

namespace runtime {

namespace {

using Phase = PointerEvent::Phase;

constexpr int LARGEST_ICON = 1024;
constexpr int IDLE_FRAMES_A_PICTURE = 5;

constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_TAB, Key::Tab},           {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_ESCAPE, Key::Escape},     {SDLK_SPACE, Key::Space},
    {SDLK_PAGEUP, Key::PageUp},       {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_END, Key::End},
    {SDLK_HOME, Key::Home},           {SDLK_LEFT, Key::Left},         {SDLK_UP, Key::Up},
    {SDLK_RIGHT, Key::Right},         {SDLK_DOWN, Key::Down},         {SDLK_DELETE, Key::Delete},
};

Key toKey(SDL_Keycode code) {
    for (const auto& [from, to] : KEYS) {
        if (from == code) return to;
    }
    // SDL gives letters in lower case, so 97 for "a" becomes 65. Keys without a character have
    // codes far above 128, which isalnum must not be given.
    return code < 128 && std::isalnum(code) ? static_cast<Key>(std::toupper(code)) : Key::Unknown;
}

/// The size, reduced in proportion where it would not fit on the screen.
glm::ivec2 fitToScreen(glm::ivec2 size) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
    // A 1280x720 window with 1024x768 of room is scaled by 0.8 to 1024x576. The 1.0 keeps small
    // windows from growing.
    const double scale = std::min({1.0, 1.0 * room.w / size.x, 1.0 * room.h / size.y});
    return {toInt(size.x * scale), toInt(size.y * scale)};
}

}  // namespace

Window::Window(const Options& options) : _wanted(options.width, options.height) {
    if (options.headless) {
        // The override priority beats the environment's choice of driver. Hints for drivers count
        // only if set before SDL starts them.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    // SDL's own handlers turn SIGINT and SIGTERM into SDL_QUIT, which ends the run by exit(). A
    // headless run leaves the signals alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.headless ? "1" : "0");
    // Otherwise a finger would arrive twice, once as itself and once as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, options.fullscreen ? "1" : "0");
    open(options);
}

void Window::open(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        _failure = std::string("no display: ") + SDL_GetError();
        return;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    _hasDisplay = driver != "offscreen" && driver != "dummy";
    // A driver without a display is accepted only when asked for, by the constructor's hint or by
    // the environment, which SDL_GetHint reads as well.
    if (!_hasDisplay && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        _failure = "no display to open a window on";
        return;
    }

    // SDL applies these to windows and contexts created afterwards, so they come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    glm::ivec2 size = _hasDisplay ? fitToScreen(_wanted) : _wanted;
    if (SDL_Rect screen; options.fullscreen && SDL_GetDisplayBounds(0, &screen) == 0) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        size = {screen.w, screen.h};
    }
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        _failure = std::string("no OpenGL ES 3.0: ") + SDL_GetError();
        return;
    }
    // On the virtual clock, a swap must not hold the frame back until the screen's next refresh.
    SDL_GL_SetSwapInterval(options.virtualClock ? 0 : 1);
    // SDL may begin with text input on; here it stays off until setTextEntry() asks for it.
    SDL_StopTextInput();
    if (_hasDisplay && !options.icon.empty()) setIcon(options.appDir / options.icon);
}

Window::~Window() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The sound may still be using SDL, so the rest is shut down only when no subsystem is left.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

void Window::setIcon(const std::filesystem::path& picture) {
    auto pixels = decodePicture(readFile(picture).value_or(Bytes{}), LARGEST_ICON);
    if (!pixels) return;
    // The surface borrows the decoded pixels, which must outlive it. SDL keeps its own copy of the
    // icon, so the surface can go at once.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels->rgba.data(), pixels->width, pixels->height, 32,
                                           pixels->width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
}

glm::ivec2 Window::size() const {
    glm::ivec2 size = _wanted;
    // This is in pixels, which on a dense display are more than the points SDL_GetWindowSize
    // gives.
    if (_context) SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

Point Window::toStage(Point fraction) const {
    const Rect area = gpu::Context::fit(size());
    // If a 1280-wide stage fills an area 1280 wide at x = 160 of a 1600-pixel window, the fraction
    // 0.5 gives 800 - 160 = 640. Positions in the bars fall outside the stage, some below zero.
    return (fraction * Point{size()} - Point{area.x, area.y}) * (stage().width() / area.width);
}

Point Window::mouseToStage(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    // Mouse positions come in window points. Dividing by the window's size in points gives a
    // fraction, so the display's density drops out.
    const Point pixel = toStage(Point{x, y} / Point{points});
    return {roundHalfUp(pixel.x), roundHalfUp(pixel.y)};
}

void Window::pump(Runtime& runtime) {
    SDL_Event event;
    while (_context && SDL_PollEvent(&event)) {
        // Makes the next wantsPicture() say yes even while the stage is inactive.
        _idleFrames = 0;
        deliver(event, runtime);
    }
}

void Window::deliver(const SDL_Event& event, Runtime& runtime) {
    const auto finger = [&](Phase phase) {
        // Adding 1 keeps a finger from getting the id 0, which is the mouse's; the mask keeps the
        // sum within an int.
        const int id = static_cast<int>(event.tfinger.fingerId & 0xFFFFFF) + 1;
        runtime.pointer(phase, toStage({event.tfinger.x, event.tfinger.y}), id);
    };
    const auto button = [&](Phase phase) {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        runtime.pointer(phase, mouseToStage(event.button.x, event.button.y));
    };

    switch (event.type) {
    // This is the namespace's own exit(), not the C library's: it marks the run as ended, and the
    // current frame still finishes.
    case SDL_QUIT: return exit();
    case SDL_FINGERDOWN: return finger(Phase::Began);
    case SDL_FINGERMOTION: return finger(Phase::Moved);
    case SDL_FINGERUP: return finger(Phase::Ended);
    case SDL_MOUSEBUTTONDOWN: return button(Phase::Began);
    case SDL_MOUSEBUTTONUP: return button(Phase::Ended);
    case SDL_MOUSEMOTION:
        // Sent as a move whether or not the button is down; Runtime::pointer() makes it a hover
        // when it is not.
        return runtime.pointer(Phase::Moved, mouseToStage(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return runtime.wheel(event.wheel.y * 3);
    case SDL_TEXTINPUT: return runtime.type(event.text.text);
    case SDL_KEYDOWN:
        return runtime.key({toKey(event.key.keysym.sym), (event.key.keysym.mod & KMOD_SHIFT) != 0,
                            (event.key.keysym.mod & KMOD_CTRL) != 0});
    case SDL_RENDER_DEVICE_RESET: return guarded({&gpu::context(), &gpu::Context::reportLost});
    case SDL_WINDOWEVENT:
        // Focus counts only on a real display, so a run without one is not paused by it.
        if (!_hasDisplay) return;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) runtime.setActive(false);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) runtime.setActive(true);
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            guarded([] { stage().onResize.trigger(); });
        }
        return;
    default: return;
    }
}

bool Window::waitForEvent(int milliseconds) {
    // Given no event to fill, SDL leaves the one it found in the queue, where the next pump()
    // picks it up.
    return SDL_WaitEventTimeout(nullptr, milliseconds) != 0;
}

bool Window::wantsPicture() {
    // Counts 0 and 5 are shown and 1 to 4 skipped, so an inactive stage is drawn on one frame in
    // five.
    if (!stage().isActive()) return _idleFrames++ % IDLE_FRAMES_A_PICTURE == 0;
    _idleFrames = 0;
    return true;
}

void Window::present() {
    if (_context) SDL_GL_SwapWindow(_window);
}

void Window::setTextEntry(bool on) {
    if (_context) on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::showError(const std::string& title, const std::string& message) {
    if (!_hasDisplay) return;
    if (_window) SDL_HideWindow(_window);
    // SDL turns these into events, which nobody reads any more while the box waits for its click.
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, SIG_DFL);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

DeviceFacts Window::readFacts() {
    DeviceFacts facts{.os = SDL_GetPlatform()};
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The first entry is the most preferred. A code of another length, such as a three-letter
        // one, leaves the default language in place.
        if (locales->language && std::strlen(locales->language) == 2) {
            facts.language = locales->language;
        }
        SDL_free(locales);
    }
#if defined(__arm__) || defined(__aarch64__)
    facts.isArm = true;
#endif
    return facts;
}

}  // namespace runtime
