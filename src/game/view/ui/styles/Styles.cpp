/*
 * Builds the three filter lists once and hands out references to them, which stay valid until the
 * program exits.
 */
#include "game/view/ui/styles/Styles.h"

namespace game {

namespace {

// The one glow value sets both the blur and the strength, so a larger one is wider and denser.
display::Filters emboss(std::uint32_t glowColor, double glow, double shadowDistance) {
    return {display::GlowFilter{
                .color = glowColor, .alpha = 0.8, .blurX = glow, .blurY = glow, .strength = glow},
            display::DropShadowFilter{.distance = shadowDistance, .color = 0x210F03, .alpha = 0.6}};
}

struct Lists {
    display::Filters main = emboss(0x3F1E07, 4, 4);
    display::Filters small = emboss(0x3F1E07, 3, 2);
    display::Filters button = emboss(0x27340E, 4, 4);
};

const Lists& lists() {
    // Built by the first call from anywhere, so init only brings that moment forward.
    static const Lists built;
    return built;
}

}  // namespace

void Styles::init() {
    lists();
}

const display::Filters& Styles::mainTextFilters() {
    return lists().main;
}

const display::Filters& Styles::smallTextFilters() {
    return lists().small;
}

const display::Filters& Styles::buttonTextFilters() {
    return lists().button;
}

}  // namespace game
