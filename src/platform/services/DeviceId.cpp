#include "platform/services/DeviceId.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/System.h"

#include <fmt/core.h>

#include <random>

namespace services {

std::string randomId() {
    // Not the game's random source: a seed must not give two devices one id.
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

std::string randomText(std::size_t length, std::string_view alphabet) {
    std::random_device source;
    std::uniform_int_distribution<std::size_t> letter{0, alphabet.size() - 1};
    std::string text(length, ' ');
    for (char& c : text)
        c = alphabet[letter(source)];
    return text;
}

std::string deviceId() {
    const auto path = runtime::dataDir() / "device-id";
    // What a kill during its first write left.
    runtime::removeLeftovers(path);
    if (const auto stored = runtime::readFile(path)) {
        const std::string text = toText(*stored);
        return text.substr(0, text.find_first_of("\r\n"));
    }
    // The saves are enciphered under the id, so one that only cannot be read is never replaced.
    if (std::filesystem::exists(path)) throw std::runtime_error("cannot read " + path.string());
    std::string id = randomId();
    if (!runtime::writeFile(path, toBytes(id)))
        throw std::runtime_error("cannot store the device id");
    return id;
}

}  // namespace services
