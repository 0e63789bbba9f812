/*
 * Builds small levels as JSON and checks what LevelProxy makes of them: goals, stars, board,
 * links, editing, collision cells and error messages. The helpers tile and document supply a
 * minimal valid level that a test then patches. open hands it over in compressed form, which is
 * enough for goals and star scores; parsed also calls parseLevel, which getTile and the board
 * limits need. Tuning comes from the gameData member, set up before each test body, so the
 * expected scores follow from its numbers.
 */
#include "game/model/LevelProxy.h"

#include "framework/utils/TextCompress.h"
#include "platform/runtime/PerRun.h"
#include "support/Tuning.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

json tile(const std::string& id, int x, int y, const char* more = "{}") {
    json entry{{"id", id}, {"x", x}, {"y", y}, {"links", json::array()}};
    entry["type"] = id.starts_with("scenery") ? 1 : 0;
    // merge_patch overwrites or adds keys, and a null in the patch deletes its key. So {"links":
    // null} produces a tile without links, not one whose links are null.
    entry.merge_patch(json::parse(more));
    return entry;
}

json document(const std::vector<json>& tiles, const char* settings = "{}") {
    // The id "crypt" is the level name that the error tests look for in messages.
    json level{{"id", "crypt"}, {"tiles", tiles}, {"settings", {{"powerups", json::object()}}}};
    level["settings"].merge_patch(json::parse(settings));
    return level;
}

class LevelProxyTest : public testing::Test {
protected:
    void TearDown() override { runtime::endRun(); }

    static Ref<LevelProxy> open(const json& level) {
        return make<LevelProxy>("", framework::TextCompress::compressToBase64(level.dump()), false);
    }
    static Ref<LevelProxy> parsed(const json& level) {
        Ref<LevelProxy> proxy = open(level);
        proxy->parseLevel();
        return proxy;
    }

