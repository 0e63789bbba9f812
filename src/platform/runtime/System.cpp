#include "platform/runtime/System.h"

#include "platform/base/Complain.h"
#include "platform/base/Numbers.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/Window.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

namespace runtime {

namespace {

PerRun<Clock> theClock;
PerRun<Stage> theStage;

const Options& options() {
    if (!Runtime::current()) throw std::logic_error("the application's files need a Runtime");
    return Runtime::current()->options();
}

/// What to hand to the desktop for a link, or nothing when it is not one that we open.
std::optional<std::string> linkTarget(const std::string& url) {
    if (isWebLocation(url) || url.starts_with("mailto:")) return url;
    const auto page = appFile(url);
    std::error_code ignored;
    if (page && page->extension() == ".html" && std::filesystem::is_regular_file(*page, ignored)) {
        return page->string();
    }
    return {};
}

/// How long an opener has to say that it failed. Some wait for the browser to close, and what
/// they say then is no news to the player.
constexpr double OPENER_PATIENCE_MS = 30000;
constexpr double OPENER_POLL_MS = 100;

/// Tells `failed` on a later frame, which is where every outcome of a link arrives.
void reportLater(const Callback& failed) {
    if (failed) Timer::after(0, failed);
}

/// The opener runs on, and ends, on a thread of its own; the frame loop asks how it went.
struct OpenerWatch {
    int status = 0;  ///< how it ended, to be read once `ended` is set
    std::atomic<bool> ended = false;
    Timer* timer = nullptr;
};

bool launch(const std::string& opener, std::string target, const Callback& failed) {
    std::string program = opener;
    const std::array<char*, 3> arguments{program.data(), target.data(), nullptr};
    pid_t child = 0;
    if (const int error =
            posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
        complain("Cannot open the link with {}: {}\n", opener, std::strerror(error));
        reportLater(failed);
        return false;
    }
    const auto watch = std::make_shared<OpenerWatch>();
    std::thread([child, watch] {
        // A wait that fails counts as an opener that failed.
        if (waitpid(child, &watch->status, 0) != child) watch->status = -1;
        watch->ended = true;
    }).detach();

    const auto timer = make<Timer>(
        OPENER_POLL_MS,
        [watch, failed, opener] {
            if (!watch->ended) return;
            watch->timer->stop();
            const int status = watch->status;
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
            complain("{} could not open the link ({})\n", opener,
                     WIFEXITED(status) ? fmt::format("exit status {}", WEXITSTATUS(status))
                                       : std::string("it did not end normally"));
            if (failed) failed();
        },
        toInt(OPENER_PATIENCE_MS / OPENER_POLL_MS));
    watch->timer = timer.get();
    timer->start();
    return true;
}

}  // namespace

Clock& clock() {
    return *theClock;
}

Stage& stage() {
    return *theStage;
}

void Stage::setFrameRate(double rate) {
    if (rate > 0) _frameRate = rate;
}

void Stage::setTextEntry(bool on) {
    if (Runtime::current()) Runtime::current()->_window->setTextEntry(on);
}

int now() {
    return toInt(preciseNow());
}

double preciseNow() {
    return clock().frameTime;
}

std::int64_t calendarTime() {
    using namespace std::chrono;
    if (const auto start = clock().calendarStart) return *start + std::llround(preciseNow());
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double random() {
    return std::ldexp(static_cast<double>(clock().chance() >> 11), -53);
}

const DeviceFacts& facts() {
    static const DeviceFacts plain;
    return Runtime::current() && options().facts ? *options().facts : plain;
}

const std::filesystem::path& appDir() {
    return options().appDir;
}

const std::filesystem::path& dataDir() {
    return options().dataDir;
}

bool openLink(const std::string& url, const Callback& failed) {
    Runtime* runtime = Runtime::current();
    const auto target = runtime ? linkTarget(url) : std::nullopt;
    if (!target) {
        if (runtime) reportLater(failed);
        return false;
    }
    const std::string& opener = options().linkOpener;
    if (!opener.empty()) return launch(opener, *target, failed);
    if (!options().headless && !options().virtualClock) return launch("xdg-open", *target, failed);
    runtime->_openedLinks.push_back(*target);
    return true;
}

void exit(int code) {
    Runtime* runtime = Runtime::current();
    if (!runtime || runtime->_exitCode) return;
    runtime->_exitCode = code;
    runtime->_closing = true;
}

void fatal(const std::string& message) {
    Runtime* runtime = Runtime::current();
    // Whatever else fails in the rest of this frame follows from the first cause.
    if (runtime && !runtime->_fatalMessage.empty()) return;
    complain("{}\n", message);
    if (!runtime) return;
    runtime->_fatalMessage = message;
    runtime->_exitCode = EXIT_FAILURE;
    runtime->_closing = false;
}

void guarded(const Callback& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        complain("Uncaught error: {}\n", error.what());
        // One that comes on every frame must not fill the memory.
        constexpr std::size_t mostKept = 100;
        Runtime* runtime = Runtime::current();
        if (runtime && runtime->_uncaughtErrors.size() < mostKept) {
            runtime->_uncaughtErrors.emplace_back(error.what());
        }
        stage().onUncaughtError.trigger(error.what());
    }
}

}  // namespace runtime
