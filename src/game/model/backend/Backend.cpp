/*
 * Builds the form for each message to the game server and turns the JSON that comes back into
 * typed replies. A method such as getHighscores goes through post, which wraps the caller's
 * callback in one that reads the payload, and a DataLoader sends the form. The DataLoader hands
 * the answer to Backend::parse, which opens the envelope, keeps a successful login and then calls
 * the wrapper. The token, the player id and the guard generator are set together by that login,
 * and addScore and changeName draw on them.
 */
#include "game/model/backend/Backend.h"

#include "framework/utils/TextCompress.h"
#include "game/model/AppSettingsProxy.h"
#include "game/model/Utf8.h"
#include "platform/base/Numbers.h"
#include "platform/runtime/PerRun.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using runtime::Form;

constexpr const char* WRONG_SHAPE = "the reply is not what was asked for";

runtime::PerRun<Ref<Backend>> current;

// Each of these is false for a payload of the wrong shape.

bool read(JsonView json, Login& login) {
    // An empty token must fail here, because isLoggedIn takes an empty token for no login. The
    // name may be empty.
    login = {json["token"].text(), json["_id"].text(), json["name"].text(), json["time"].number()};
    return !login.token.empty() && !login.playerId.empty() && json["time"].isNumber();
}

bool read(JsonView json, ServerTime& time) {
    time = {json["time"].number()};
    return json["time"].isNumber();
}

bool read(JsonView json, Highscores& list) {
    for (const JsonView entry : json.items()) {
        const JsonView name = entry["playerId"]["name"];
        if (!name.isText() || !entry["totalScore"].isNumber()) return false;
        list.push_back({name.text(), toInt(entry["totalScore"].number())});
    }
    // An empty array is a good list with no entries. Entries read before a bad one stay in `list`,
    // but post then replaces the whole reply.
    return json.isArray();
}

bool read(JsonView json, Standing& standing) {
    // Ranks count from 0, and the upper bound leaves room to add 1 without overflow.
    standing = {json["rank"].whole(), toInt(json["score"].number())};
    return json["rank"].isWhole() && standing.rank >= 0 && standing.rank < INT32_MAX &&
           json["score"].isNumber();
}

bool read(JsonView, NoPayload&) {
    return true;
}

// The type of the payload picks the overload of `read`, so a new reply type needs one of its own.
// The message number travels as the field `m`, which isLogin looks for later.
template <class Payload>
Ref<DataLoader> post(Backend::Message message, Form fields, const OnReply<Payload>& callback) {
    fields.emplace_back("m", std::to_string(message));
    const Scheduled<void(const Reply<Payload>&)> kept{callback};
    return make<DataLoader>(ResourceMethod::MESSAGE, std::move(fields),
                            [kept](const Reply<JsonView>& raw) {
                                Reply<Payload> reply{.error = raw.error, .cause = raw.cause};
                                // The payload is read only if the server reported success. A rank
                                // of -1 with error 0 therefore reaches the caller as error 99,
                                // with an empty payload.
                                if (reply.ok() && !read(raw.payload, reply.payload)) {
                                    reply = {.error = TRANSPORT_ERROR, .cause = WRONG_SHAPE};
                                }
                                kept(reply);
                            });
}

bool isLogin(const Form& fields) {
    return std::ranges::any_of(fields, [](const auto& field) {
        return field.first == "m" &&
               (field.second == std::to_string(Backend::LOGIN_WITH_DEVICE_ID) ||
                field.second == std::to_string(Backend::LOGIN_WITH_EMAIL));
    });
}

/// From 1 to 2147483646. The server works out the same.
std::int32_t guardSeed(std::string_view token) {
    constexpr std::int64_t states = 2147483646;
    const AppSettings& settings = AppSettingsProxy::settings();
    const std::int64_t sum = utf8::sumOfCodeUnits(token) + settings.guardAddend;
    // The sum is reduced before the multiplication, so the product of a value below 2^31 and a
    // 32-bit multiplier fits in 64 bits. With token "ab", addend 5 and multiplier 3, it is (97 +
    // 98 + 5) * 3 + 1 = 601.
    return static_cast<std::int32_t>(sum % states * settings.guardMultiplier % states + 1);
}

// Goes through an int because std::to_string would write the double 12 as "12.000000".
std::string wholeText(double value) {
    return std::to_string(toInt(value));
}

}  // namespace

Backend::Backend() {
    if (*current) {
        throw std::logic_error(
            "Backend is a singleton class, use 'Backend.getInstance()' instead.");
    }
    *current = this;
}

