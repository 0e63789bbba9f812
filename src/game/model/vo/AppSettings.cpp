/*
 * Reads the application's settings from JSON and decides whether the payment host in them may be
 * used.
 */
#include "game/model/vo/AppSettings.h"

#include "platform/base/Numbers.h"

#include <algorithm>
#include <array>

namespace game {

AppSettings AppSettings::read(JsonView document) {
    // The multiplier falls back to 1 because 0 would give Backend the same guard seed, 1, for
    // every token.
    return {.apiUrl = document["api"].text(),
            .mediaUrl = document["media"].text(),
            .androidPackageUrl = document["androidPackage"].text(),
            .flurryIOS = document["flurry"]["ios"].text(),
            .flurryAndroid = document["flurry"]["android"].text(),
            .playStore = document["playStore"].text(),
            .paymentHost = document["payment"]["host"].text(),
            .paymentSecret = document["payment"]["secret"].text(),
            .guardAddend = std::uint32_t(toInt(document["guard"]["addend"].number())),
            .guardMultiplier = std::uint32_t(toInt(document["guard"]["multiplier"].number(1)))};
}

bool AppSettings::isPaymentHostSafe() const {
    if (paymentHost.starts_with("https://")) return true;
    constexpr std::array<std::string_view, 3> loopbacks{"http://127.0.0.1", "http://localhost",
                                                        "http://[::1]"};
    return std::ranges::any_of(loopbacks, [this](std::string_view loopback) {
        if (!paymentHost.starts_with(loopback)) return false;
        // Only a port may follow: "http://localhost:1@example.org" leads elsewhere.
        std::string_view port = std::string_view{paymentHost}.substr(loopback.size());
        port = port.substr(0, port.find('/'));
        return port.empty() || (port[0] == ':' &&
                                port.find_first_not_of("0123456789", 1) == std::string_view::npos);
    });
}

}  // namespace game