    // Equal valueMin and valueMax take the chance out of the activator score, so that star limits
    // can be compared exactly.
    Ref<GameDataProxy> gameData = support::makeGameData(support::gameDataDocument(json::parse(R"({
        "game": {"gemsGoalFac": 0.5},
        "scores": {"stars": {"factorBaseValue": 0.5, "factor2stars": 1, "factor3stars": 2},
                   "items": {"activator": {"valueMin": 100, "valueMax": 100}}}})")));
};

TEST_F(LevelProxyTest, KnowsItsGoalsBeforeTheBoardIsBuilt) {
    const char* coin = R"({"extra": "treasure1"})";
    // Four tiles carry treasure1 but three count, so what a coin lies on matters. The goal is 3 *
    // 0.5 = 1.5, taken up to 2.
    const auto level =
        open(document({tile("tile1", 0, 0, coin), tile("tile16", 1, 0, coin), tile("tile17", 2, 0),
                       tile("tile0", 3, 0, coin), tile("scenery1", 4, 0, coin)},
                      R"({"time": "2:30", "powerups": {"mummy": 2, "torch": 1.5}})"));
    EXPECT_EQ(level->activators(), 2);
    EXPECT_EQ(level->treasures(), 3);
    EXPECT_EQ(level->treasuresGoal(), 2);
    const LevelVO& vo = *level->currentLevel();
    // "2:30" is 2 * 60 + 30 = 150. The torch amount 1.5 gives 0, not 1: a fractional powerup is
    // dropped, not cut down.
    EXPECT_THAT((std::array{vo.time(), vo.smallMummy, vo.smallMummyDefault, vo.torch}),
                ElementsAre(150, 2, 2, 0));
    // Opening a level without tiles or time works and gives 60 seconds; it is requirePlayable that
    // insists on tiles.
    EXPECT_EQ(open(document({}))->currentLevel()->time(), 60);
}

TEST_F(LevelProxyTest, AwardsStars) {
    const std::vector tiles{tile("tile1", 0, 0), tile("tile2", 1, 0)};
    const auto level = open(document(tiles, R"({"baseScoreMod": {"active": false, "value": 9}})"));
    // Two activators at 100 make 200. The first limit is 200 * (1 + 0.5) = 300, the others 300 *
    // (1 + 1) = 600 and 300 * (1 + 2) = 900. The inactive modifier 9 has no effect.
    EXPECT_THAT(level->getStarScores(), ElementsAre(300, 600, 900));
    // Limits are inclusive: 300 earns the first star and 299 none, while 899 stays at two.
    for (const auto [score, stars] : {std::pair{299, 0}, {300, 1}, {600, 2}, {899, 2}, {900, 3}}) {
        EXPECT_EQ(level->getNumberOfStars(score), stars) << score;
    }
    // Once active, the modifier takes the place of factorBaseValue: 200 * (1 + 9) = 2000.
    const auto steep = open(document(tiles, R"({"baseScoreMod": {"active": true, "value": 9}})"));
    EXPECT_EQ(steep->minScoreToCompleteLevel(), 2000);
}

TEST_F(LevelProxyTest, BuildsTheBoard) {
    // The order of entries matters here. tile36 and tile22 share (1, 0) and the later one wins;
    // tile31 links to that cell before tile22 is listed, so links have to be resolved after all
    // tiles are placed.
    const auto level = parsed(document({
        tile("tile32", 3, 2),
        tile("tile36", 1, 0),
        tile("tile31", -1, 0, R"({"links": [{"x": 1, "y": 0}, {"x": 1, "y": 0}]})"),
        tile("tile22", 1, 0, R"({"properties": {"flipFlop": true, "triggerCount": 2}})"),
        tile("scenery3", 0, -4),
        tile("tile0", 0, 1, R"({"extra": "npc0", "extraProperties": {"left": {"tiles": 3}}})"),
        tile("tile0", 1, 1, R"({"extra": "npc1"})"),
        tile("tile0", 2, 1, R"({"extra": "weight0"})"),
    }));
    level->requirePlayable();
    // Negative coordinates are valid, and both ends count: width 3 - (-1) + 1 = 5, height 2 - (-4)
    // + 1 = 7.
    EXPECT_THAT((std::array{level->minX(), level->maxX(), level->minY(), level->maxY(),
                            level->width(), level->height()}),
                ElementsAre(-1, 3, -4, 2, 5, 7));
    EXPECT_EQ(level->endTile(), level->getTile(3, 2));

    const ElementVO* door = level->getTile(1, 0);
    EXPECT_EQ(door->id, "tile22");
    EXPECT_TRUE(door->hasProperties && door->properties.flipFlop);
    EXPECT_FALSE(level->startTile()->hasProperties);
    // A link listed twice stays twice, in links and likewise in linkedBy, so the two sides match
    // in number.
    EXPECT_THAT(level->startTile()->links, ElementsAre(door, door));
    EXPECT_THAT(door->linkedBy, ElementsAre(level->startTile(), level->startTile()));

    // scenery3 covers two cells, and both return the same element; the third cell is empty.
    EXPECT_EQ(level->getTile(1, -4), level->getTile(0, -4));
    EXPECT_TRUE(level->getTile(1, -4)->blocking);
    EXPECT_EQ(level->getTile(2, -4), nullptr);

    const auto* mummy = level->getTile(0, 1)->extraAs<NPCVO>();
    EXPECT_EQ(mummy->properties.arms[3].tiles, 3);
    // The entry gives no burnTime, so 8 is filled in from elsewhere.
    EXPECT_EQ(mummy->burnTime, 8);
    // An npc1 without extraProperties is left out while its tile stays, whereas weight0 needs
    // none.
    EXPECT_EQ(level->getTile(1, 1)->extra, nullptr);
    EXPECT_NE(level->getTile(2, 1)->extraAs<WeightVO>(), nullptr);
}

TEST_F(LevelProxyTest, CanBeEdited) {
    const auto level = parsed(document(
        {tile("tile0", 0, 0, R"({"links": [{"x": 2, "y": 0}]})"), tile("scenery3", 1, 0)}));
    const auto floor = gameData->getBaseTileVO("tile0");
    const auto wide = gameData->getBaseTileVO("scenery3");
    EXPECT_FALSE(level->canTileBePlaced(0, 0, *floor));
    // Scenery does not keep a floor tile from its cell, but a floor tile blocks others: the wide
    // piece at (-1, 0) would also cover the occupied (0, 0).
    EXPECT_TRUE(level->canTileBePlaced(1, 0, *floor));
    EXPECT_FALSE(level->canTileBePlaced(-1, 0, *wide));

    // Naming the second cell of the wide piece removes it whole, along with the link that pointed
    // to it.
    level->removeTile(2, 0);
    EXPECT_TRUE(level->canTileBePlaced(1, 0, *wide));
    EXPECT_TRUE(level->getTile(0, 0)->links.empty());
    EXPECT_EQ(level->currentLevel()->tiles.size(), 1U);
}

TEST_F(LevelProxyTest, DisposingAnOldLevelLeavesTheNewOne) {
    const auto old = parsed(document({tile("tile0", 0, 0)}));
    // With just a Weak kept here, the level lives on only if something else, such as the instance,
    // owns it; the ASSERT on next checks that.
    const Weak<LevelProxy> next = parsed(document({tile("tile0", 0, 0)}));
    // Disposing twice must do no harm, and neither call may clear the instance, which by now is
    // the newer level.
    old->dispose();
    old->dispose();
    ASSERT_EQ(LevelProxy::instance(), next.get());
    ASSERT_NE(next, nullptr);
    const Weak<ElementVO> floor = next->getTile(0, 0);
    next->dispose();
    EXPECT_EQ(LevelProxy::instance(), nullptr);
    // The elements go with their level; a cycle of owning references would keep this one alive.
    EXPECT_EQ(floor, nullptr);
}

TEST_F(LevelProxyTest, NamesTheLevelAndTheEntryAtFault) {
    const auto refusal = [](const json& level, const std::string& words) {
        // Either parseLevel or requirePlayable may throw. The message must name both the level and
        // the spot, so that a broken entry can be found in a large document.
        EXPECT_THAT([&] { parsed(level)->requirePlayable(); },
                    ThrowsMessage<FormatError>(AllOf(HasSubstr("level crypt"), HasSubstr(words))));
    };
    const json start = tile("tile31", 0, 0);
    const json exit = tile("tile32", 1, 0);
    // Start and exit are valid, so the entry at (2, 7) is the sole cause. One link leads to (9,
    // 9), where nothing stands, and another is a number instead of a position.
    for (const json& entry : {
             tile("tile99", 2, 7),
             tile("tile16", 2, 7),
             tile("tile17", 2, 7),
             tile("tile0", 2, 7, R"({"links": null})"),
             tile("tile0", 2, 7, R"({"links": [{"x": 9, "y": 9}]})"),
             tile("tile0", 2, 7, R"({"links": [3]})"),
             tile("tile0", 2, 7, R"({"extra": "treasure9"})"),
             tile("tile33", 2, 7, R"({"properties": {"startDir": 4}})"),
             tile("tile0", 2, 7, R"({"extra": "npc2", "extraProperties": {"turnDir": 2}})"),
         }) {
        refusal(document({start, entry, exit}), "at (2, 7)");
    }
    // The coordinate fits an int, but the board would be two billion cells wide, so it has to be
    // refused before anything of that size is built.
    refusal(document({start, exit, tile("tile0", 2000000000, 0)}), "at (2000000000, 0)");
    refusal(document({start}), "no exit");
    refusal(document({exit}), "no start");
    refusal(document({}), "no tiles");
    refusal(document({start, exit}, R"({"time": "90"})"), "time");
    refusal(document({start, exit}, R"({"time": "1:x"})"), "time");
    refusal(document({start, exit}, R"({"powerups": null})"), "powerups");

    json boot = support::gameDataDocument();
    boot["levels"]["crypt"] = "bm90IHpsaWI=";
    gameData = support::makeGameData(boot);
    // The constructor itself throws here, without a parseLevel call. The text cannot be read as a
    // level, so its name has to come from somewhere other than the id inside it.
    EXPECT_THAT([&] { make<LevelProxy>("", gameData->getLevelDataString("crypt")); },
                ThrowsMessage<FormatError>(HasSubstr("level crypt")));
}

TEST_F(LevelProxyTest, GivesEachTileItsCollisionCell) {
    std::vector<json> tiles{tile("tile0", 5, 3), tile("tile34", 5, 0), tile("tile0", 0, -1),
                            tile("scenery0", 1, -1), tile("tile0", 3, 3)};
    // Fills the square from (0, 0) to (2, 2), which gives (1, 1) all eight neighbours.
    for (int i = 0; i < 9; ++i)
        tiles.push_back(tile("tile0", i % 3, i / 3));
    const auto level = parsed(document(tiles));
    const auto cells = support::bakedCollisionCells();
    level->buildCollisionMap(cells);

    EXPECT_EQ(level->getTile(1, 1)->collisionMask, cells[0]);
    EXPECT_EQ(level->getTile(0, -1)->collisionMask, cells[15]);
    // The sole neighbour of (3, 3) is (2, 2), across a corner.
    EXPECT_EQ(level->getTile(3, 3)->collisionMask, cells[36]);
    EXPECT_EQ(level->getTile(5, 0)->collisionMask, cells[48]);
    EXPECT_EQ(level->getTile(1, -1)->collisionMask, nullptr);
    // Cells are 30 pixels wide and the vertical axis is flipped: x is 5 * 30 = 150, and the top
    // row, y = 3, starts at pixel 0. The map is 6 * 30 by 5 * 30.
    EXPECT_EQ(level->getTile(5, 3)->collisionMaskPos, glm::ivec2(150, 0));
    EXPECT_EQ(level->collisionMap()->rect(), (Rect{0, 0, 180, 150}));
}

TEST_F(LevelProxyTest, FloorKeepsItsMarginFromEveryDropAndJoinsEveryNeighbour) {
    const auto cells = support::bakedCollisionCells();
    // Runs through every combination of eight neighbours; bit n is set when the neighbour at
    // COLL_DEF[n] is floor.
    for (int floor = 0; floor < 256; ++floor) {
        const display::BitmapData& cell = *cells[collision::cellFor(floor)];
        const bool isolated = (floor & 0b01011010) == 0;
        for (int i = 0; i < 30 * 30; ++i) {
            const Point pixel{i % 30 + 0.5, std::floor(i / 30.0) + 0.5};
            // Larger than any distance within reach of a cell, so a tile surrounded by floor
            // counts as far from every drop.
            double toDrop = 99;
            for (int n = 0; n < 8; ++n) {
                const auto [dx, dy] = LevelProxy::COLL_DEF[n];
                const Point corner{dx * 30, -dy * 30};
                // Clamping the pixel's centre to the neighbour's square gives the nearest point of
                // that square. dy is negated because pixel rows run downwards.
                const double distance =
                    glm::distance(pixel, glm::clamp(pixel, corner, corner + 30.0));
                if ((floor >> n & 1) == 0) toDrop = std::min(toDrop, distance);
            }
            const std::uint32_t color = cell.getPixel(i % 30, i / 30);
            // With the right neighbour missing, a centre at x = 25.5 is 4.5 from the drop and must
            // be 0, while x = 19.5 is 10.5 away and must be white. Distances from 7 to 10 are left
            // unchecked, as room for the drawn edge.
            if (toDrop < 7 || isolated) {
                ASSERT_EQ(color, 0U) << "neighbours " << floor << ", pixel " << i;
            } else if (toDrop > 10) {
                ASSERT_EQ(color, 0xFFFFFFU) << "neighbours " << floor << ", pixel " << i;
            }
        }
    }
}

}  // namespace
}  // namespace game
