#pragma once

#include "server/Form.h"
#include "server/Records.h"
#include "server/Settings.h"

#include <functional>
#include <mutex>

#include <nlohmann/json_fwd.hpp>

namespace server {

/// Milliseconds since the epoch.
using Clock = std::function<std::int64_t()>;
std::int64_t systemTime();

/// Answers the game's messages and payment reports, as docs/server-protocol.md describes them.
/// Any thread may call it; requests are served one at a time, each wholly or not at all.
class Service {
public:
    Service(const std::filesystem::path& databaseFile, Settings settings, Clock clock = systemTime);

    /// Both give the JSON text of the reply.
    std::string answerMessage(const Form& form);
    std::string answerPayment(const Form& form);

private:
    using Handler = nlohmann::json (Service::*)(const Form&);

    std::string answer(Handler handler, const Form& form);

    nlohmann::json dispatch(const Form& form);
    nlohmann::json login(const Form& form);
    nlohmann::json highscores(const Form& form);
    nlohmann::json addScore(const Form& form);
    nlohmann::json changeName(const Form& form);
    nlohmann::json bestScore(const Form& form);
    nlohmann::json recordPayment(const Form& form);

    /// The player whose id, token and guard number the form carries. Spends the guard number.
    Player authorise(const Form& form);

    std::mutex _mutex;
    Records _records;
    Settings _settings;
    Clock _clock;
};

}  // namespace server
