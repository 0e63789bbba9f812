/*
 * Sets up the clock, the window and the stage's size, then turns time into frames. Whether run(),
 * step() or capture() asks for it, a frame goes through frame(), which moves the clock first and
 * then takes input, fires timers, polls requests, updates sound, ticks tweens and draws. The input
 * methods keep the touches that are down in a map, so that listeners get matching begins and ends.
 * exit() and fatal() only leave marks, which are looked at once the frame is over.
 */
#include "platform/runtime/Runtime.h"

#include "platform/audio/Mixer.h"
#include "platform/base/Numbers.h"
#include "platform/gpu/Context.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/Request.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/Window.h"
#include "platform/tween/Tween.h"

#include <malloc.h>

#include <cassert>
#include <thread>

namespace runtime {

namespace fs = std::filesystem;

namespace {

using Phase = PointerEvent::Phase;

Runtime* running = nullptr;

// Below this rate a frame is too far off for input to wait for it.
constexpr double LOW_FRAME_RATE = 20;

fs::path makeTemporaryFolder() {
    // mkdtemp writes the chosen name over the six X's, so it needs a string that it may change.
    std::string path = fs::temp_directory_path() / "run-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
    return path;
}

/// Left to itself, glibc stops giving large blocks back once a few pictures have come and gone.
void returnLargeBlocks() {
#ifdef __GLIBC__
    // Blocks of 512 KiB and more get a mapping of their own, which goes back to the system when
    // freed. Setting a threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

glm::ivec2 stageFor(glm::ivec2 window, const StageShapes& shapes) {
    // With a tallest shape of 3:4 and a least of 800x400, a 600x1000 window gives 600x800, then
    // 800x800: the least size is applied last and wins.
    const int tallest = window.x * shapes.tallest.y / shapes.tallest.x;
    return glm::max(glm::ivec2{window.x, std::min(window.y, tallest)}, shapes.least);
}

double framePeriod() {
    return 1000 / stage().frameRate();
}

}  // namespace

Options Options::forTests() {
    return {.headless = true, .virtualClock = true, .seed = 1, .facts = DeviceFacts{}};
}

Runtime::Runtime(Options options) : _options(std::move(options)) {
    assert(!running && "there is one Runtime at a time");
    returnLargeBlocks();
    if (_options.appDir.empty()) {
        _options.appDir = fs::canonical("/proc/self/exe").parent_path() / "app";
    }
    _options.appDir = fs::absolute(_options.appDir);
    // Noted before the path is filled in, since the destructor may delete only a folder made here.
    _ownsDataDir = _options.dataDir.empty();
    if (_ownsDataDir) _options.dataDir = makeTemporaryFolder();
    fs::create_directories(_options.dataDir);
    if (!_options.facts) _options.facts = Window::readFacts();
    running = this;

    // Comes before the seed and the calendar start, which it would wipe.
    clock() = {};
    clock().chance.seed(_options.seed ? *_options.seed : std::random_device{}());
    if (_options.virtualClock)
        clock().calendarStart = _options.calendarStart.value_or(calendarTime());

    _window = std::make_unique<Window>(_options);
    // A window that could not open still reports the wanted size, so the stage has one too.
    const glm::ivec2 size = stageFor(_window->size(), _options.stageShapes);
    stage()._width = size.x;
    stage()._height = size.y;
    gpu::context().setAvailable(_window->failure());
}

Runtime::~Runtime() {
    // Whatever lives for the run goes while the window and `running` still exist, and the data
    // folder goes after both uses are over.
    endRun();
    _window.reset();
    std::error_code ignored;
    if (_ownsDataDir) fs::remove_all(_options.dataDir, ignored);
    running = nullptr;
}

Runtime* Runtime::current() {
    return running;
}

int Runtime::run() {
    _frameDue = clock().elapsed();
    while (!_exitCode) {
        // A frame is given the time it was due, not the time it began, so frames on time are
        // evenly spaced.
        frame(_options.virtualClock ? nextTime({}) : _frameDue, nullptr);
        if (!_options.virtualClock && !_exitCode) waitForFrame();
    }
    if (!_fatalMessage.empty()) _window->showError(_options.title, _fatalMessage);
    return *_exitCode;
}

// At 60 frames a second, a frame due at 100 ms puts the next at 116.7. At 110 it sleeps 6.7 ms; at
// 125 it goes straight on and keeps the schedule, to catch up; at 140, more than a period late, it
// starts the schedule afresh from 140.
void Runtime::waitForFrame() {
    _frameDue += framePeriod();
    const double left = _frameDue - clock().elapsed();
    if (left < -framePeriod()) {
        _frameDue = clock().elapsed();
    } else if (left > 0 && stage().frameRate() < LOW_FRAME_RATE) {
        // An event makes the frame due at once, though not before the last frame's time, so that
        // time does not run backwards.
        if (Window::waitForEvent(toInt(left)))
            _frameDue = std::max(clock().elapsed(), preciseNow());
    } else if (left > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
    }
}

double Runtime::nextTime(std::optional<double> milliseconds) const {
    if (!_options.virtualClock) return clock().elapsed();
    return preciseNow() + milliseconds.value_or(framePeriod());
}

void Runtime::step(std::optional<double> milliseconds) {
    frame(nextTime(milliseconds), nullptr);
}

void Runtime::advance(double seconds) {
    // Sixty frames of 1/60 s can add up to a hair under a second; without the margin a 61st would
    // run.
    const double end = preciseNow() + seconds * 1000 - 1e-3;
    while (preciseNow() < end && !_exitCode)
        step();
}

std::vector<std::uint8_t> Runtime::capture() {
    std::vector<std::uint8_t> pixels;
    frame(nextTime({}), &pixels);
    return pixels;
}

void Runtime::frame(double time, std::vector<std::uint8_t>* pixels) {
    double milliseconds = time - std::exchange(clock().frameTime, time);
    if (!_options.headless) _window->pump(*this);
    // The wait in the background is not play time for what has only just been resumed.
    if (std::exchange(clock().wasAway, !stage().isActive()) && stage().isActive()) {
        // Only the tweens' step is cut. The clock has already moved the whole way, and timers go
        // by that.
        milliseconds = std::min(milliseconds, framePeriod());
    }

    Timer::fireDue();
    Request::poll(_options.virtualClock);
    audio::Mixer::update();
    tween::tick(milliseconds / 1000);
    guarded(+[] { stage().onEnterFrame.trigger(); });

    const bool shown = !_options.headless && _window->wantsPicture();
    gpu::context().beginFrame(_window->size(), pixels || shown);
    guarded(+[] { stage().onRender.trigger(); });
    guarded(+[] { stage().onRenderOverlay.trigger(); });
    if (pixels) *pixels = gpu::context().readStage();
    gpu::context().endFrame();
    if (shown) _window->present();

    // exit() sets this so that "deactivate" comes after the frame's drawing; fatal() clears it,
    // and no "deactivate" is sent from here.
    if (std::exchange(_closing, false)) setActive(false);
}

void Runtime::pointer(Phase phase, Point position, int id) {
    const bool down = _touches.contains(id);
    // A second begin for a touch that is down first ends the old one where it was last seen.
    if (phase == Phase::Began && down) pointer(Phase::Ended, _touches[id], id);
    if (phase != Phase::Began && !down) {
        if (phase == Phase::Ended || id != PointerEvent::MOUSE) return;
        phase = Phase::Hover;
    }
    // With finger 1 down, then 2, then 1 up, finger 2 does not become primary; nor does a new
    // finger until all are up.
    if (phase == Phase::Began && _touches.empty()) _primaryTouch = id;

    const PointerEvent event{phase, id, position, _primaryTouch == id || _touches.empty()};
    if (event.primary) stage()._pointer = position;
    if (phase == Phase::Began || phase == Phase::Moved) _touches[id] = position;
    // The touch is forgotten before listeners hear of it. setActive() relies on that to empty the
    // map.
    if (phase == Phase::Ended) {
        _touches.erase(id);
        if (_primaryTouch == id) _primaryTouch.reset();
    }
    guarded([&] { stage().onPointer.trigger(event); });
}

void Runtime::wheel(int lines) {
    guarded([&] { stage().onWheel.trigger(lines); });
}

void Runtime::key(const KeyEvent& event) {
    guarded([&] { stage().onKeyDown.trigger(event); });
}

void Runtime::type(const std::string& text) {
    guarded([&] { stage().onText.trigger(text); });
}

void Runtime::setActive(bool active) {
    if (active == stage()._active) return;
    while (!active && !_touches.empty()) {
        const auto [id, position] = *_touches.begin();
        pointer(Phase::Ended, position, id);
    }
    stage()._active = active;
    guarded([&] { (active ? stage().onActivate : stage().onDeactivate).trigger(); });
}

}  // namespace runtime
