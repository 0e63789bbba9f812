#pragma once

#include "game/model/JsonView.h"

#include <cstdint>

namespace game {

/// The content of init.kfg. Its keys and secrets must never reach a log.
struct AppSettings {
    /// What is missing stays empty.
    static AppSettings read(JsonView document);

    /// Whether payment reports may go to `paymentHost`: by https, or by http to this machine.
    bool isPaymentHostSafe() const;

    std::string apiUrl;
    std::string mediaUrl;  ///< a plain prefix, so it ends in "/"
    std::string androidPackageUrl;
    std::string flurryIOS;
    std::string flurryAndroid;
    std::string playStore;
    std::string paymentHost;
    std::string paymentSecret;
    std::uint32_t guardAddend = 0;
    std::uint32_t guardMultiplier = 1;
};

}  // namespace game
