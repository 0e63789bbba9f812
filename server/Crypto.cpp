/*
 * Wraps Nettle's digests and the system's random source for callers that want text. Digests and
 * random bytes both pass through hex, so each byte becomes two digits.
 */
#include "server/Crypto.h"

#include <cerrno>
#include <cstdint>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <nettle/md5.h>
#include <nettle/memops.h>
#include <nettle/sha2.h>
#include <sys/random.h>

namespace server {
namespace {

// The padding to two digits keeps the length fixed: 10 becomes 0a, not a.
std::string hex(const std::vector<std::uint8_t>& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

const std::uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

}  // namespace

std::string md5(std::string_view text) {
    md5_ctx context{};
    md5_init(&context);
    md5_update(&context, text.size(), bytesOf(text));
    std::vector<std::uint8_t> digest(MD5_DIGEST_SIZE);
    md5_digest(&context, digest.size(), digest.data());
    return hex(digest);
}

std::string sha256(std::string_view text) {
    sha256_ctx context{};
    sha256_init(&context);
    sha256_update(&context, text.size(), bytesOf(text));
    std::vector<std::uint8_t> digest(SHA256_DIGEST_SIZE);
    sha256_digest(&context, digest.size(), digest.data());
    return hex(digest);
}

// The text is twice as long as the count of bytes. getentropy refuses more than 256 bytes a call,
// so a larger count throws.
std::string randomHex(std::size_t bytes) {
    std::vector<std::uint8_t> random(bytes);
    if (getentropy(random.data(), random.size()) != 0) {
        throw std::system_error(errno, std::generic_category(), "no random source");
    }
    return hex(random);
}

// The sizes are compared first, since memeql_sec reads the same number of bytes from both.
bool sameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && memeql_sec(a.data(), b.data(), a.size()) != 0;
}

}  // namespace server
