#include "ostrelui3d/Ostrel2DUI.h"

#include "ostrelui3d/element/Image.h"
#include "ostrelui3d/gesture/Gestures.h"
#include "ostrelui3d/util/AdvancedDictionary.h"
#include "ostrelui3d/util/MethodsBuffer.h"
#include "ostrelui3d/util/packer/RectanglePacker.h"
#include "platform/base/Numbers.h"
#include "platform/display/RenderTexture.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"

namespace ostrelui3d {

namespace {

using display::Texture;

constexpr double INCHES_PER_UNIT = 0.1968503935;
constexpr int ATLAS_SIDE = 128;

struct Screen {
    Weak<display::Stage> stage;
    Weak<display::Sprite> root;
    int width = 0;
    int height = 0;
    double dpi = 0;
    double customScaleFac = 1;
    double scaleFactor = 1;
    Ref<Texture> solidTexture;
    MethodsBuffer methods;
};

struct Atlas {
    Ref<display::RenderTexture> texture;
    Ref<Texture> dummy;  // just outside the texture, for what is not packed yet
    Ref<display::Image> image;
    RectanglePacker packer{ATLAS_SIDE, ATLAS_SIDE};
    AdvancedDictionary<Ref<Texture>, Ref<Asset>> byTexture;
    AdvancedDictionary<int, Ref<Asset>> byId;
    AdvancedDictionary<Ref<Texture>, Ostrel2DUI::Slices> slices;
    bool locked = false;
};

runtime::PerRun<Screen> screen;
runtime::PerRun<Atlas> atlas;

double pixelsPerUnit() {
    return INCHES_PER_UNIT * screen->dpi * screen->customScaleFac;
}

void createAtlas() {
    *atlas = {};
    atlas->texture = make<display::RenderTexture>(ATLAS_SIDE, ATLAS_SIDE);
    atlas->dummy = atlas->texture->subTexture({ATLAS_SIDE, ATLAS_SIDE, 1, 1});
    atlas->image = make<display::Image>(atlas->texture);
    atlas->image->setScale(0.25);
    atlas->image->setTouchable(false);
}

void moveInto(Asset& asset, const Rect& place) {
    asset.atlasRectangle = place;
    Ostrel2DUI::redrawToAtlas(asset);
    const double inset = std::max(asset.safeFrame, 0.0);
    asset.subTexture = atlas->texture->subTexture(
        {place.x + inset, place.y + inset, place.width - 2 * inset, place.height - 2 * inset});
    for (const auto& image : asset.images) {
        if (image) image->showTexture(asset.subTexture);
    }
}

}  // namespace

void Ostrel2DUI::init(display::Stage& stage, display::Sprite& root, int, int, double customScaleFac,
                      double screenDPI) {
    *screen = {.stage = &stage,
               .root = &root,
               .width = stage.stageWidth(),
               .height = stage.stageHeight(),
               .dpi = runtime::screenDensity(screenDPI),
               .customScaleFac = customScaleFac,
               .solidTexture = Texture::fromBitmapData(display::BitmapData{4, 4, false, 0xFFFFFF})};
    root.setAlpha(0.9999);
    root.setClipRect(Rect{0, 0, double(screen->width), double(screen->height)});
    createAtlas();
    Gestures::init();
}

void Ostrel2DUI::dispose() {
    screen->methods.dispose();
}

display::Stage* Ostrel2DUI::stage() {
    return screen->stage;
}

display::Sprite* Ostrel2DUI::root() {
    return screen->root;
}

int Ostrel2DUI::stageWidth() {
    return screen->width;
}

int Ostrel2DUI::stageHeight() {
    return screen->height;
}

double Ostrel2DUI::dpi() {
    return screen->dpi;
}

double Ostrel2DUI::customScaleFac() {
    return screen->customScaleFac;
}

void Ostrel2DUI::setCustomScaleFac(double factor) {
    screen->customScaleFac = factor;
}

double Ostrel2DUI::scaleFactor() {
    return screen->scaleFactor;
}

void Ostrel2DUI::setScaleFactor(double factor) {
    screen->scaleFactor = factor;
}

Texture* Ostrel2DUI::solidBackgroundTexture() {
    return screen->solidTexture;
}

bool Ostrel2DUI::isDesktopPlayer() {
    return runtime::facts().isDesktopPlayer;
}

bool Ostrel2DUI::isMobile() {
    return runtime::facts().isArm;
}

bool Ostrel2DUI::isIOS() {
    return runtime::isIOS();
}

bool Ostrel2DUI::isIPad() {
    return runtime::osContains("ipad");
}

int Ostrel2DUI::getPixelSizeFromUnits(double units) {
    return roundHalfUp(units * pixelsPerUnit());
}

int Ostrel2DUI::getUnitsFromPixelSize(int pixels) {
    return roundHalfUp(pixels / pixelsPerUnit());
}

double Ostrel2DUI::getScaleFacFromPixels(double units, double sourcePixels) {
    return units * pixelsPerUnit() / sourcePixels;
}

int Ostrel2DUI::getPixelSizeFromPixels(double units, double sourcePixels) {
    return roundHalfUp(sourcePixels * getScaleFacFromPixels(units, sourcePixels));
}

void Ostrel2DUI::updateAtlas(bool unlockAtlas) {
    atlas->locked = !unlockAtlas;
    if (!atlas->texture) return;

    RectanglePacker& packer = atlas->packer;
    packer.reset(ATLAS_SIDE, ATLAS_SIDE, 1);
    for (const auto& [id, asset] : atlas->byId)
        packer.insertRectangle(asset->width, asset->height, id);
    packer.packRectangles();

    atlas->texture->clear();
    atlas->texture->drawBundled([&packer] {
        for (int i = 0; i < packer.rectangleCount(); ++i)
            moveInto(*atlas->byId.get(packer.getRectangleId(i)), packer.getRectangle(i));
    });
}

void Ostrel2DUI::lockAtlas(bool value) {
    atlas->locked = value;
}

bool Ostrel2DUI::atlasLocked() {
    return atlas->locked;
}

void Ostrel2DUI::clearAtlas(std::string_view assetGroup) {
    atlas->packer.reset(ATLAS_SIDE, ATLAS_SIDE);
    atlas->locked = false;
    if (assetGroup != "all") return;
    atlas->byTexture.dispose();
    atlas->byId.dispose();
    atlas->slices.dispose();
    if (atlas->texture) atlas->texture->clear();
}

void Ostrel2DUI::clearAssets(std::string_view group, bool disposeTextures) {
    for (const auto& asset : atlas->byId.valuesToArray()) {
        if (group == "all" || asset->group() == group) asset->dispose(disposeTextures);
    }
}

Ref<Texture> Ostrel2DUI::renderToAtlas(display::DisplayObject& object) {
    const auto texture =
        make<display::RenderTexture>(toInt(object.width()), toInt(object.height()));
    texture->draw(object, display::Matrix{1});
    addTexture(*texture, nullptr);
    return texture;
}

display::Image* Ostrel2DUI::atlasImage() {
    return atlas->image;
}

Ref<Asset> Ostrel2DUI::addTexture(Texture& texture, Image* image, double safeFrame,
                                  const std::string& group) {
    Ref<Asset> asset = atlas->byTexture.get(&texture);
    if (!asset) {
        asset = make<Asset>(&texture, group);
        asset->safeFrame = safeFrame;
        asset->subTexture = atlas->dummy;
        atlas->byTexture.put(&texture, asset);
        atlas->byId.put(asset->id, asset);
        if (!atlas->locked) updateAtlas();
    }
    if (image && std::ranges::count(asset->images, image, &Weak<Image>::get) == 0) {
        asset->images.emplace_back(image);
    }
    return asset;
}

void Ostrel2DUI::removeTexture(Texture* texture, bool updateAtlas) {
    const Ref<Asset> asset = atlas->byTexture.remove(texture);
    if (!asset) return;
    atlas->byId.remove(asset->id);
    if (updateAtlas) Ostrel2DUI::updateAtlas();
}

void Ostrel2DUI::redrawToAtlas(Asset& asset) {
    asset.sourceImage->setPosition(asset.atlasRectangle.x, asset.atlasRectangle.y);
    atlas->texture->draw(*asset.sourceImage);
}

Ostrel2DUI::Slices Ostrel2DUI::addScale9Texture(Texture& texture, double x1, double y1, double x2,
                                                double y2) {
    if (const Slices* known = atlas->slices.find(&texture)) return *known;
    const double xs[] = {0, x1, x2, texture.width()};
    const double ys[] = {0, y1, y2, texture.height()};
    Slices slices;
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const std::size_t column = i % 3, row = i / 3;
        slices[i] = texture.subTexture(
            {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]});
    }
    return atlas->slices.put(&texture, slices);
}

void Ostrel2DUI::addMethodToBuffer(const Object& object, Callback method) {
    screen->methods.addMethod(object, std::move(method));
}

}  // namespace ostrelui3d
