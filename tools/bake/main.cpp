/*
 * Sets default paths from the program's own location, lets the command line override them, and
 * runs the bake. Exceptions, even from finding the program, end in one message and exit code 1.
 */
#include "bake/Bake.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) try {
    const auto program = std::filesystem::canonical("/proc/self/exe");
    const auto buildTree = program.parent_path();
    // A program at /p/build/debug/bake reads /p, writes /p/build/debug/app and caches in
    // /p/build/bake-cache, whatever the working directory.
    bake::Options options{.source = buildTree / "../..",
                          .out = buildTree / "app",
                          .cache = buildTree / "../bake-cache",
                          .builtAt = std::filesystem::last_write_time(program)};

    CLI::App app{"Bakes content/ into the files that the game reads"};
    app.add_option("--source", options.source, "The root of the project");
    app.add_option("--out", options.out, "The application's folder; nothing else may live there");
    app.add_option("--cache", options.cache, "Where results are kept between bakes")
        ->envname("TOMBSTEP_BAKE_CACHE");
    app.add_option("--only", options.only, "Bake only the steps whose names begin with this");
    app.add_option("--sheets", options.sheets, "Write contact sheets into this folder");
    app.add_flag("--verbose", options.verbose, "Print how long each step takes");
    // On a bad option or a request for help this returns from main, so nothing is baked.
    CLI11_PARSE(app, argc, argv);

    bake::run(bake::recipes(), options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return 1;
}
