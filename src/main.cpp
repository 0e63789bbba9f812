/*
 * Starts the game: command line first, then the runtime, then the main object on the stage, then
 * the loop whose result is the exit code. An exception on the way ends in a message and
 * EXIT_FAILURE.
 */
#include "game/Main.h"
#include "platform/base/Complain.h"
#include "platform/display/Stage.h"
#include "platform/runtime/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) try {
    runtime::Options options{.title = "Tombstep",
                             .icon = "pictures/window_icon.png",
                             .stageShapes = game::Main::STAGE_SHAPES,
                             .dataDir = runtime::userDataDir("tombstep")};
    CLI::App app{"Tombstep, a puzzle and maze game in Egyptian tombs"};
    runtime::addOptions(app, options);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    // On --help or a bad argument this macro returns from main, before a runtime exists.
    CLI11_PARSE(app, argc, argv);

    runtime::Runtime runtime{options};
    display::classicStage().addChild(make<game::Main>());
    return runtime.run();
} catch (const std::exception& error) {
    complain("tombstep: {}\n", error.what());
    return EXIT_FAILURE;
}
