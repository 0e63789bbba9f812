/*
 * Points a runtime at a temporary folder that exists from the constructor's body, which runs after
 * `runtime` is made, until the destructor's, so files can be written only in between.
 */
#pragma once

#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

#include <unistd.h>

/// A runtime whose application files are only those that the test writes.
class ScratchApp {
public:
    ScratchApp() { std::filesystem::create_directories(runtime::appDir()); }
    ~ScratchApp() { std::filesystem::remove_all(runtime::appDir()); }

    static void write(const std::string& name, ByteView bytes) {
        runtime::writeFile(runtime::appDir() / name, bytes);
    }
    static void write(const std::string& name, std::string_view text) {
        write(name, toBytes(text));
    }

    runtime::Runtime runtime{options()};

private:
    static runtime::Options options() {
        auto options = runtime::Options::forTests();
        // The process id separates concurrent test processes; two instances in one process would
        // share this folder.
        options.appDir =
            std::filesystem::temp_directory_path() / ("scratch-app-" + std::to_string(getpid()));
        return options;
    }
};
