#pragma once

namespace display {
class Sprite;
}
namespace runtime {
class Stage;
}

namespace ostrel {

/// The root of the toolkit for the classic display list: its layer, the screen's facts, and the
/// unit of 5 mm that its widgets are sized in.
class OstrelUI {
public:
    /// One unit in inches.
    static constexpr double BASE_UNIT = 0.1968503935;

    OstrelUI() = delete;

    /// Before anything else of the toolkit. A `screenDPI` of -1 asks the runtime. On a large mobile
    /// screen the factor is 2, whatever is passed.
    static void init(runtime::Stage* stage, display::Sprite* root, double customScaleFac = 1,
                     double screenDPI = -1);

    static runtime::Stage* stage();
    /// Pop-ups are shown here. Callers may remove its children freely.
    static display::Sprite* root();
    static int stageWidth();
    static int stageHeight();
    static double dpi();
    /// A change holds for later conversions only.
    static double customScaleFac();
    static void setCustomScaleFac(double factor);

    static bool isDesktopPlayer();
    static bool isMobile();
    static bool isIOS();
    static bool isIPad();

    static int getPixelSizeFromUnits(double units);
    static int getUnitsFromPixelSize(int pixels);
    /// The scale at which a picture of `sourcePixels` measures so many units.
    static double getScaleFacFromPixels(double units, double sourcePixels);
    static int getPixelSizeFromPixels(double units, double sourcePixels);
};

}  // namespace ostrel
