/*
 * Exercises the toolkit's shared services: conversion between units and pixels, the texture atlas
 * with its assets, the rectangle packer, and a buffer of deferred calls. The atlas tests follow a
 * texture from its registration through packing to its removal, and check the result by atlas
 * rectangles and by drawn pixels. The scale, the atlas and its lock are reached through static
 * calls, so each of those tests first creates a screen.
 */
#include "ostrelui3d/util/MethodsBuffer.h"
#include "ostrelui3d/util/packer/RectanglePacker.h"
#include "support/ToolkitScreen.h"

#include <gtest/gtest.h>

using namespace ostrelui3d;

TEST(Ostrel2DUI, ADesktopCountsAsAPhonesDensity) {
    ToolkitScreen screen;
    EXPECT_EQ(Ostrel2DUI::getPixelSizeFromUnits(1), 64);
    // One unit is 64 pixels, and 100 / 64 = 1.56 is rounded to the nearest whole unit.
    EXPECT_EQ(Ostrel2DUI::getUnitsFromPixelSize(100), 2);
    EXPECT_EQ(Ostrel2DUI::getPixelSizeFromPixels(2, 300), 128);
    Ostrel2DUI::setCustomScaleFac(0.5);
    EXPECT_EQ(Ostrel2DUI::getPixelSizeFromUnits(1), 32);
    Ostrel2DUI::init(screen.layer->stage(), *screen.root, 2048, 2048, 1, 163);
    // Half a unit is 16, so a whole one still measures 32 pixels after the new init.
    EXPECT_EQ(Ostrel2DUI::getPixelSizeFromUnits(0.5), 16);
}

TEST(Ostrel2DUI, TheAtlasPacksWhatWaitedWhileItWasLocked) {
    ToolkitScreen screen;
    const auto red = Screen2D::texture(30, 20, 0xFFFF0000);
    const auto image = screen.add<Image>(red);
    Ostrel2DUI::lockAtlas(true);
    image->showTexture(image->init(*red, 2, "panel"));
    // Nothing is packed while the atlas is locked, so the image has only a width of 1 for now.
    EXPECT_EQ(image->width(), 1);
    const auto green = make<display::Quad>(40, 10, 0x00FF00);
    // The position on the stage must not matter to the atlas: the quad is found at its origin
    // below.
    green->setX(500);
    Ostrel2DUI::renderToAtlas(*green);

    Ostrel2DUI::updateAtlas();
    EXPECT_FALSE(Ostrel2DUI::atlasLocked());
    // The widest goes first, so the 40 by 10 quad takes the top and the red texture follows at 10
    // + 1 pixel of padding = 11. The image shows it with 2 pixels cut from each side, hence 26 by
    // 16.
    EXPECT_EQ(image->asset()->atlasRectangle, (Rect{0, 11, 30, 20}));
    EXPECT_EQ(boxOf(*screen.shot(), 0xFF0000), (Rect{0, 0, 26, 16}));

    // Neither call takes the image's asset away: the first is about the atlas, and the second
    // names another group. Only clearAssets with the right name does, and its true also frees the
    // source pixels.
    Ostrel2DUI::clearAtlas("panel");
    Ostrel2DUI::clearAssets("other");
    ASSERT_TRUE(image->asset());
    Ostrel2DUI::clearAssets("panel", true);
    EXPECT_FALSE(red->pixels());
    Ostrel2DUI::updateAtlas();
    // At scale 1 a pixel of the shot is a pixel of the atlas, so the boxes below can be read as
    // atlas places.
    screen.root->addChild(Ostrel2DUI::atlasImage())->setScale(1);
    const auto shot = screen.shot();
    EXPECT_TRUE(boxOf(*shot, 0xFF0000).empty());
    EXPECT_EQ(boxOf(*shot, 0x00FF00), (Rect{0, 0, 40, 10}));
}

