/*
 * Feeds level texts to the compiler and checks the JSON document it makes, the message it refuses
 * a broken text with, and the miniature cut from a finished document. Texts are compiled under one
 * file name, which gives both the id level07 and the place at the start of an error message.
 */
#include "levels/Compiler.h"

#include <gmock/gmock.h>

namespace levels {
namespace {

using nlohmann::json;

CompiledLevel compile(const std::string& text) {
    return Compiler{TOMBSTEP_SOURCE_DIR "/content"}.compile(text, "07.level");
}

TEST(LevelCompiler, CentresTheBoardAndResolvesItsLegend) {
    const CompiledLevel level = compile(R"(
time: 2:05
powerups: torch=2
board:
  S t E
    b
  Z Z p
legend:
  t  floor + ruby + light color=FF8000 -> b   // a comment
  b  blocker activated triggerCount=2
  p  plate enter=down,left
)");
    EXPECT_EQ(level.document["id"], "level07");
    EXPECT_EQ(level.document["settings"]["time"], "2:05");
    EXPECT_EQ(level.document["settings"]["powerups"]["torch"], 2);

    std::string tiles;
    for (const json& tile : level.document["tiles"]) {
        tiles +=
            tile["id"].get<std::string>() + "@" + tile["x"].dump() + "," + tile["y"].dump() + " ";
    }
    // Three columns and three rows are centred on 0,0 with y pointing up, and blank cells give no
    // tile. The cell t becomes two tiles at 0,1, the second of which, index 2, carries the link to
    // b. The pair Z Z becomes one piece of scenery at its left cell.
    EXPECT_EQ(tiles,
              "tile31@-1,1 tile36@0,1 tile0@0,1 tile32@1,1 tile27@0,0 scenery3@-1,-1 tile8@1,-1 ");
    EXPECT_EQ(level.document["tiles"][2]["links"], R"([{"x": 0, "y": 0}])"_json);
    EXPECT_EQ(level.document["tiles"][4]["properties"]["triggerCount"], 2);
}

TEST(LevelCompiler, RefusesABrokenLevelWithItsPlace) {
    const auto withA = [](const std::string& legend) {
        return "board:\nS a E b\nlegend:\n" + legend;
    };
    const std::pair<std::string, std::string> cases[] = {
        {"board:\nS ? E", "07.level:2: '?' at (0, 0): the legend does not explain it"},
        {"board:\nS .", "exactly one exit"},
        {"board:\n. E", "exactly one start"},
        {"board:\nS. E", "07.level:2: '.' stands between two cells"},
        {"board:\nS E Z", "two cells wide"},
        {"powerups: scarab=3\nboard:\nS E",
         "07.level:1: an allotment of scarab must be from 1 to 2"},
        {"time: soon\nboard:\nS E", "07.level:1: a time reads like"},
        {withA("a lava"), "07.level:4: 'lava' is unknown"},
        {withA("a tile16"), "can never be pressed"},
        {withA("a jumppad turnDir=2"), "'2' is not a whole number from -1 to 1"},
        {withA("a spikes dir=up"), "spikes has no property 'dir'"},
        {withA("a floor -> q\nb floor"), "'a' at (0, 0): it links to no 'q'"},
        {withA("a teleporter -> b\nb teleporter -> a"), "teleporters form a ring"},
        {withA("a floor -> b E\nb floor + eva"), "summons Eva"},
        {withA("a tip id=x\nb floor\ntips:\nx en Hello"), "the tip 'x' has no de text"},
    };
    for (const auto& [text, message] : cases) {
        // Only a part of the message is compared, so a case names the file and line just where the
        // place matters to it.
        EXPECT_THAT([&] { compile(text); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr(message)))
            << text;
    }
}

TEST(LevelCompiler, ShrinksABoardToAMiniatureThatKeepsItsCreature) {
    std::string text = "board:\n";
    // On this board of 15 by 11 the creature v stands at x = -3 and M at x = -1. A cut around the
    // middle, reaching two cells each way, would miss the creature, so the miniature has to shift
    // to keep it.
    for (int row = 0; row < 11; ++row)
        text += row == 5 ? "S . . . v . M . . . . . . . E\n" : ". . . . . . . . . . . . . . .\n";
    const json miniature = miniatureOf(compile(text + "legend:\nM floor + thin").document);

    std::multiset<std::string> ids;
    for (const json& tile : miniature["tiles"]) {
        EXPECT_LE(std::abs(tile["x"].get<int>()), 2);
        EXPECT_LE(std::abs(tile["y"].get<int>()), 2);
        // An extra takes the place of its tile's id, so the creature's cell counts as npc1 and not
        // as the floor beneath it.
        ids.insert(tile.value("extra", tile["id"].get<std::string>()));
    }
    EXPECT_EQ(ids.count("npc1"), 1);
    EXPECT_EQ(ids.count("tile1"), 1);
    EXPECT_EQ(ids.count("tile0"), 18);
}

}  // namespace
}  // namespace levels
