/*
 * Checks the pixel size of one unit for several screens, with a fresh runtime for each.
 */
#include "ostrel/OstrelUI.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(ScreenUnits, AreFiveMillimetresAndTwiceThatOnATablet) {
    struct Case {
        runtime::DeviceFacts facts;
        int pixels;
    };
    // 5 mm at 160 dpi are 160 * 5 / 25.4 = 31.5, cut to 31; doubled before rounding they give 63.
    // At 326 dpi the result is 64 without doubling, though the device is ARM too. 72 dpi gives 64
    // as well, far more than 5 mm.
    for (const auto& [facts, pixels] :
         {Case{{.dpi = 72}, 64}, Case{{.dpi = 160}, 31}, Case{{.dpi = 160, .isArm = true}, 63},
          Case{{.dpi = 326, .isArm = true}, 64}}) {
        auto options = runtime::Options::forTests();
        options.facts = facts;
        const runtime::Runtime runtime{options};
        OstrelUI::init(&runtime::stage(), make<display::Sprite>());
        EXPECT_EQ(OstrelUI::getPixelSizeFromUnits(1), pixels);
        EXPECT_EQ(OstrelUI::root()->scrollRect(), (Rect{0, 0, 1280, 720}));
    }
}

}  // namespace
}  // namespace ostrel
