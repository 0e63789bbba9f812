#pragma once

#include "ostrel/util/Updater.h"

#include <string>

namespace display {
class DisplayObject;
class Sprite;
}  // namespace display
namespace runtime {
class Stage;
}

namespace ostrel {

class Composition;

/// The root of the toolkit for the classic display list: its layer, the screen's facts, and the
/// unit of 5 mm that its widgets are sized in.
class OstrelUI {
public:
    /// One unit in inches.
    static constexpr double BASE_UNIT = 0.1968503935;

    OstrelUI() = delete;

    /// Before anything else of the toolkit. A `screenDPI` of -1 asks the runtime. On a large mobile
    /// screen the factor is 2, whatever is passed. A second call is ignored.
    static void init(runtime::Stage* stage, display::Sprite* root, double customScaleFac = 1,
                     double screenDPI = -1);
    /// Leaves the root, its children and the compositions as they are.
    static void dispose();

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

    /// An element is also activated and laid out. Durations are in seconds.
    static void showPopUp(Ref<display::DisplayObject> popup, const std::any& data = {},
                          double fadeInDuration = 0.1);
    /// It leaves the screen at once; the fade only puts off its disposal.
    static void removePopUp(Ref<display::DisplayObject> popup, const std::any& data = {},
                            bool dispose = true, double fadeOutDuration = 0.1);

    static Composition* getComposition(const std::string& id);

    /// After the time of one frame.
    static void delay(Updater::Method method, std::any params = {});
    static void addDelayedCall(double seconds, Updater::Method method, std::any params = {});
    static void removeDelayedCall(const Updater::Method& method);
    static void removeAllDelayedCalls();
    /// Stops the update list and the delayed calls, as going to the background does.
    static void pause();
    static void resume();
};

/// For the toolkit's own classes.
namespace ostrel_internal {

Element* addToUpdateList(Element* element);
Element* removeFromUpdateList(Element* element);

void addMethodToBuffer(const Object& object, Callback method);
void callBufferedMethods(const Object& object);

/// Returns the id that it is kept under, which is made up when `id` is empty.
std::string addComposition(Composition& composition, std::string id);
void removeComposition(const Composition& composition);

/// Whether the application has the file pictures/NAME.png.
bool hasAsset(const std::string& name);
/// A new image of that picture, which is read on first use. Throws when there is none.
Ref<display::DisplayObject> getAsset(const std::string& name);

/// A line on the debug output.
void trace(std::string_view line);

}  // namespace ostrel_internal

}  // namespace ostrel
