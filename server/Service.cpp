/*
 * Turns a decoded form into the JSON reply of the game server. Both public entries go through
 * `answer`, which holds one lock and one transaction around a handler, so handlers may use the
 * records and the kept lists without locking. A handler returns its payload or throws a Refusal,
 * which skips the commit and becomes an error reply. Ranked lists are kept as ready JSON text
 * between requests, so whatever changes a score or a name must also drop the lists it touches.
 */
#include "server/Service.h"

#include "server/Crypto.h"
#include "server/Guard.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace server {
namespace {

using nlohmann::json;

// Values of the form's `m` field, so they cannot be renumbered without the clients. The gaps, 1
// and 5, are refused as unknown.
enum Message : std::uint8_t {
    LOGIN_WITH_DEVICE_ID = 0,
    GET_HIGHSCORE = 2,
    ADD_SCORE = 3,
    CHANGE_NAME = 4,
    GET_BEST_SCORE = 6,
    GET_SERVER_TIME = 7,
};

constexpr std::size_t PLAYER_ID_BYTES = 12;
constexpr std::size_t TOKEN_BYTES = 24;
constexpr std::size_t LONGEST_NAME = 24;
constexpr std::size_t RECEIPT_ID_LENGTH = 16;
constexpr std::int64_t LONGEST_LIST = 1000;
/// Lists of levels kept at once, and their text in all; beyond either, all are read afresh.
constexpr std::size_t MOST_KEPT_LISTS = 256;
constexpr std::size_t MOST_KEPT_LIST_BYTES = 16U << 20U;
/// Half of what the game can show, since a total is the sum of two.
constexpr std::int64_t HIGHEST_SCORE = INT32_MAX / 2;

bool isLowerOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The length is in bytes, and only ASCII passes, so an accented letter is refused. The search for
// a non-space turns away both an empty name and one of blanks.
bool isName(std::string_view name) {
    const auto allowed = [](char c) {
        return isLowerOrDigit(c) || (c >= 'A' && c <= 'Z') || c == ' ' || c == '_' || c == '-';
    };
    return name.size() <= LONGEST_NAME && name.find_first_not_of(' ') != std::string_view::npos &&
           std::ranges::all_of(name, allowed);
}

// Six hex digits always fit an int, and the number runs from 1000 to 9999: `ffffff` is 16777215,
// which leaves 1215 and gives "Explorer 2215". Two players may get the same name.
Player newPlayer(const std::string& deviceDigest) {
    const std::string id = randomHex(PLAYER_ID_BYTES);
    const int number = 1000 + std::stoi(id.substr(0, 6), nullptr, 16) % 9000;
    return {.id = id, .name = fmt::format("Explorer {}", number), .deviceDigest = deviceDigest};
}

}  // namespace

std::int64_t systemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Service::Service(const std::filesystem::path& databaseFile, Settings settings, Clock clock)
    : _records(databaseFile), _settings(std::move(settings)), _clock(std::move(clock)) {}

std::string Service::answerMessage(const Form& form) {
    return answer(&Service::dispatch, form);
}

std::string Service::answerPayment(const Form& form) {
    return answer(&Service::payment, form);
}

// The transaction lives inside the try block, so it has ended before a refusal is answered, and
// the lock outlasts both. Exceptions other than Refusal pass through to the caller. The payload
// goes in unquoted, so a handler must return valid JSON text.
std::string Service::answer(Handler handler, const Form& form) {
    const std::scoped_lock lock{_mutex};
    try {
        Database::Transaction transaction{_records.database()};
        const std::string payload = (this->*handler)(form);
        transaction.commit();
        return fmt::format(R"({{"error":{},"payload":{}}})", static_cast<int>(Error::NONE),
                           payload);
    } catch (const Refusal& refusal) {
        return json{{"error", refusal.error}}.dump();
    }
}

std::string Service::dispatch(const Form& form) {
    switch (form.number("m")) {
    case LOGIN_WITH_DEVICE_ID: return login(form).dump();
    case GET_HIGHSCORE: return highscores(form);
    case ADD_SCORE: return addScore(form).dump();
    case CHANGE_NAME: return changeName(form).dump();
    case GET_BEST_SCORE: return bestScore(form).dump();
    case GET_SERVER_TIME: return json{{"time", _clock()}}.dump();
    default: throw Refusal{Error::UNKNOWN_MESSAGE};
    }
}

std::string Service::payment(const Form& form) {
    return recordPayment(form).dump();
}

// A known device keeps its id and name but gets a new token, and the old one stops working because
// its digest is overwritten. The token itself leaves only in this reply. The guard starts afresh
// from it.
json Service::login(const Form& form) {
    const std::string device = sha256(form.word("id"));
    const auto known = _records.playerByDevice(device);
    Player player = known ? *known : newPlayer(device);
    const std::string token = randomHex(TOKEN_BYTES);
    player.tokenDigest = sha256(token);
    player.lastGuard = guard::seed(token, _settings);
    _records.savePlayer(player);
    return {{"token", token}, {"_id", player.id}, {"time", _clock()}, {"name", player.name}};
}

std::string Service::highscores(const Form& form) {
    const auto limit = static_cast<std::size_t>(form.number("limit", LONGEST_LIST));
    const RankedList& list = rankedList(form.word("levelId"));
    const std::size_t shown = std::min(limit, list.ends.size());
    // Also keeps `shown - 1` below from wrapping round when the list is empty.
    if (shown == 0) return "[]";
    return fmt::format("[{}]", std::string_view{list.entries}.substr(0, list.ends[shown - 1]));
}

