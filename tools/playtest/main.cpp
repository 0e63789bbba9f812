/*
 * Reads the options, starts the game, prints its notes as lines of JSON and runs the script once
 * the start screen is there. Standard output carries the JSON and standard error the failure
 * message. An exception anywhere in main ends in EXIT_FAILURE.
 */
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/System.h"
#include "playtest/Script.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cerrno>
#include <iostream>
#include <map>

namespace {

/// Refuses the writes into the data folder numbered `from` to `from + count - 1`, counted from 1
/// once the game has started, as a full disk would, and prints each write as a line of JSON.
runtime::DiskRefusal fullDisk(int from, int count) {
    return [from, count, seen = 0](const std::filesystem::path& file, std::size_t) mutable {
        // Only files directly in the data folder count; writes elsewhere, subfolders included, are
        // neither numbered nor printed.
        if (file.parent_path() != runtime::dataDir()) return false;
        ++seen;
        // With from 3 and count 2, writes 3 and 4 are refused and write 5 goes through again.
        const bool refused = seen >= from && seen < from + count;
        std::cout << fmt::format(R"({{"write": {}, "file": "{}", "refused": {}}})", seen,
                                 file.filename().string(), refused)
                  << '\n';
        return refused;
    };
}

}  // namespace

int main(int argc, char** argv) try {
    runtime::Options options = runtime::Options::forTests();
    options.title = "Tombstep playtest";
    std::filesystem::path script;
    std::uint64_t seed = 1;
    bool draw = false;
    // A count of 0 leaves the refusal uninstalled, so no writes are printed either.
    std::pair<int, int> refused{0, 0};
    int diskError = ENOSPC;

    CLI::App app{"Plays the real game from a script; docs/playtest.md lists the commands"};
    app.add_option("script", script, "One command a line")->required()->check(CLI::ExistingFile);
    app.add_option("--seed", seed, "Of the game's random source");
    app.add_option("--language", options.facts->language, "The system's language, such as de");
    app.add_flag("--draw", draw, "Draw every frame in a window, as fast as it goes");
    app.add_option("--full-disk", refused,
                   "FROM COUNT: the writes into the data folder numbered FROM on, COUNT of them, "
                   "fail as on a full disk");
    // The transformer turns a name, in upper or lower case, into the platform's errno value.
    const std::map<std::string, int> diskErrors{{"ENOSPC", ENOSPC}, {"EROFS", EROFS}, {"EIO", EIO}};
    app.add_option("--disk-error", diskError,
                   "What those writes fail with: ENOSPC (a full disk, the default), EROFS (a disk "
                   "that turned read-only) or EIO (one that broke)")
        ->transform(CLI::CheckedTransformer(diskErrors, CLI::ignore_case));
    runtime::addOptions(app, options);
    // Returns from main on a bad option or --help, before any game is started.
    CLI11_PARSE(app, argc, argv);
    options.seed = seed;
    options.headless = !draw;

    playtest::Game game{options};
    // Installed after the game is constructed, so writes made during construction are not
    // numbered.
    if (refused.second > 0)
        runtime::refuseWrites(fullDisk(refused.first, refused.second), diskError);
    const auto print = [](const playtest::Note& note) {
        std::cout << fmt::format(R"({{"t": {:.2f}, "note": "{}", "body": {}}})", note.time,
                                 note.name, note.body)
                  << '\n';
    };
    // Notes from the constructor came before there was a listener, so print those first and then
    // subscribe to later ones.
    std::ranges::for_each(game.notes(), print);
    game.onNote.add(print);
    game.awaitStartScreen();
    playtest::runScriptFile(game, script, std::cout);
    return 0;
} catch (const std::exception& error) {
    // Pushes out the buffered JSON before the error message. The game is already destroyed here,
    // as a function's try block ends the locals' lives before its handler runs.
    std::cout.flush();
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
}
