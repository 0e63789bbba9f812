#pragma once

#include "framework/mvc/core/Proxy.h"
#include "game/model/SaveCipher.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

/// Small JSON documents in the data directory, readable only on the device that wrote them. Make
/// it after `Globals` has the device id.
class LocalStorageProxy final : public framework::Proxy {
public:
    static constexpr std::string_view NAME = "LocalStorageProxy";

    // The types of document, which are also the names of their files.
    static constexpr std::string_view TYPE_PLAYER_STATS = "l6vdq5041kmz585cft";
    static constexpr std::string_view TYPE_PAYMENT = "b0a1c1b0d3ce";
    static constexpr std::string_view TYPE_PLAYER_LOGIN = "b2bc2e583656ba00";

    LocalStorageProxy();
    static LocalStorageProxy* instance();

    /// All or nothing: a failure is reported on stderr and leaves the previous document whole. The
    /// first failure of a file since its last good save also sends `SAVE_FAILED`.
    bool saveData(std::string_view type, const nlohmann::json& value, std::string_view id = "");
    /// Nothing when there is no document. A file that cannot be read counts as none, and is renamed
    /// so that no later save destroys it; `SAVE_UNREADABLE` says what it is called now. Sees every
    /// save asked for before.
    std::optional<nlohmann::json> loadData(std::string_view type);

    /// Runs `save`, which ends in `saveData` of that type, at once; or, while the core carries out
    /// a command or a notification, once when the outermost of them has returned. So what one tap
    /// changes reaches the disk whole, in one write of each document, and the payment reports go
    /// before the progression that credits them. A document whose last save failed is saved again
    /// with each later save of any document, through the `save` that it was last given.
    void saveSoon(std::string_view type, const Callback& save);
    /// Does the waiting writes now, for a save that must not wait, such as on the way out.
    void flush();

    /// Takes room on the disk for a later save of `type` whose text has up to `textLength` bytes,
    /// so that nothing written meanwhile can take it. A sale does this for both documents before
    /// the store is asked. Says whether the disk had the room; a failure is the caller's to tell.
    bool reserve(std::string_view type, std::size_t textLength);
    /// The next save of `type` goes into its room, when it has one.
    void spendRoom(std::string_view type);
    /// Gives the room back to the disk.
    void release(std::string_view type);
    /// Counts `type` as failing without writing it, for a save that must wait for another one that
    /// failed: it is tried again with each later save, as after a failed write.
    void holdBack(std::string_view type);

    bool saveBinary(std::string_view name, ByteView bytes);
    void deleteData(std::string_view type);

private:
    bool write(const std::string& name, const nlohmann::json& value);
    void queue(std::string_view type, const Callback& save);

    SaveCipher _cipher;
    std::set<std::string> _failing;                   // files whose last save failed
    std::map<std::string, bool, std::less<>> _rooms;  // held; whether the next save spends it
    std::vector<std::pair<std::string, Scheduled<void()>>> _waiting;  // payment reports first
    std::map<std::string, Callback, std::less<>> _savers;             // the last of each type
};

}  // namespace game
