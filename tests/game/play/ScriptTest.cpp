// Plays every script under tests/play/ against a real server.
#include "playtest/Script.h"

#include "support/OnlineGame.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path SCRIPTS = TOMBSTEP_SOURCE_DIR "/tests/play";

std::vector<std::string> scriptNames() {
    std::vector<std::string> names;
    for (const auto& file : fs::recursive_directory_iterator(SCRIPTS)) {
        // Directories and other files are skipped, as their extension differs.
        if (file.path().extension() != ".play") continue;
        // The name keeps its folder but loses the extension, so a/b.play becomes a/b.
        names.push_back(file.path().lexically_relative(SCRIPTS).replace_extension());
    }
    // Directory iteration has no fixed order; sorting keeps the test order the same between runs.
    std::ranges::sort(names);
    return names;
}

class Playtest : public testing::TestWithParam<std::string> {};

TEST_P(Playtest, Passes) {
    support::OnlineGame game;
    game.awaitStartScreen();
    playtest::runScriptFile(game, SCRIPTS / (GetParam() + ".play"), std::cout);
}

INSTANTIATE_TEST_SUITE_P(Scripts, Playtest, testing::ValuesIn(scriptNames()), [](const auto& info) {
    std::string name = info.param;
    // GoogleTest accepts only letters, digits and underscores in these names, so a/b turns into
    // a_b. Names must stay unique after that.
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
    return name;
});

TEST(Script, FailsAtTheLineThatCannotBeCarriedOut) {
    playtest::Game game;
    game.awaitStartScreen();
    // Unknown commands, wrong arguments and an expectation that does not hold are all to fail in
    // the same way.
    for (const std::string line : {"dance", "wait soon", "wait 1 2", "until exitOpened 1",
                                   "walk 1 1", "expect gold < 0", "level 999", "see lifes 1"}) {
        std::ostringstream out;
        EXPECT_THAT(
            [&] { playtest::runScript(game, "state # fine\n" + line, "a.play", out); },
            testing::ThrowsMessage<playtest::Failure>(testing::HasSubstr("a.play:2: " + line)));
        EXPECT_THAT(out.str(), testing::StartsWith(R"({"state": {"module":"MenuMediator")"));
    }
}

}  // namespace