// The reference holds only until the lists are next changed, so use it at once, under the lock.
const Service::RankedList& Service::rankedList(const std::string& levelId) {
    // SQLite changes this number when another connection commits to the file, but not for writes
    // of our own; those are covered by `forgetList` and `changeName`.
    std::int64_t version = -1;
    if (auto rows = _records.database().query("PRAGMA data_version"); rows.next())
        version = rows.number(0);
    // Tested before a list is added, so the text can pass its limit by one list.
    if (version != _listsVersion || _lists.size() >= MOST_KEPT_LISTS ||
        _listBytes >= MOST_KEPT_LIST_BYTES) {
        _lists.clear();
        _listBytes = 0;
        _listsVersion = version;
    }
    const auto kept = _lists.find(levelId);
    if (kept != _lists.end()) return kept->second;

    static const RankedList NONE;
    const std::vector<Highscore> entries = _records.highscores(levelId, LONGEST_LIST);
    // A level that nobody has played is quickly read again, and a crowd asking for made-up ones
    // would only push out the lists that are asked for.
    if (entries.empty()) return NONE;
    RankedList list;
    for (const Highscore& entry : entries) {
        // The comma goes before an entry and `ends` marks where each entry stops, so a cut there
        // leaves no stray comma. Two entries of 50 bytes give ends of 50 and 101, and a limit of 1
        // takes the first 50 bytes.
        if (!list.entries.empty()) list.entries += ',';
        list.entries +=
            json{{"playerId", {{"name", entry.name}}}, {"totalScore", entry.totalScore}}.dump();
        list.ends.push_back(list.entries.size());
    }
    _listBytes += list.entries.size();
    return _lists.emplace(levelId, std::move(list)).first->second;
}

// Takes the size off before erasing, so that `_listBytes` stays the sum of the lists kept.
void Service::forgetList(const std::string& levelId) {
    const auto kept = _lists.find(levelId);
    if (kept == _lists.end()) return;
    _listBytes -= kept->second.entries.size();
    _lists.erase(kept);
}

std::size_t Service::keptListBytes() {
    const std::scoped_lock lock{_mutex};
    return _listBytes;
}

// The reply gives the standing after the attempt, which may rest on an earlier score: 300 against
// a best of 500 answers 500. A row exists by then, so `bestScore` does not refuse here.
json Service::addScore(const Form& form) {
    const Player player = authorise(form);
    forgetList(form.word("levelId"));
    _records.addScore(form.word("levelId"), player.id,
                      {.baseScore = form.number("baseScore", HIGHEST_SCORE),
                       .timeBonus = form.number("timeBonus", HIGHEST_SCORE),
                       .seconds = form.number("time")});
    return bestScore(form);
}

// Asks for the device id besides the token. The player saved must be the one `authorise` returned,
// since an older copy would put the guard number back.
json Service::changeName(const Form& form) {
    Player player = authorise(form);
    if (!sameSecret(sha256(form.word("id")), player.deviceDigest)) {
        throw Refusal{Error::NOT_AUTHORISED};
    }
    player.name = form.text("name");
    if (!isName(player.name)) throw Refusal{Error::BAD_NAME};
    _records.savePlayer(player);
    _lists.clear();  // the name may stand in any list
    _listBytes = 0;
    return {{"name", player.name}};
}

json Service::bestScore(const Form& form) {
    const auto standing = _records.standing(form.word("levelId"), form.word("playerId"));
    if (!standing) throw Refusal{Error::NO_SCORE};
    return {{"rank", standing->rank}, {"score", standing->score}};
}

// The digest covers the secret and then these fields in exactly this order. A repeated report gets
// the same reply as the first, though nothing more is stored.
json Service::recordPayment(const Form& form) {
    std::string signedText = _settings.paymentSecret;
    for (const char* field : {"user", "game", "land", "server", "payart", "packid", "receipt_id"}) {
        signedText += form.word(field);
    }
    if (!sameSecret(md5(signedText), form.word("hash"))) throw Refusal{Error::NOT_AUTHORISED};

    const Payment payment{.receiptId = form.word("receipt_id"),
                          .productId = form.word("packid"),
                          .store = form.word("payart"),
                          .language = form.word("land"),
                          .request = form.text("request"),
                          .receivedAt = _clock()};
    // With exceptions turned off, `parse` yields a discarded value for broken text, which is no
    // object either, so both that and a bare array are refused as malformed.
    if (payment.receiptId.size() != RECEIPT_ID_LENGTH ||
        !std::ranges::all_of(payment.receiptId, isLowerOrDigit) ||
        !json::parse(payment.request, nullptr, false).is_object()) {
        throw Refusal{Error::MALFORMED};
    }
    _records.addPayment(payment);
    return {{"receipt_id", payment.receiptId}};
}

// The accepted number is saved as the one the next request must follow. That write belongs to the
// request's transaction, so a later refusal, such as a bad name, leaves it uncommitted.
Player Service::authorise(const Form& form) {
    auto player = _records.playerById(form.word("playerId"));
    const std::string tokenDigest = sha256(form.word("token"));
    const std::int64_t number = form.number("c");
    if (!player || !sameSecret(tokenDigest, player->tokenDigest) ||
        !guard::follows(number, player->lastGuard)) {
        throw Refusal{Error::NOT_AUTHORISED};
    }
    player->lastGuard = number;
    _records.savePlayer(*player);
    return *player;
}

}  // namespace server
