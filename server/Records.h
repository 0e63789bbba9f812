#pragma once

#include "server/Database.h"

#include <optional>
#include <vector>

namespace server {

/// Device ids and tokens let their holder act as the player, so only their digests are kept.
struct Player {
    std::string id;
    std::string name;
    std::string deviceDigest;
    std::string tokenDigest;
    std::int64_t lastGuard = 0;
};

struct Score {
    std::int64_t baseScore = 0;
    std::int64_t timeBonus = 0;
    std::int64_t seconds = 0;
};

struct Highscore {
    std::string name;
    std::int64_t totalScore = 0;
};

struct Standing {
    std::int64_t rank = 0;  ///< from 0; of equal scores, the older ranks higher
    std::int64_t score = 0;
};

struct Payment {
    std::string receiptId;
    std::string productId;
    std::string store;
    std::string language;
    std::string request;
    std::int64_t receivedAt = 0;
};

/// Everything the server remembers: players, their best scores, and payments.
class Records {
public:
    /// Opens the file, creating it and its tables when they are missing.
    explicit Records(const std::filesystem::path& file);

    Database& database() { return _database; }

    std::optional<Player> playerById(std::string_view id);
    std::optional<Player> playerByDevice(std::string_view deviceDigest);
    void savePlayer(const Player& player);

    /// Keeps the score only if it beats the player's best on that level.
    void addScore(std::string_view levelId, std::string_view playerId, const Score& score);
    std::optional<Standing> standing(std::string_view levelId, std::string_view playerId);
    std::vector<Highscore> highscores(std::string_view levelId, std::int64_t limit);

    /// Does nothing for a receipt id that is recorded already.
    void addPayment(const Payment& payment);
    /// Oldest first.
    std::vector<Payment> payments();

private:
    Database _database;
};

}  // namespace server
