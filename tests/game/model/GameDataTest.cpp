/*
 * Feeds tuning, level and save documents to the readers and checks what comes out, from odd but
 * usable values to documents damaged at random. Tests hand JSON to support::makeGameData and query
 * the proxy it returns; levels go on through LevelProxy, where parseLevel comes before
 * requirePlayable. The fixture holds a Runtime set to German, which decides the texts that
 * Localize picks. Unusable input has to end in a FormatError or a neutral value such as 0 or an
 * empty string.
 */
#include "game/model/LevelProxy.h"
#include "game/model/vo/AppSettings.h"
#include "game/model/vo/PlayerProgressionVO.h"
#include "platform/runtime/Runtime.h"
#include "support/Tuning.h"

#include <gmock/gmock.h>

#include <random>

namespace game {
namespace {

using nlohmann::json;
using testing::ElementsAre;

class GameDataTest : public testing::Test {
protected:
    static runtime::Options inGerman() {
        auto options = runtime::Options::forTests();
        options.facts->language = "de";
        return options;
    }

    runtime::Runtime run{inGerman()};
};

TEST_F(GameDataTest, ReadsTheTuning) {
    const auto data = support::makeGameData(json::parse(R"({
        "maps": [{"name": "b", "orderId": 2, "levels": ["x"]}, {"orderId": 10, "levels": ["y"]}],
        "levels": {"y": "text"},
        "gamedata": {
            "tiles": {"tile12": {"id": "tile12", "type": 0}, "odd": {"id": "tile99", "type": 7}},
            "globals": {
                "game": {"player": {"refillLifeTime": 20, "gold": 2.5, "maxLifes": "5"},
                         "slots": {"initialValue": 5.9}, "initialGold": 3000000000},
                "scores": {"bonusTime": {"count": 2, "1": 0.5, "2": 700},
                           "items": {"treasure0": {"valueMin": 100, "valueMax": 150}}}}}})"));
    // Index 0 is level y, whose map comes second and has the higher orderId, so neither listing
    // order nor ascending number decides. Index 1 is level x, which a map lists but "levels"
    // lacks: that yields an empty string, not an exception.
    EXPECT_EQ(data->getLevelDataByIndex(0), "text");
    EXPECT_EQ(data->getLevelDataByIndex(1), "");
    EXPECT_THAT(data->getLevelIDsByName("b"), ElementsAre("x"));
    // One more than the 12 in tile12, so a size for indexing by tile number rather than a count of
    // entries. The tile99 entry has type 7 and does not raise it.
    EXPECT_EQ(data->numActionTiles(), 13);
    EXPECT_EQ(data->playerRefillLifeTime(), 1200);
    EXPECT_EQ(data->initialSlots(), 5);
    // The string "5" is not converted to 5, and 3000000000, too big for a 32-bit int, does not
    // wrap to some other number.
    EXPECT_EQ(data->getLifeGoldPrice() + data->playerMaxLifes() + data->initialGold(), 0);
    // The entry 0.5 is cut to 0, and a time beyond "count" uses the last entry: 99 reads "2",
    // which is 700.
    EXPECT_THAT((std::array{data->getTimeBonusPoints(0), data->getTimeBonusPoints(1),
                            data->getTimeBonusPoints(99)}),
                ElementsAre(0, 0, 700));

    // A score is drawn at random in steps of 10, with valueMax itself left out. With five equally
    // likely values, the chance that 200 draws miss one is about 2 in 10^19, so the test does not
    // flicker.
    std::set<int> scores;
    for (int i = 0; i < 200; ++i)
        scores.insert(data->getItemScore("treasure0"));
    EXPECT_THAT(scores, ElementsAre(100, 110, 120, 130, 140));
    EXPECT_EQ(data->getItemScore("sand"), 0);
}

TEST_F(GameDataTest, TheBakedDocumentHoldsTogether) {
    const auto data = support::makeGameData(support::bakedGameData());
    EXPECT_EQ(data->getTimeBonusPoints(37), 37 * data->bonusPointsPerSecond());
    EXPECT_TRUE(data->globals().sounds.contains("activator"));
    const TuningTree::Item& activator = data->globals().scores.items.at("activator");
    EXPECT_EQ(activator.valueMin, activator.valueMax) << "or stored and shown stars would differ";

    // ASSERT rather than EXPECT: the loop uses the indexes of one listing to fetch level objects
    // with 1 as second argument, which makes sense only if both listings are equally long.
    ASSERT_EQ(data->getLevelIDs(0).size(), data->getLevelIDs(1).size());
    for (int i = 0; i < std::ssize(data->getLevelIDs()); ++i) {
        const auto level = make<LevelProxy>("", data->getLevelDataByIndex(i), false);
        level->parseLevel();
        level->requirePlayable();
        EXPECT_FALSE(data->getLevelObjectByIndex(i, 1).tiles.empty());
    }
}

TEST_F(GameDataTest, LocalizesOrMarksTheGap) {
    // Each entry covers one step of the lookup: German present, German missing, German blank, and
    // neither German nor English.
    Localize::init({{"close", {{"de", "Tür\r\nschließen"}, {"en", "Close"}}},
                    {"english", {{"en", "Only"}}},
                    {"blank", {{"de", ""}, {"en", "Unused"}}},
                    {"french", {{"fr", "Seul"}}}});
    EXPECT_EQ(Localize::apply("Close"), "Tür\nschließen");
    // Upper-casing works on Unicode text, so ß grows into SS and the result can be longer than its
    // source.
    EXPECT_EQ(Localize::apply("close", true), "TÜR\nSCHLIESSEN");
    EXPECT_EQ(Localize::apply("english"), "Only");
    // A blank German text counts as a gap and does not fall back to English. One @ marks a blank
    // or unknown key, two mark a key that exists without a usable language; the marked key stays
    // in lower case even when capitals are asked for.
    EXPECT_EQ(Localize::apply("blank"), "@blank");
    EXPECT_EQ(Localize::apply("french", true), "@@french");
    EXPECT_EQ(Localize::apply("Absent", true), "@absent");
}

TEST(AppSettings, PaymentsGoByHttpsOrStayOnThisMachine) {
    for (const char* host : {"https://pay.example", "http://127.0.0.1:80", "http://localhost/x"}) {
        EXPECT_TRUE(AppSettings{.paymentHost = host}.isPaymentHostSafe()) << host;
    }
    for (const char* host : {"", "http://pay.example", "http://127.0.0.1.pay.example",
                             "http://localhost:1@pay.example", "media"}) {
        EXPECT_FALSE(AppSettings{.paymentHost = host}.isPaymentHostSafe()) << host;
    }
}

/// Replaces a few values, at any depth, with awkward ones.
json mutated(json document, std::mt19937& random) {
    static const json awkward = json::parse(
        R"([null, true, -1, 0, 0.5, 1e300, -2147483648, 2147483647, "", "tile3", ":", [], {}, [[]]])");
    for (int change = 0; change < 3; ++change) {
        json* value = &document;
        // Walks down from the root and stops at each level with a chance of 1 in 12, or at a
        // scalar or empty container. The root itself can therefore be replaced, and a later change
        // can land inside an earlier one.
        while (value->is_structured() && !value->empty() && random() % 12 != 0) {
            value = &*std::next(value->begin(), static_cast<int>(random() % value->size()));
        }
        *value = awkward[random() % awkward.size()];
    }
    return document;
}

TEST_F(GameDataTest, DamagedDocumentsAreReadOrRefusedButNeverCrash) {
    const json boot = support::gameDataDocument();
    const json level = json::parse(R"({"id": "a", "settings": {"time": "1:00",
        "powerups": {"torch": 1}, "spots": {"amount": 3, "color": {"r": 1}}}, "tiles": [
        {"id": "tile31", "type": 0, "x": 0, "y": 0, "links": [{"x": 1, "y": 0}]},
        {"id": "tile32", "x": 1, "y": 0, "links": [], "properties": {"dir": 1, "id": "tip"}},
        {"id": "tile1", "x": 2, "y": 0, "links": [], "extra": "npc0",
         "extraProperties": {"up": {"tiles": 1}}}]})");
    const json save = PlayerProgressionVO{.levelInfo = {{}}, .purchases = {{}}}.exportData();
    // A fixed seed, used without a distribution, gives the same damage on every platform, so a
    // failing round can be repeated.
    std::mt19937 random{1};
    int played = 0;
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        // Outside the try block on purpose: a damaged save must be read without any exception,
        // even a FormatError.
        PlayerProgressionVO::fromStored(mutated(save, random)).trimToFit(0);
        try {
            // Two rounds in three keep the tuning intact, so that damage to the level is reached
            // instead of being hidden by an earlier refusal.
            const auto data = support::makeGameData(round % 3 == 0 ? mutated(boot, random) : boot);
            const auto proxy =
                make<LevelProxy>(LevelDocument::parse(mutated(level, random).dump()), false);
            proxy->getNumberOfStars(data->getTimeBonusPoints(round));
            proxy->parseLevel();
            ++played;
        } catch (const FormatError&) {
            ++refused;
        }
    }
    // Both bounds keep the loop meaningful: if nearly all rounds were refused, or nearly none, it
    // would prove little. Exceptions other than FormatError are not caught and fail the test.
    EXPECT_GT(played, 10);
    EXPECT_GT(refused, 10);
    // The brackets balance, so this is well-formed JSON; nesting 99999 deep must end in a
    // FormatError too, not in an exhausted stack.
    EXPECT_THROW(LevelDocument::parse(std::string(99999, '[') + std::string(99999, ']')),
                 FormatError);
}

}  // namespace
}  // namespace game
