/*
 * Checks three picture tools on small pictures made in the tests: drawing SVG text to pixels,
 * packing pictures into an atlas, and writing PNGs that may alter colours within a tolerance.
 * Expected pixels follow from the sizes and colours of the input, so no reference images are
 * needed. Failures are checked as exceptions, for the SVG renderer with the file name and the
 * reason in the message.
 */
#include "bake/picture/Atlas.h"
#include "bake/picture/CompactPng.h"
#include "bake/picture/Svg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Pixel = Picture::Pixel;

std::string drawing(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)" + body + "</svg>";
}

TEST(SvgRenderer, DrawsSharedDefinitionsOnlyWhereUsedAndWithStraightAlpha) {
    SvgRenderer renderer{{}};
    renderer.share("look.svg",
                   drawing(R"(<rect id="half" width="20" height="20" fill="red" opacity=".2"/>)"));
    const Picture picture = renderer.render("a.svg", drawing(R"(<use href="#half" x="20"/>)"));
    ASSERT_EQ(picture.width, 40);
    ASSERT_EQ(picture.height, 20);
    EXPECT_EQ(picture.at(10, 10).a, 0);
    // The shared rectangle is 20 wide and moved by 20, so it covers only the right half. Opacity
    // 0.2 gives alpha 0.2 * 255 = 51, while red stays at 255 because the colour is not multiplied
    // by alpha.
    EXPECT_EQ(picture.at(30, 10), Pixel(255, 0, 0, 51));
}

TEST(SvgRenderer, LettersInItsOwnFontWhateverTheDrawingAsksFor) {
    const SvgRenderer renderer{readFile("/usr/share/fonts/opentype/cabin/Cabin-Bold.otf")};
    const auto letter = [&](const std::string& family) {
        return renderer.render("a.svg", drawing(R"(<text x="20" y="20" font-size="30" )"
                                                R"(text-anchor="middle" font-family=")" +
                                                family + R"(">I</text>)"));
    };
    EXPECT_EQ(letter("serif").at(20, 10).a, 255);
    EXPECT_EQ(letter("serif").pixels, letter("monospace").pixels);
}

TEST(SvgRenderer, NamesTheFileAndTheFault) {
    // The fourth drawing needs a raw string with its own delimiter, because the text itself
    // contains a bracket followed by a quote, which would end a plain one.
    const std::pair<std::string, const char*> cases[] = {
        {drawing("<g>"), "mismatch"},
        {"<svg/>", "width"},
        {drawing(R"(<use href="#scarb"/>)"), "#scarb is not defined"},
        {drawing(R"svg(<rect fill="url(#glod)"/>)svg"), "#glod is not defined"},
        {drawing(R"(<g id="a"/><g id="a"/>)"), "#a is defined twice"},
    };
    for (const auto& [svg, reason] : cases) {
        EXPECT_THAT(
            [&] { SvgRenderer{{}}.render("broken.svg", svg); },
            ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("broken.svg"), HasSubstr(reason))));
    }
}

TEST(Atlas, KeepsEachScaledPictureAndARimAroundItApartFromTheOthers) {
    std::map<std::string, Picture> pictures;
    for (int i = 1; i <= 12; ++i) {
        // Both sides are even for every i, so halving is exact: the first picture goes from 8 x
        // 104 to 4 x 52, the last from 96 x 38 to 48 x 19.
        pictures[std::to_string(i)] = Picture{8 * i, 110 - 6 * i, Pixel(20 * i, 0, 0, 255)};
    }
    const Atlas atlas{pictures, 0.5, 256};
    for (const auto& [name, source] : pictures) {
        const Atlas::Region& region = atlas.regions().at(name);
        EXPECT_EQ(region.width, source.width / 2);
        EXPECT_EQ(region.height, source.height / 2);
        // Runs from -1 up to and including the size, so it also covers a rim one pixel wide, which
        // must repeat the picture's colour.
        for (int y = -1; y <= region.height; ++y) {
            for (int x = -1; x <= region.width; ++x) {
                ASSERT_EQ(atlas.picture().at(region.x + x, region.y + y), source.at(0, 0)) << name;
            }
        }
    }
    // At full scale the pictures have 37440 pixels together, more than the 128 * 128 = 16384 on
    // offer.
    EXPECT_THROW(Atlas(pictures, 1, 128), std::runtime_error);
}

TEST(Atlas, BleedsColourIntoTransparentNeighboursAndDescribesItsRegions) {
    Picture dot{5, 3};
    dot.at(1, 1) = {0, 200, 0, 255};
    const Atlas atlas{{{"dot", dot}}, 1, 64};
    // The picture starts at (2, 2), so its dot lands on (3, 3). The pixel to the right takes over
    // the green but keeps alpha 0.
    EXPECT_EQ(atlas.picture().at(4, 3), Pixel(0, 200, 0, 0));
    EXPECT_THAT(atlas.xml("a.png"),
                HasSubstr(R"(<SubTexture name="dot" x="2" y="2" width="5" height="3"/>)"));
    EXPECT_THAT(atlas.json(), HasSubstr(R"("dot": {"frame": {"x": 2, "y": 2, "w": 5, "h": 3}})"));
}

TEST(CompactPng, StaysWithinItsToleranceAndKeepsAlphaAndBlack) {
    Picture picture{37, 23};
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random{1};
    for (Pixel& pixel : picture.pixels)
        pixel = Pixel(random(), random(), random(), random());
    picture.at(9, 9) = {0, 0, 0, 255};

    EXPECT_EQ(Picture::decode(compactPng(picture, 0)).pixels, picture.pixels);
    const Picture close = Picture::decode(compactPng(picture, 2));
    EXPECT_EQ(close.at(9, 9), picture.at(9, 9));
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        // Widened to signed integers first, as a difference of unsigned bytes could not go below
        // zero.
        const auto error = glm::abs(glm::ivec4(close.pixels[i]) - glm::ivec4(picture.pixels[i]));
        ASSERT_LE(std::max({error.r, error.g, error.b}), 2);
        ASSERT_EQ(error.a, 0);
    }
}

}  // namespace
}  // namespace bake