TEST(Ostrel2DUI, AnAssetThatLeavesMayHaveTheOthersPackedAgain) {
    ToolkitScreen screen;
    const auto wide = Ostrel2DUI::addTexture(*Screen2D::texture(40, 10, 0xFFFF0000), nullptr);
    const auto narrow = Ostrel2DUI::addTexture(*Screen2D::texture(30, 20, 0xFF00FF00), nullptr);
    EXPECT_EQ(narrow->atlasRectangle.y, 11);
    // The asset object stays the same and its rectangle is updated in place, so holders of narrow
    // see it move from 11 to 0.
    wide->disposeAndUpdateAtlas();
    EXPECT_EQ(narrow->atlasRectangle.y, 0);
}

TEST(Ostrel2DUI, CutsATextureIntoNineOnce) {
    ToolkitScreen screen;
    const auto texture = Screen2D::texture(30, 20);
    // The pieces are numbered row by row, so index 5 is the right end of the middle row: x from 22
    // to 30 and y from 4 to 15.
    EXPECT_EQ(Ostrel2DUI::addScale9Texture(*texture, 5, 4, 22, 15)[5]->region(),
              (Rect{22, 4, 8, 11}));
    // The first cut is kept for the texture. New borders are ignored, so the corner is still 5
    // wide and not 1.
    EXPECT_EQ(Ostrel2DUI::addScale9Texture(*texture, 1, 1, 2, 2)[0]->width(), 5);
}

TEST(RectanglePacker, PlacesTheWidestLeftmostAndDropsWhatDoesNotFit) {
    const struct {
        int padding;
        std::vector<int> sides;
        std::vector<Point> corners;
        Point packed;  // without the padding
    } cases[] = {
        {1, {128, 1}, {{0, 0}}, {128, 128}},
        {0, {64, 64, 64, 64}, {{0, 0}, {0, 64}, {64, 0}, {64, 64}}, {128, 128}},
        {1, {64, 64, 64, 64}, {{0, 0}}, {64, 64}},
        {1, {10}, {{0, 0}}, {10, 10}},
        {1, {10, 10, 10}, {{0, 0}, {0, 11}, {0, 22}}, {10, 32}},
        {0, {10, 129, 20}, {{0, 0}, {0, 20}}, {20, 30}},
    };
    // One packer serves all the rows, and the stray 3 by 3 rectangle inserted before each reset
    // proves that reset forgets earlier input. Padding counts between neighbours: 64 + 1 + 64
    // exceeds 128, so only one of the four squares fits. In the last row 129 is dropped and 20 is
    // placed before 10.
    RectanglePacker packer{128, 128};
    for (const auto& [padding, sides, corners, packed] : cases) {
        packer.insertRectangle(3, 3, 99);
        packer.reset(128, 128, padding);
        for (const int side : sides)
            packer.insertRectangle(side, side, side);
        std::vector<Point> placed;
        for (int i = 0, count = packer.packRectangles(); i < count; ++i)
            placed.emplace_back(packer.getRectangle(i).x, packer.getRectangle(i).y);
        EXPECT_EQ(placed, corners);
        EXPECT_EQ(Point(packer.packedWidth(), packer.packedHeight()), packed);
    }
    // The id given at insertion is the side, so this shows that results come in packing order, not
    // in insertion order.
    EXPECT_EQ(packer.getRectangleId(0), 20);
}

TEST(MethodsBuffer, RunsOneObjectsQueueOnce) {
    const auto first = make<Object>(), second = make<Object>();
    MethodsBuffer buffer;
    std::string calls;
    // A method added for an object while its own queue runs is not kept: neither this run nor the
    // next call reaches "late". Disposing the buffer likewise drops what still waits for the
    // second object.
    buffer.addMethod(*first, [&] { buffer.addMethod(*first, [&] { calls += "late"; }); });
    buffer.addMethod(*first, [&] { calls += 'a'; });
    buffer.addMethod(*second, [&] { calls += 'x'; });
    buffer.addMethod(*first, [&] { calls += 'b'; });
    buffer.callMethods(*first);
    buffer.callMethods(*first);
    buffer.dispose();
    buffer.callMethods(*second);
    EXPECT_EQ(calls, "ab");
}
