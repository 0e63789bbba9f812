/*
 * Formats, rounds and draws numbers and converts colours between text, packed and per-channel
 * form. Random draws go through `Rnd`, and the set of values handed out is the only state kept
 * here.
 */
#include "framework/utils/NumberUtilities.h"

#include "framework/utils/Rnd.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace framework {
namespace {

runtime::PerRun<std::set<double>> handedOut;

}  // namespace

std::string NumberUtilities::format(double number, std::string_view separator) {
    // Rounding before the sign is read turns -0.4 into "0", not "-0".
    const double whole = round(number);
    std::string digits = fmt::format("{:.0f}", std::abs(whole));
    // Works from the right, so the positions still to come stay valid: 1234567 becomes 1234.567,
    // then 1.234.567.
    for (auto cut = std::ssize(digits) - 3; cut > 0; cut -= 3)
        digits.insert(cut, separator);
    return whole < 0 ? "-" + digits : digits;
}

std::string NumberUtilities::addZero(double number) {
    return fmt::format("{:0>2}", number);
}

double NumberUtilities::round(double number, double interval) {
    // Not roundHalfUp, whose result ends at 32 bits.
    return std::floor(number / interval + 0.5) * interval;
}

double NumberUtilities::floor(double number, double interval) {
    return std::floor(number / interval) * interval;
}

double NumberUtilities::ceil(double number, double interval) {
    return std::ceil(number / interval) * interval;
}

double NumberUtilities::minMax(double value, double minValue, double maxValue) {
    // If the bounds cross, the maximum wins: 5 between 10 and 3 gives 3.
    return std::min(std::max(value, minValue), maxValue);
}

int NumberUtilities::calcDirection(double p1, double p2) {
    if (p1 > p2) return 1;
    return p1 < p2 ? -1 : 0;
}

int NumberUtilities::direction() {
    return Rnd::sign();
}

double NumberUtilities::random(double minimum, double maximum, double interval) {
    if (minimum > maximum) std::swap(minimum, maximum);
    // The extra interval gives the maximum its share: 0 to 3 draws from [0, 4) and rounds down.
    // The swap comes first so that this widens the range upwards.
    return floor(Rnd::real(minimum, maximum + interval), interval);
}

double NumberUtilities::getUnique() {
    const auto time = static_cast<double>(runtime::calendarTime());
    // At least 1, so a retry raises the value even at time 0 and the loop ends.
    const double stride = std::max(time, 1.0);
    double value = time;
    while (!handedOut->insert(value).second)
        value += random(stride, 2 * stride);
    return value;
}

std::uint32_t NumberUtilities::hexToNumber(std::string_view color) {
    if (color.starts_with('#')) color.remove_prefix(1);
    if (color.starts_with("0x")) color.remove_prefix(2);
    std::uint32_t value = 0;
    const char* end = color.data() + color.size();
    // Parsing must use up the text, so "12G" gives 0. More than 32 bits also gives 0, since
    // `from_chars` then leaves `value` alone.
    return std::from_chars(color.data(), end, value, 16).ptr == end ? value : 0;
}

std::uint32_t NumberUtilities::ARGBStringToNumber(std::string_view a, std::string_view r,
                                                  std::string_view g, std::string_view b) {
    // The parts are joined as text, so each needs two digits: ff, 00, 80 and 0a make 0xff00800a.
    return hexToNumber(fmt::format("0x{}{}{}{}", a, r, g, b));
}

NumberUtilities::ARGB<std::string> NumberUtilities::ARGBNumberToString(std::uint32_t color) {
    const auto [a, r, g, b] = ARGBNumberToValues(color);
    const auto hex = [](int channel) { return fmt::format("{:x}", channel); };
    return {hex(a), hex(r), hex(g), hex(b)};
}

NumberUtilities::ARGB<int> NumberUtilities::ARGBNumberToValues(std::uint32_t color) {
    const auto channel = [color](int shift) { return static_cast<int>(color >> shift & 0xFF); };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace framework
