#pragma once

#include "ostrelui3d/Asset.h"
#include "platform/display/Stage.h"

#include <array>

namespace ostrelui3d {

/// The toolkit's root: the 2D stage, screen units, and an atlas for textures that ask for one.
/// A unit is 5 mm of screen times `customScaleFac`. Nothing may be built before `init`.
class Ostrel2DUI {
public:
    using Slices = std::array<Ref<display::Texture>, 9>;

    Ostrel2DUI() = delete;

    /// The atlas is 128 pixels square whatever is asked for. A `screenDPI` of -1 asks the device.
    static void init(display::Stage& stage, display::Sprite& root, int atlasWidth = 2048,
                     int atlasHeight = 2048, double customScaleFac = 1, double screenDPI = -1);
    static void dispose();

    static display::Stage* stage();
    static display::Sprite* root();
    static int stageWidth();
    static int stageHeight();
    static double dpi();
    static double customScaleFac();
    static void setCustomScaleFac(double factor);
    static double scaleFactor();
    static void setScaleFactor(double factor);
    /// Opaque white, for tinting.
    static display::Texture* solidBackgroundTexture();

    static bool isDesktopPlayer();
    static bool isMobile();
    static bool isIOS();
    static bool isIPad();

    static int getPixelSizeFromUnits(double units);
    static int getUnitsFromPixelSize(int pixels);
    /// The scale at which a picture `sourcePixels` wide measures `units`.
    static double getScaleFacFromPixels(double units, double sourcePixels);
    static int getPixelSizeFromPixels(double units, double sourcePixels);

    /// Packs and draws every registered texture anew.
    static void updateAtlas(bool unlockAtlas = true);
    /// While it is locked, a new texture waits for the next `updateAtlas`.
    static void lockAtlas(bool value);
    static bool atlasLocked();
    /// Unlocks the atlas. Only "all" also empties it.
    static void clearAtlas(std::string_view assetGroup = "all");
    static void clearAssets(std::string_view group = "all", bool disposeTextures = false);
    static Ref<display::Texture> renderToAtlas(display::DisplayObject& object);
    /// A small view of the atlas, for inspection.
    static display::Image* atlasImage();

    // For the toolkit's own classes.
    static Ref<Asset> addTexture(display::Texture& texture, Image* image, double safeFrame = 0,
                                 const std::string& group = {});
    static void removeTexture(display::Texture* texture, bool updateAtlas = false);
    static void redrawToAtlas(Asset& asset);
    /// Row by row from the top left. A texture is cut only once, by the first call's lines.
    static Slices addScale9Texture(display::Texture& texture, double x1, double y1, double x2,
                                   double y2);
    static void addMethodToBuffer(const Object& object, Callback method);
};

}  // namespace ostrelui3d
