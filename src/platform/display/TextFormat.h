#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace display {

enum class TextAlign { Left, Center, Right };

/// Fonts are the files in the application's fonts/ folder, known by their names without the
/// extension. No font of the system is ever used.
struct TextFormat {
    std::string font;
    double size = 12;  ///< pixels
    std::uint32_t color = 0;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    double leading = 0;  ///< further pixels between lines
    std::vector<int> tabStops;

    bool operator==(const TextFormat&) const = default;
};

/// Why the file `file` of the fonts/ folder gives no font for texts, such as "it is missing";
/// nothing when it gives one.
std::optional<std::string> fontFault(const std::string& file);

/// A stretch of text in one format.
struct TextRun {
    std::string text;
    TextFormat format;
    bool italic = false;
    bool underline = false;
};

struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;  ///< passes of the box blur
    bool inner = false;

    bool operator==(const GlowFilter&) const = default;
};

struct DropShadowFilter {
    double distance = 4;
    double angle = 45;  ///< degrees, clockwise from the right
    std::uint32_t color = 0;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;

    bool operator==(const DropShadowFilter&) const = default;
};

using Filters = std::vector<std::variant<GlowFilter, DropShadowFilter>>;

}  // namespace display
