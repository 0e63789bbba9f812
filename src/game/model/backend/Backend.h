#pragma once

#include "framework/utils/PRNG.h"
#include "game/model/backend/DataLoader.h"

namespace game {

struct PlayerProgressionVO;

/// The client of the game server (docs/server-protocol.md). Nothing is retried.
///
///     _request = Backend::instance()->getHighscores(id, 50, {this, &Panel::show});
///     void Panel::show(const Reply<Highscores>& reply);
class Backend final : public virtual Object {
public:
    enum Message {
        LOGIN_WITH_DEVICE_ID = 0,
        LOGIN_WITH_EMAIL = 1,
        GET_HIGHSCORE = 2,
        ADD_SCORE = 3,
        CHANGE_NAME = 4,
        SAVE_PROGRESSION = 5,
        GET_BEST_SCORE = 6,
        GET_SERVER_TIME = 7,
    };

    /// Use `instance`: this throws while there is one.
    Backend();
    static Backend* instance();
    static Backend* getInstance() { return instance(); }
    void init() {}

    /// The game data, from the application's own files. The payload lasts for the call.
    Ref<DataLoader> getInitMessage(const OnReply<JsonView>& callback);
    Ref<DataLoader> loginWithDeviceID(const std::string& deviceId, const OnReply<Login>& callback);
    Ref<DataLoader> getServerTime(const OnReply<ServerTime>& callback);
    Ref<DataLoader> getHighscores(const std::string& levelId, int limit,
                                  const OnReply<Highscores>& callback);

    // Without a login these send nothing, return null and never call back.
    Ref<DataLoader> getBestScore(const std::string& levelId, const std::string& playerId,
                                 const OnReply<Standing>& callback);
    Ref<DataLoader> addScore(const std::string& levelId, const std::string& playerId,
                             double baseScore, double timeBonus, double time,
                             const OnReply<Standing>& callback);
    Ref<DataLoader> changeName(const std::string& deviceId, const std::string& name,
                               const OnReply<NoPayload>& callback);

    /// The server keeps no progress, so this sends nothing and never calls back.
    void saveProgression(const PlayerProgressionVO&, const OnReply<NoPayload>& = {}) {}

    /// Reads the answer to a request, and hands it to the callback.
    void parse(const ResourceMethod& resource, const runtime::Form& requestVars, Bytes data,
               const OnReply<JsonView>& callback);

    bool isLoggedIn() const { return !_token.empty(); }
    const std::string& token() const { return _token; }
    const std::string& playerId() const { return _playerId; }

private:
    void keepLogin(const Login& login);
    runtime::Form withCredentials(runtime::Form fields);

    std::string _token;
    std::string _playerId;
    framework::PRNG _guard;
};

}  // namespace game
