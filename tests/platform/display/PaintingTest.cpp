/*
 * Draws small scenes and reads the pixels back to check blending, tinting, clipping, batching,
 * render textures, vector shapes and picture decoding. A scene test places objects through
 * Screen2D, takes a shot, and compares single pixels or the box that a colour fills. Draw counts
 * come from the shared gpu context, so they are read right after the frame they describe. The
 * two-colour picture from flag() tells top from bottom, which a plain square could not.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/gpu/Context.h"
#include "support/Screen2D.h"

#include <gmock/gmock.h>

using namespace display;

namespace {

/// 20 by 20: red above, green below.
Ref<BitmapData> flag() {
    auto pixels = make<BitmapData>(20, 20, true, 0xFFFF0000);
    pixels->fillRect({0, 10, 20, 10}, 0xFF00FF00);
    return pixels;
}

}  // namespace

TEST(Painting, BlendModesAreInheritedAndHonourAlpha) {
    // Expected colours for 0x804000 over 0x4080C0. Add at half alpha gives 0x40 + 0x40 = 0x80 in
    // red; Multiply at full alpha gives 0x40 * 0x80 / 0xFF = 0x20, and at half alpha the mean of
    // 0x40 and 0x20, 0x30. Erase at 0.5 halves the backdrop and ignores the quad's own colour.
    const struct {
        BlendMode mode;
        double alpha;
        std::uint32_t expected;
    } cases[] = {
        {BlendMode::Normal, 1, 0x804000},     {BlendMode::Normal, 0.5, 0x606060},
        {BlendMode::Add, 0.5, 0x80A0C0},      {BlendMode::Multiply, 1, 0x202000},
        {BlendMode::Multiply, 0.5, 0x305060}, {BlendMode::Screen, 1, 0xA0A0C0},
        {BlendMode::Erase, 0.5, 0x204060},
    };
    Screen2D screen;
    screen.add<Quad>(320, 240, 0x4080C0);
    const auto group = screen.add<Sprite>();
    group->addChild(make<Quad>(10, 10, 0x804000));
    for (const auto& [mode, alpha, expected] : cases) {
        // Mode and alpha are set on the sprite and not on the quad, so the quad has to take both
        // from its parent.
        group->setBlendMode(mode);
        group->setAlpha(alpha);
        EXPECT_PRED2(looksLike, screen.shot()->getPixel(5, 5), expected) << int(mode);
    }
}

TEST(Painting, TintsAndColourTransformsKeepThePicturesAlpha) {
    Screen2D screen;
    screen.add<Image>(Screen2D::texture(10, 10, 0xFFFF8000))->setColor(0x80FFFF);
    const auto silhouette = screen.add<Image>(Screen2D::texture(10, 10, 0x80123456));
    silhouette->setX(10);
    // The factors of 0 drop the picture's own colour and the offsets put 255, 128, 64 in its
    // place. Alpha 0x80 halved is about a quarter, which over black leaves 0x40, 0x20, 0x10.
    silhouette->setColorTransform({{0, 0, 0, 0.5}, {255, 128, 64, 0}});

    const auto shot = screen.shot();
    EXPECT_PRED2(looksLike, shot->getPixel(5, 5), 0x808000);
    EXPECT_PRED2(looksLike, shot->getPixel(15, 5), 0x402010);
}

TEST(Painting, ClipsNestAndAScrollRectangleShiftsItsContent) {
    Screen2D screen;
    screen.root->setClipRect(Rect{0, 0, 45, 240});
    const auto view = screen.add<Sprite>();
    view->setPosition(30, 40);
    view->addChild(make<Image>(Texture::fromBitmapData(*flag())));
    // Rows 6 to 14 of the flag show at the view's origin: four red ones from y = 40, then five
    // green ones from y = 44. The root's clip cuts their width at x = 45, from 20 to 15.
    view->setScrollRect(Rect{0, 6, 20, 9});
    // This quad lies outside the root's clip and over the layer. It hides the green from x = 42
    // on, so the green box is 12 wide and not 15.
    classicStage().addChild(make<Quad>(5, 5, 0x0000FF))->setPosition(42, 44);

    const auto shot = screen.shot();
    EXPECT_EQ(boxOf(*shot, 0xFF0000), (Rect{30, 40, 15, 4}));
    EXPECT_EQ(boxOf(*shot, 0x00FF00), (Rect{30, 44, 12, 5}));
    EXPECT_EQ(boxOf(*shot, 0x0000FF), (Rect{42, 44, 5, 5}));
}

TEST(Painting, DrawsOnceForEachRunOfATextureAndNeverTheUnseen) {
    Screen2D screen;
    const TextureAtlas atlas{Texture::fromBitmapData(*flag()), R"(<TextureAtlas>
        <SubTexture name="red" x="0" y="0" width="10" height="10"/>
        <SubTexture name="green" x="0" y="10" width="10" height="10"/></TextureAtlas>)",
                             "flag.xml"};
    const auto other = Screen2D::texture(10, 10);
    // A fractional position snaps to whole pixels, here to (0, 1).
    screen.add<Image>(atlas.getTexture("red"))->setPosition(0.4, 0.6);
    screen.add<Quad>(10, 10, 0x0000FF)->setX(20);
    screen.add<Image>(other)->setAlpha(0);
    screen.add<Image>(other)->setVisible(false);
    screen.add<Image>(other)->setX(400);
    screen.add<Image>(atlas.getTexture("green"))->setX(40);

    const auto shot = screen.shot();
    EXPECT_EQ(gpu::context().stats().draws, 1);
    // Three visible quads of two triangles each; the transparent, the hidden and the far-off image
    // add none.
    EXPECT_EQ(gpu::context().stats().triangles, 6);
    EXPECT_EQ(boxOf(*shot, 0xFF0000), (Rect{0, 1, 10, 10}));
    EXPECT_EQ(boxOf(*shot, 0x0000FF), (Rect{20, 0, 10, 10}));
    EXPECT_EQ(boxOf(*shot, 0x00FF00), (Rect{40, 0, 10, 10}));

    screen.add<Image>(other);
    screen.runtime.step();
    EXPECT_EQ(gpu::context().stats().draws, 2);
    // The image stays on the stage, but once its texture is disposed it is skipped and costs no
    // draw.
    other->dispose();
    screen.runtime.step();
    EXPECT_EQ(gpu::context().stats().draws, 1);
}

TEST(Painting, JoinsAnEarlierRunOnlyWhereTheOrderCannotBeSeen) {
    Screen2D screen;
    const auto plate = Texture::fromBitmapData(*make<BitmapData>(20, 20, false, 0xFFFF0000));
    const auto label = Texture::fromBitmapData(*make<BitmapData>(10, 10, false, 0xFF00FF00));
    // No plate touches a label added before it, so the three plates can share one draw and the
    // three labels another, although they were added in turns.
    for (const double x : {0, 30, 60}) {
        screen.add<Image>(plate)->setX(x);
        screen.add<Image>(label)->setX(x);
    }
    screen.runtime.step();
    EXPECT_EQ(gpu::context().stats().draws, 2);

    // This plate covers the label at x = 60. Joining the first run would put it beneath that
    // label, so it needs a third draw; the green that is left spans x = 0 to 40.
    screen.add<Image>(plate)->setX(60);
    EXPECT_EQ(boxOf(*screen.shot(), 0x00FF00), (Rect{0, 0, 40, 10}));
    EXPECT_EQ(gpu::context().stats().draws, 3);
}

TEST(Painting, ARenderTextureKeepsWhatWasDrawnTheRightWayUp) {
    Screen2D screen;
    const auto canvas = make<RenderTexture>(40, 40);
    canvas->clear(0x0000FF, 1);
    const auto clipped = make<Sprite>();
    clipped->addChild(make<Bitmap>(flag()));
    clipped->setClipRect(Rect{0, 0, 20, 15});
    const auto eraser = make<Quad>(40, 10);
    eraser->setY(30);
    eraser->setBlendMode(BlendMode::Erase);
    canvas->drawBundled([&] {
        canvas->draw(*clipped);
        canvas->draw(*eraser);
    });
    // White shows through where the eraser has cleared the canvas.
    screen.add<Quad>(40, 40, 0xFFFFFF);
    screen.add<Image>(canvas);
    // The canvas is drawn into once, before this frame, and must still hold its picture in the
    // later shot.
    screen.runtime.step();

    const auto shot = screen.shot();
    EXPECT_EQ(boxOf(*shot, 0xFF0000), (Rect{0, 0, 20, 10}));
    EXPECT_EQ(boxOf(*shot, 0x00FF00), (Rect{0, 10, 20, 5}));
    EXPECT_EQ(boxOf(*shot, 0xFFFFFF), (Rect{0, 30, 40, 10}));
}

TEST(Painting, ShapesAndBitmapsFollowTheirChanges) {
    Screen2D screen;
    Graphics& graphics = screen.add<Sprite>()->graphics();
    graphics.lineStyle(4, 0xFFFF00);
    graphics.beginFill(0x0000FF);
    // Corners as wide as the rectangle make a circle of radius 30 around (100, 100). Its 4 pixel
    // line is centred on x = 130, and (128, 128) lies outside it.
    graphics.drawRoundRect(70, 70, 60, 60, 60);
    graphics.lineStyle(0);
    graphics.beginFill(0xFFFFFF, 0.5);
    graphics.drawRect(200, 0, 100, 10);
    const auto pixels = flag();
    screen.add<Bitmap>(pixels);

    auto shot = screen.shot();
    EXPECT_EQ(shot->getPixel(100, 100), 0x0000FFu);
    EXPECT_EQ(shot->getPixel(130, 100), 0xFFFF00u);
    EXPECT_EQ(shot->getPixel(128, 128), 0u);
    EXPECT_PRED2(looksLike, shot->getPixel(250, 5), 0x808080);

    graphics.clear();
    // Source and target overlap in one picture. Copied row by row from the top, red would
    // overwrite the green rows before they were read. The negative x is cut from both sides alike,
    // so nothing shifts sideways.
    pixels->copyPixels(*pixels, {-5, 0, 100, 100}, {-5, 5});
    shot = screen.shot();
    EXPECT_EQ(shot->getPixel(100, 100), 0u);
    EXPECT_EQ(boxOf(*shot, 0x00FF00), (Rect{0, 15, 20, 5}));
}

TEST(Pictures, DamagedOnesAreRefusedByName) {
    const auto refused = testing::ThrowsMessage<FormatError>(testing::HasSubstr("flag"));
    for (const Bytes& file : {flag()->encodePng(), flag()->encodeJpeg(95)}) {
        EXPECT_PRED2(looksLike, BitmapData::decode(file, "flag")->getPixel(2, 2), 0xFF0000);
        for (const std::size_t size : {std::size_t{0}, std::size_t{20}, file.size() - 24})
            EXPECT_THAT([&] { BitmapData::decode(ByteView(file).first(size), "flag"); }, refused);
    }

    Screen2D screen;
    // A cut-off document, a wrong root element, and a region that ends at 1 + 8 = 9 in a texture 8
    // wide.
    for (const char* xml : {"<TextureAtlas><Sub", "<Other/>",
                            R"(<TextureAtlas><SubTexture x="1" y="0" width="8" height="8"/>
                               </TextureAtlas>)"}) {
        EXPECT_THAT([&] { TextureAtlas(Screen2D::texture(8, 8), xml, "flag.xml"); }, refused);
    }
}
