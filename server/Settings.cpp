/*
 * Parses the game's settings file as JSON and copies out the payment secret and the two guard
 * constants, or throws an error that names only the file.
 */
#include "server/Settings.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace server {

Settings Settings::read(const std::filesystem::path& file) {
    std::ifstream stream{file};
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    try {
        const auto document = nlohmann::json::parse(stream);
        Settings settings{.paymentSecret = document.at("payment").at("secret"),
                          .guardAddend = document.at("guard").at("addend"),
                          .guardMultiplier = document.at("guard").at("multiplier")};
        // An empty secret counts as a missing one and falls through to the throw below.
        if (!settings.paymentSecret.empty()) return settings;
    } catch (const nlohmann::json::exception&) {
        // Its message may quote a secret.
    }
    throw std::runtime_error(file.string() + " lacks the payment secret or the guard's constants");
}

}  // namespace server
