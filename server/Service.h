#pragma once

#include "server/Form.h"
#include "server/Records.h"
#include "server/Settings.h"

#include <functional>
#include <mutex>
#include <unordered_map>
#include <vector>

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

    /// The text of the highscore lists that it keeps, in all.
    std::size_t keptListBytes();

private:
    /// Each gives the JSON text of its payload.
    using Handler = std::string (Service::*)(const Form&);

    /// A level's list at its longest, as JSON text without its brackets.
    struct RankedList {
        std::string entries;
        std::vector<std::size_t> ends;  ///< where each entry ends in `entries`
    };

    std::string answer(Handler handler, const Form& form);

    std::string dispatch(const Form& form);
    std::string payment(const Form& form);
    nlohmann::json login(const Form& form);
    std::string highscores(const Form& form);
    /// The level's list, kept until a score or a name changes it.
    const RankedList& rankedList(const std::string& levelId);
    void forgetList(const std::string& levelId);
    nlohmann::json addScore(const Form& form);
    nlohmann::json changeName(const Form& form);
    nlohmann::json bestScore(const Form& form);
    nlohmann::json recordPayment(const Form& form);

    /// The player whose id, token and guard number the form carries. Spends the guard number.
    Player authorise(const Form& form);

    std::mutex _mutex;
    Records _records;
    /// A crowd that asks for the longest list would otherwise have it read and written out for
    /// each of them, some milliseconds apiece, while everyone else waits behind it.
    std::unordered_map<std::string, RankedList> _lists;
    std::size_t _listBytes = 0;
    /// Of the database when `_lists` were read. Another program that writes to it changes it.
    std::int64_t _listsVersion = -1;
    Settings _settings;
    Clock _clock;
};

}  // namespace server
