#include "platform/runtime/CommandLine.h"
#include "playtest/Script.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <iostream>

int main(int argc, char** argv) try {
    runtime::Options options = runtime::Options::forTests();
    options.title = "Tombstep playtest";
    std::filesystem::path script;
    std::uint64_t seed = 1;
    bool draw = false;

    CLI::App app{"Plays the real game from a script; docs/playtest.md lists the commands"};
    app.add_option("script", script, "One command a line")->required()->check(CLI::ExistingFile);
    app.add_option("--seed", seed, "Of the game's random source");
    app.add_option("--language", options.facts->language, "The system's language, such as de");
    app.add_flag("--draw", draw, "Draw every frame in a window, as fast as it goes");
    runtime::addOptions(app, options);
    CLI11_PARSE(app, argc, argv);
    options.seed = seed;
    options.headless = !draw;

    playtest::Game game{options};
    const auto print = [](const playtest::Note& note) {
        std::cout << fmt::format(R"({{"t": {:.2f}, "note": "{}", "body": {}}})", note.time,
                                 note.name, note.body)
                  << '\n';
    };
    std::ranges::for_each(game.notes(), print);
    game.onNote.add(print);
    game.awaitStartScreen();
    playtest::runScriptFile(game, script, std::cout);
    return 0;
} catch (const std::exception& error) {
    std::cout.flush();
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
}
