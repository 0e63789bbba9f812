/*
 * Declares the command line options and finds the folder for the user's data. CLI11 calls setSize
 * while it parses, and a bad size throws its ValidationError, so it is reported like other
 * mistakes in the arguments.
 */
#include "platform/runtime/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace runtime {

namespace {

int readSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // The whole text must be a number: "720x2" stops at the x and is refused, as is an empty text.
    // Both limits are allowed.
    if (error != std::errc{} || end != text.end() || side < 200 || side > 8192) {
        throw CLI::ValidationError("--size", "expects WxH, each from 200 to 8192");
    }
    return side;
}

}  // namespace

void addOptions(CLI::App& app, Options& options) {
    const auto setSize = [&options](const std::string& size) {
        const std::size_t cross = size.find('x');
        options.width = readSide(size.substr(0, cross));
        // Without an x the height is read from an empty text, so "1280" alone fails too.
        options.height = readSide(cross == std::string::npos ? "" : size.substr(cross + 1));
    };
    app.add_option_function<std::string>("--size", setSize, "Of the window (1280x720)")
        ->type_name("WxH");
    app.add_option("--app-dir", options.appDir, "The application's own files")->type_name("DIR");
    app.add_option("--data-dir", options.dataDir, "Where progress is kept")->type_name("DIR");
    app.failure_message(CLI::FailureMessage::help);
}

std::filesystem::path userDataDir(const std::string& name) {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over in favour of HOME.
    if (data && *data == '/') return std::filesystem::path(data) / name;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share" / name;
}

}  // namespace runtime
