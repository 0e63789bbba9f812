/*
 * Checks the small helpers for random numbers, encodings, formats, arrays and tints against fixed
 * results. Most tests call static functions and need no set-up; the tint test alone creates a
 * Runtime. Where a result is random, a test draws often and compares the set of values seen.
 */
#include "framework/utils/ArrayUtilities.h"
#include "framework/utils/Base64.h"
#include "framework/utils/DisplayObjectUtilities.h"
#include "framework/utils/NumberUtilities.h"
#include "framework/utils/PRNG.h"
#include "framework/utils/TextCompress.h"
#include "framework/utils/TimeFormat.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <set>

namespace framework {
namespace {

TEST(PRNG, GivesTheMinimalStandardSequence) {
    PRNG generator;
    EXPECT_EQ(generator.nextInt(), 16807);
    // The loop drops numbers 2 to 9999, so the next one is the 10000th, the usual check value for
    // this generator.
    for (int step = 2; step < 10000; ++step)
        generator.nextInt();
    EXPECT_EQ(generator.nextInt(), 1043618065);

    // Zero would stay zero under multiplication and a negative seed could give negative numbers;
    // both must still yield usable output.
    EXPECT_EQ(PRNG(0).nextDouble(), 1);
    EXPECT_GT(PRNG(INT32_MIN).nextInt(), 0);
}

TEST(Random, OnlyTheSeededGeneratorReachesItsUpperBoundAndTheirChancesAreOpposite) {
    PRNG generator{42};
    std::set<int> seeded;
    std::set<int> unseeded;
    // With 200 draws, a value that can occur is practically certain to turn up, although Rnd has
    // no seed here.
    for (int draw = 0; draw < 200; ++draw) {
        seeded.insert(generator.nextIntRange(1, 3));
        unseeded.insert(Rnd::integer(1, 3));
        // The same argument means opposite things: 1 makes nextChance() fail and boolean()
        // succeed.
        ASSERT_FALSE(generator.nextChance(1));
        ASSERT_TRUE(Rnd::boolean(1));
    }
    EXPECT_EQ(seeded, (std::set{1, 2, 3}));
    EXPECT_EQ(unseeded, (std::set{1, 2}));
}

TEST(Base64, PadsWhatItWritesAndReadsUpToTheFirstStranger) {
    // The last pair reaches both symbols beyond letters and digits: FB FF FE splits into the
    // six-bit values 62, 63, 63, 62, hence +//+.
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [plain, encoded] : pairs) {
        EXPECT_EQ(Base64::encode(toBytes(plain)), encoded);
        EXPECT_EQ(toText(Base64::decode(encoded)), plain);
    }
    // Decoding ends without an error at a line break, at padding or at a byte outside the
    // alphabet. A lone fifth character has just six bits, too few for a byte.
    for (const char* text : {"Zm9v\nYmFy", "Zm9vY", "Zm9v=YmFy", "Zm9v\xC3\xA4"}) {
        EXPECT_EQ(toText(Base64::decode(text)), "foo") << text;
    }
    // Missing padding is accepted: three characters hold 18 bits, enough for two bytes.
    EXPECT_EQ(toText(Base64::decode("Zm8")), "fo");
}

TEST(TextCompress, ReadsZlibAndRefusesAnythingLess) {
    EXPECT_EQ(TextCompress::uncompressFromBase64("eJzLSM3JyQcABiwCFQ=="), "hello");
    const std::string text = "Grüße " + std::string(50000, 'x');
    const std::string packed = TextCompress::compressToBase64(text);
    EXPECT_EQ(TextCompress::uncompressFromBase64(packed), text);

    // The second text is good Base64 but no zlib stream. The third is cut at a multiple of four
    // characters, so its Base64 is whole and the stream inside ends early.
    for (const std::string& bad : {std::string(), std::string("Zm9v"), packed.substr(0, 40)}) {
        EXPECT_THROW(TextCompress::uncompressFromBase64(bad), std::runtime_error);
    }
}

TEST(Formats, GroupThousandsAndShowTimes) {
    // Rounding comes before grouping, so 999.5 gains a separator, and a minus sign does not count
    // as a digit. Times are cut, not rounded, and units above the largest one shown are dropped:
    // 3725 s is 1 h 2 min 5 s, which shows as 2:05 in minutes.
    const std::pair<std::string, std::string> cases[] = {
        {NumberUtilities::format(0), "0"},
        {NumberUtilities::format(999.5), "1.000"},
        {NumberUtilities::format(123456), "123.456"},
        {NumberUtilities::format(5e9, ","), "5,000,000,000"},
        {NumberUtilities::format(-100), "-100"},
        {NumberUtilities::addZero(7), "07"},
        {TimeFormat::formatTime(59.9, TimeFormat::MINUTES), "0:59"},
        {TimeFormat::formatTime(3725, TimeFormat::HOURS), "01:02:05"},
        {TimeFormat::formatTime(3725, TimeFormat::MINUTES), "2:05"},
        {TimeFormat::formatTime(3725, TimeFormat::SECONDS), "5"}};
    for (const auto& [shown, expected] : cases)
        EXPECT_EQ(shown, expected);
}

TEST(NumberUtilities, ReadsColoursAndRoundsToIntervals) {
    EXPECT_EQ(NumberUtilities::hexToNumber("#FF8040"), 0xFF8040);
    EXPECT_EQ(NumberUtilities::ARGBStringToNumber("ff", "01", "a0", "0b"), 0xFF01A00B);
    // The way back does not pad: 01 returns as 1 and 0b as b, so joining these strings does not
    // restore the number.
    EXPECT_EQ(NumberUtilities::ARGBNumberToString(0xFF01A00B),
              (NumberUtilities::ARGB<std::string>{"ff", "1", "a0", "b"}));
    // 12.5 is two and a half intervals of 5, and the tie goes up.
    EXPECT_EQ(NumberUtilities::round(12.5, 5), 15);

    std::set<double> drawn;
    std::set<double> unique;
    for (int draw = 0; draw < 100; ++draw) {
        drawn.insert(NumberUtilities::random(10, 0, 5));
        unique.insert(NumberUtilities::getUnique());
    }
    EXPECT_EQ(drawn, (std::set<double>{0, 5, 10}));
    EXPECT_EQ(unique.size(), 100);
}

TEST(ArrayUtilities, FindsAndRemovesRecordsByTheirProperties) {
    struct Item {
        int id;
        char kind;
        bool operator==(const Item&) const = default;
    };
    using Items = std::vector<Item>;
    Items items{{1, 'a'}, {2, 'b'}, {3, 'a'}};

    // The single search returns the first match, as a pointer into the vector itself, or null.
    EXPECT_EQ(ArrayUtilities::findObjectInArrayByProperty(items, &Item::kind, 'a'), &items[0]);
    EXPECT_EQ(ArrayUtilities::findObjectInArrayByProperty(items, &Item::id, 9), nullptr);
    // The search by several properties lists its matches from the back, and the removal below
    // takes the last match, not the first.
    EXPECT_EQ(ArrayUtilities::findObjectInArrayByProperties(items, std::tuple(&Item::kind),
                                                            std::tuple('a')),
              (Items{{3, 'a'}, {1, 'a'}}));
    EXPECT_EQ(ArrayUtilities::removeObjectInArrayByProperty(items, &Item::kind, 'a'),
              (Item{3, 'a'}));
    ArrayUtilities::removeObjectInArrayByProperties(items, std::tuple(&Item::id, &Item::kind),
                                                    std::tuple(2, 'b'));
    EXPECT_EQ(items, (Items{{1, 'a'}}));
}

TEST(ArrayUtilities, ShufflesMergesAndTurnsGrids) {
    const std::vector sorted{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector numbers = sorted;
    EXPECT_NE(ArrayUtilities::shuffleArray(numbers), sorted);
    EXPECT_TRUE(ArrayUtilities::matchArrays(sorted, numbers));

    numbers = {1, 2, 1};
    // Merging changes the array in place and adds just what is missing; the 1 that was there twice
    // stays twice.
    EXPECT_EQ(ArrayUtilities::mergeUnique(numbers, {2, 3}), (std::vector{1, 2, 1, 3}));
    // Works on the merged 1, 2, 1, 3: one 1 goes for the one listed, and the absent 9 is ignored.
    EXPECT_EQ(ArrayUtilities::removeFrom(numbers, {1, 9}), (std::vector{2, 1, 3}));

    using Grid = ArrayUtilities::Grid<int>;
    const Grid grid{{1, 2, 3}, {4, 5, 6}};
    // Clockwise, the first column read upwards becomes the first row; the other way, the last
    // column read downwards does.
    EXPECT_EQ(ArrayUtilities::rotateRight(grid), (Grid{{4, 1}, {5, 2}, {6, 3}}));
    EXPECT_EQ(ArrayUtilities::rotateLeft(grid), (Grid{{3, 6}, {2, 5}, {1, 4}}));
}

TEST(DisplayObjectUtilities, TintsAndKeepsTheAlpha) {
    const runtime::Runtime runtime{runtime::Options::forTests()};
    const auto sprite = make<display::Sprite>();
    sprite->setAlpha(0.5);
    // A quarter of tint leaves 0.75 of the old colour and adds 0.25 * 255 = 63.75 of red; the
    // sprite's own alpha of 0.5 stays.
    DisplayObjectUtilities::tint(*sprite, 0xFF0000, 0.25);
    EXPECT_EQ(sprite->colorTransform(),
              (display::ColorTransform{{0.75, 0.75, 0.75, 0.5}, {63.75, 0, 0, 0}}));

    const auto pixels = make<display::BitmapData>(1, 1, true, 0xFF102030);
    // -1 means no tint, so the pixel keeps its colour.
    DisplayObjectUtilities::tintBitmapData(*pixels, -1);
    EXPECT_EQ(pixels->getPixel(0, 0), 0x102030);
    DisplayObjectUtilities::tintBitmapData(*pixels, 0xFF8040);
    EXPECT_EQ(pixels->getPixel(0, 0), 0xFF8040);
}

}  // namespace
}  // namespace framework
