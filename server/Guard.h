#pragma once

#include "server/Settings.h"

#include <cstdint>
#include <string_view>

/// The guard numbers of a login: a Park-Miller sequence that game and server both derive from the
/// token. Each number is good once, so a recorded message cannot be played again.
namespace server::guard {

/// How many messages in a row may be lost before the game has to log in again.
constexpr int WINDOW = 10000;

/// The state before the first number. Tokens are ASCII.
std::int64_t seed(std::string_view token, const Settings& settings);
std::int64_t next(std::int64_t last);
/// Whether `number` comes within WINDOW steps after `last`.
bool follows(std::int64_t number, std::int64_t last);

}  // namespace server::guard