Backend* Backend::instance() {
    // The result of make can be dropped: the constructor has already stored a Ref to the new
    // object in `current`.
    if (!*current) make<Backend>();
    return *current;
}

Ref<DataLoader> Backend::getInitMessage(const OnReply<JsonView>& callback) {
    const ResourceMethod& boot = ResourceMethod::GET_INIT_MESSAGE;
    // Giving the resource as the URL too keeps DataLoader from putting the server's address in
    // front of it.
    return make<DataLoader>(boot, Form{}, callback, std::string{boot.resource});
}

Ref<DataLoader> Backend::loginWithDeviceID(const std::string& deviceId,
                                           const OnReply<Login>& callback) {
    return post(LOGIN_WITH_DEVICE_ID, {{"id", deviceId}}, callback);
}

Ref<DataLoader> Backend::getServerTime(const OnReply<ServerTime>& callback) {
    return post(GET_SERVER_TIME, {}, callback);
}

Ref<DataLoader> Backend::getHighscores(const std::string& levelId, int limit,
                                       const OnReply<Highscores>& callback) {
    return post(GET_HIGHSCORE, {{"levelId", levelId}, {"limit", std::to_string(limit)}}, callback);
}

Ref<DataLoader> Backend::getBestScore(const std::string& levelId, const std::string& playerId,
                                      const OnReply<Standing>& callback) {
    // This needs a login but sends no credentials, so it leaves the guard's sequence where it was.
    if (!isLoggedIn()) return nullptr;
    return post(GET_BEST_SCORE, {{"levelId", levelId}, {"playerId", playerId}}, callback);
}

Ref<DataLoader> Backend::addScore(const std::string& levelId, const std::string& playerId,
                                  double baseScore, double timeBonus, double time,
                                  const OnReply<Standing>& callback) {
    if (!isLoggedIn()) return nullptr;
    const Form fields{{"levelId", levelId},
                      {"playerId", playerId},
                      {"baseScore", wholeText(baseScore)},
                      {"timeBonus", wholeText(timeBonus)},
                      {"time", wholeText(time)}};
    return post(ADD_SCORE, withCredentials(fields), callback);
}

Ref<DataLoader> Backend::changeName(const std::string& deviceId, const std::string& name,
                                    const OnReply<NoPayload>& callback) {
    if (!isLoggedIn()) return nullptr;
    // The player id is the one kept from the login, whereas addScore takes its id from the caller.
    const Form fields{{"playerId", _playerId}, {"id", deviceId}, {"name", name}};
    return post(CHANGE_NAME, withCredentials(fields), callback);
}

// Each call draws the next number from `_guard`, so call it once for each message that is sent; a
// form that is built and dropped would skip a number.
Form Backend::withCredentials(Form fields) {
    fields.emplace_back("token", _token);
    fields.emplace_back("c", std::to_string(_guard.nextInt()));
    return fields;
}

void Backend::parse(const ResourceMethod& resource, const Form& requestVars, Bytes data,
                    const OnReply<JsonView>& callback) {
    const bool isPacked = resource.dataFormat == ResourceMethod::DataFormat::BINARY;
    // The views given to the callback point into this local document, so a payload must not be
    // kept after the call.
    nlohmann::json document;
    try {
        document = parseJson(isPacked ? framework::TextCompress::uncompressFromByteArray(data)
                                      : toText(data),
                             "its text");
    } catch (const std::runtime_error& error) {
        return callback({.error = TRANSPORT_ERROR, .cause = error.what()});
    }
    const JsonView root{document};
    // A packed file has no envelope, so its whole document is the payload. A text answer looks
    // like {"error": 0, "payload": {...}}.
    if (isPacked) return callback({.payload = root});
    if (!root["error"].isWhole()) return callback({.error = TRANSPORT_ERROR, .cause = WRONG_SHAPE});

    const Reply<JsonView> reply{.error = root["error"].whole(), .payload = root["payload"]};
    // The login is kept before the callback runs, so the callback can already send messages that
    // need one. A login payload of the wrong shape changes nothing here.
    if (Login login; reply.ok() && isLogin(requestVars) && read(reply.payload, login)) {
        keepLogin(login);
    }
    callback(reply);
}

void Backend::keepLogin(const Login& login) {
    _token = login.token;
    _playerId = login.playerId;
    // A new login restarts the sequence from the seed of its own token, so `_token` must be set
    // first.
    _guard = framework::PRNG{guardSeed(_token)};
}

}  // namespace game
