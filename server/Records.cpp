/*
 * Keeps players, best scores and payments in one SQLite database, whose tables are made on
 * opening. After that each call runs a single statement and starts no transaction, so a caller
 * whose reads and writes must stand together wraps them in one through `database()`. Ranks and
 * lists share one order, the higher total first and then the lower `turn`, and have to change
 * together.
 */
#include "server/Records.h"

#include <array>

namespace server {
namespace {

// Run from the top at each opening, so every statement must bear repeating. The index comes after
// the table it is built on.
constexpr std::array SCHEMA{
    "PRAGMA journal_mode = WAL",
    R"(CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY, name TEXT NOT NULL, device TEXT NOT NULL UNIQUE,
        token TEXT NOT NULL, guard INTEGER NOT NULL))",
    // A better score replaces the row, so `turn` is the order in which the scores were reached.
    R"(CREATE TABLE IF NOT EXISTS scores (
        turn INTEGER PRIMARY KEY, level TEXT NOT NULL, player TEXT NOT NULL,
        total INTEGER NOT NULL, bonus INTEGER NOT NULL, seconds INTEGER NOT NULL,
        UNIQUE (level, player)))",
    "CREATE INDEX IF NOT EXISTS ranking ON scores (level, total DESC, turn)",
    R"(CREATE TABLE IF NOT EXISTS payments (
        receipt TEXT PRIMARY KEY, product TEXT NOT NULL, store TEXT NOT NULL,
        language TEXT NOT NULL, request TEXT NOT NULL, received INTEGER NOT NULL))",
};

// Reads columns by position, so both player queries must select them in this order. One row is
// enough, as id and device are each unique.
std::optional<Player> firstPlayer(Database::Rows rows) {
    if (!rows.next()) return std::nullopt;
    return Player{rows.text(0), rows.text(1), rows.text(2), rows.text(3), rows.number(4)};
}

}  // namespace

Records::Records(const std::filesystem::path& file) : _database(file) {
    for (const char* statement : SCHEMA)
        _database.execute(statement);
}

std::optional<Player> Records::playerById(std::string_view id) {
    return firstPlayer(
        _database.query("SELECT id, name, device, token, guard FROM players WHERE id = ?", {id}));
}

std::optional<Player> Records::playerByDevice(std::string_view deviceDigest) {
    return firstPlayer(_database.query(
        "SELECT id, name, device, token, guard FROM players WHERE device = ?", {deviceDigest}));
}

// Replaces the whole row, so the caller passes every field, not just the changed one. Scores name
// the player by id and are untouched.
void Records::savePlayer(const Player& player) {
    _database.execute(
        "INSERT OR REPLACE INTO players (id, name, device, token, guard) VALUES (?, ?, ?, ?, ?)",
        {player.id, player.name, player.deviceDigest, player.tokenDigest, player.lastGuard});
}

// With a best of 500, a new 500 inserts nothing and keeps its older `turn`; 501 replaces the row
// and takes a new `turn`, behind others already at 501. The plus in `+total` keeps SQLite off the
// ranking index for that test, leaving it the unique one on level and player.
void Records::addScore(std::string_view levelId, std::string_view playerId, const Score& score) {
    _database.execute(
        R"(INSERT OR REPLACE INTO scores (level, player, total, bonus, seconds)
           SELECT ?1, ?2, ?3, ?4, ?5 WHERE NOT EXISTS (
               SELECT 1 FROM scores WHERE level = ?1 AND player = ?2 AND +total >= ?3))",
        {levelId, playerId, score.baseScore + score.timeBonus, score.timeBonus, score.seconds});
}

// Counts the rows ahead: for totals 900, 700 and 700, the later 700 has one higher and one older
// equal, so rank 2.
std::optional<Standing> Records::standing(std::string_view levelId, std::string_view playerId) {
    auto rows = _database.query(
        R"(SELECT (SELECT count(*) FROM scores WHERE level = ?1 AND total > own.total) +
                  (SELECT count(*) FROM scores
                   WHERE level = ?1 AND total = own.total AND turn < own.turn), own.total
           FROM scores AS own WHERE own.level = ?1 AND own.player = ?2)",
        {levelId, playerId});
    if (!rows.next()) return std::nullopt;
    return Standing{.rank = rows.number(0), .score = rows.number(1)};
}

std::vector<Highscore> Records::highscores(std::string_view levelId, std::int64_t limit) {
    auto rows = _database.query(
        R"(SELECT name, total FROM scores JOIN players ON players.id = scores.player
           WHERE level = ? ORDER BY total DESC, turn LIMIT ?)",
        {levelId, limit});
    std::vector<Highscore> list;
    while (rows.next())
        list.push_back({rows.text(0), rows.number(1)});
    return list;
}

// The first report of a receipt stays as it was, with its time of arrival.
void Records::addPayment(const Payment& payment) {
    _database.execute(
        R"(INSERT OR IGNORE INTO payments (receipt, product, store, language, request, received)
           VALUES (?, ?, ?, ?, ?, ?))",
        {payment.receiptId, payment.productId, payment.store, payment.language, payment.request,
         payment.receivedAt});
}

std::vector<Payment> Records::payments() {
    auto rows = _database.query(
        "SELECT receipt, product, store, language, request, received FROM payments ORDER BY rowid");
    std::vector<Payment> list;
    while (rows.next()) {
        list.push_back(
            {rows.text(0), rows.text(1), rows.text(2), rows.text(3), rows.text(4), rows.number(5)});
    }
    return list;
}

}  // namespace server
