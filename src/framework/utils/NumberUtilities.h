#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace framework {

class NumberUtilities {
public:
    template <typename Channel>
    struct ARGB {
        Channel a, r, g, b;
        bool operator==(const ARGB&) const = default;
    };

    NumberUtilities() = delete;

    /// The nearest whole number in groups of three digits: 1234.5 gives "1.235".
    static std::string format(double number, std::string_view separator = ".");
    /// 7 gives "07".
    static std::string addZero(double number);

    /// To a multiple of `interval`.
    static double round(double number, double interval = 1);
    static double floor(double number, double interval = 1);
    static double ceil(double number, double interval = 1);

    static double minMax(double value, double minValue, double maxValue);
    /// 1 when `p1` is the larger, -1 when `p2` is, else 0.
    static int calcDirection(double p1, double p2);

    /// -1 or 1.
    static int direction();
    /// A multiple of `interval` between the bounds, both included, in either order.
    static double random(double minimum, double maximum = 0, double interval = 1);
    /// A number that this run has not handed out before.
    static double getUnique();

    /// Reads "#RRGGBB", "0xRRGGBB" and the like; anything else is 0.
    static std::uint32_t hexToNumber(std::string_view color);
    static std::uint32_t hexToNumber(std::uint32_t color) { return color; }
    static std::uint32_t ARGBStringToNumber(std::string_view a, std::string_view r,
                                            std::string_view g, std::string_view b);
    /// Lower-case hexadecimal without leading zeros.
    static ARGB<std::string> ARGBNumberToString(std::uint32_t color);
    static ARGB<int> ARGBNumberToValues(std::uint32_t color);
};

}  // namespace framework
