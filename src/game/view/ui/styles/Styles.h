#pragma once

#include "platform/display/TextFormat.h"

namespace game {

/// The warm glow and the shadow that emboss every text, and the colours that the panels share.
class Styles {
public:
    static constexpr std::uint32_t HIGHLIGHT_COLOR = 0xFCCE16;
    static constexpr std::uint32_t BACKDROP_COLOR = 0x1A0000;

    Styles() = delete;

    /// Builds the lists. The curtain is shown before this, so they are also built on first use.
    static void init();

    static const display::Filters& mainTextFilters();
    static const display::Filters& smallTextFilters();
    static const display::Filters& buttonTextFilters();
};

}  // namespace game
