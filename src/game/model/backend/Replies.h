#pragma once

#include "platform/base/Delegate.h"

#include <string>
#include <vector>

namespace game {

/// The `error` of a request that got no answer, a late one, or one that made no sense.
constexpr int TRANSPORT_ERROR = 99;

/// Any `error` but 0 is a failure, and leaves the payload empty.
template <class Payload>
struct Reply {
    bool ok() const { return error == 0; }

    int error = 0;
    Payload payload{};
    std::string cause;  ///< of a TRANSPORT_ERROR, in words
};

template <class Payload>
using OnReply = Delegate<void(const Reply<Payload>&)>;

struct Login {
    std::string token;
    std::string playerId;
    std::string name;
    double time = 0;
};

struct ServerTime {
    double time = 0;  ///< milliseconds since 1970
};

struct Highscore {
    std::string name;
    int totalScore = 0;
};
/// The best first.
using Highscores = std::vector<Highscore>;

/// The player's own place on a level.
struct Standing {
    int rank = 0;  ///< from 0
    int score = 0;
};

struct NoPayload {};

}  // namespace game
