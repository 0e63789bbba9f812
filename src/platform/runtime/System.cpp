#include "platform/runtime/System.h"

#include "platform/base/Numbers.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Window.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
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

bool launch(std::string target) {
    std::string opener = "xdg-open";
    const std::array<char*, 3> arguments{opener.data(), target.data(), nullptr};
    pid_t child = 0;
    if (const int error =
            posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
        fmt::print(stderr, "Cannot open the link with {}: {}\n", opener, std::strerror(error));
        return false;
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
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

bool openLink(const std::string& url) {
    Runtime* runtime = Runtime::current();
    const auto target = runtime ? linkTarget(url) : std::nullopt;
    if (!target) return false;
    if (!options().headless && !options().virtualClock) return launch(*target);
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
    fmt::print(stderr, "{}\n", message);
    if (!runtime) return;
    runtime->_fatalMessage = message;
    runtime->_exitCode = EXIT_FAILURE;
    runtime->_closing = false;
}

void guarded(const Callback& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        fmt::print(stderr, "Uncaught error: {}\n", error.what());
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
