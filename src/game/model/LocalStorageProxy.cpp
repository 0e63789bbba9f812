#include "game/model/LocalStorageProxy.h"

#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/JsonView.h"
#include "platform/base/Complain.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"

#include <nlohmann/json.hpp>

#include <cstring>

namespace game {
namespace {

namespace fs = std::filesystem;

runtime::PerRun<Weak<LocalStorageProxy>> current;

/// The name that the file is kept under now.
std::string setAside(const fs::path& file, std::string_view cause) {
    std::error_code error;
    fs::path aside;
    int number = 0;
    do {
        aside = fmt::format("{}.unreadable-{}", file.string(), ++number);
    } while (fs::exists(aside, error));
    fs::rename(file, aside, error);
    complain("Cannot read {}: {}\n{}\n", file.string(), cause,
             error ? "Nor can it be set aside: " + error.message()
                   : "It is kept as " + aside.filename().string());
    return (error ? file : aside).filename().string();
}

}  // namespace

LocalStorageProxy::LocalStorageProxy() : Proxy(NAME), _cipher(Globals::deviceUID()) {
    core()->registerProxy(this);
    core()->onSettled.add({this, &LocalStorageProxy::flush});
    *current = this;
    // A kill during a save leaves its temporary file behind, and one during a sale its rooms,
    // which would keep the disk full for ever.
    for (const std::string_view type : {TYPE_PAYMENT, TYPE_PLAYER_STATS})
        runtime::removeLeftovers(runtime::dataDir() / type);
}

LocalStorageProxy* LocalStorageProxy::instance() {
    return *current;
}

bool LocalStorageProxy::saveData(std::string_view type, const nlohmann::json& value,
                                 std::string_view id) {
    std::string name = fmt::format("{}{}{}", type, id.empty() ? "" : "-", id);
    if (write(name, value)) {
        _failing.erase(name);
        return true;
    }
    // Once for each spell of failures: a save at every step must not bury the player in notices.
    if (_failing.insert(std::move(name)).second) sendNotification(Notification::SAVE_FAILED);
    return false;
}

void LocalStorageProxy::holdBack(std::string_view type) {
    // What it waits for has failed, and has said so.
    const bool told = !_failing.empty();
    if (_failing.emplace(type).second && !told) sendNotification(Notification::SAVE_FAILED);
}

bool LocalStorageProxy::write(const std::string& name, const nlohmann::json& value) {
    Bytes sealed;
    try {
        sealed = _cipher.seal(writeJson(value));
    } catch (const std::length_error& error) {
        complain("Cannot save {}: {}\n", name, error.what());
        return false;
    }
    const auto room = _rooms.find(name);
    const bool intoRoom = room != _rooms.end() && room->second;
    // A write into a room that fails keeps it, and the next save of the file tries it again.
    if (!runtime::writeFile(runtime::dataDir() / name, sealed, intoRoom)) return false;
    if (intoRoom) _rooms.erase(room);
    return true;
}

bool LocalStorageProxy::reserve(std::string_view type, std::size_t textLength) {
    const std::size_t size =
        SaveCipher::longestSeal(std::min(textLength, SaveCipher::LONGEST_TEXT));
    if (!runtime::reserveRoom(runtime::dataDir() / type, size)) {
        complain("Cannot set aside {} bytes for {}: {}\n", size, type, std::strerror(errno));
        _rooms.erase(std::string{type});
        return false;
    }
    _rooms.insert_or_assign(std::string{type}, false);
    return true;
}

void LocalStorageProxy::spendRoom(std::string_view type) {
    if (const auto room = _rooms.find(type); room != _rooms.end()) room->second = true;
}

void LocalStorageProxy::release(std::string_view type) {
    if (const auto room = _rooms.find(type); room != _rooms.end()) {
        _rooms.erase(room);
        runtime::releaseRoom(runtime::dataDir() / type);
    }
}

void LocalStorageProxy::saveSoon(std::string_view type, const Callback& save) {
    _savers.insert_or_assign(std::string{type}, save);
    queue(type, save);
    // Otherwise a report that met a full disk would live only in memory until its own next save.
    for (const std::string& failing : _failing) {
        if (const auto saver = _savers.find(failing); saver != _savers.end())
            queue(failing, saver->second);
    }
    if (!core()->isBusy()) flush();
}

void LocalStorageProxy::queue(std::string_view type, const Callback& save) {
    const auto waiting = std::ranges::find(_waiting, type, &decltype(_waiting)::value_type::first);
    if (waiting != _waiting.end()) {
        waiting->second = save;
    } else {
        _waiting.emplace(type == TYPE_PAYMENT ? _waiting.begin() : _waiting.end(),
                         std::string{type}, save);
    }
}

void LocalStorageProxy::flush() {
    // One at a time: a write may start a command, whose end flushes again.
    while (!_waiting.empty()) {
        const Scheduled<void()> save = std::move(_waiting.front().second);
        _waiting.erase(_waiting.begin());
        save();
    }
}

std::optional<nlohmann::json> LocalStorageProxy::loadData(std::string_view type) {
    flush();
    const fs::path file = runtime::dataDir() / type;
    if (std::error_code error; !fs::exists(file, error) && !error) {
        saveBinary(type, {});
        return std::nullopt;
    }
    try {
        const std::optional<Bytes> bytes = runtime::readFile(file);
        if (!bytes) throw FormatError("it cannot be opened");
        if (bytes->empty()) return std::nullopt;
        return std::make_optional(parseJson(_cipher.open(*bytes), "its text"));
    } catch (const std::runtime_error& error) {
        sendNotification(Notification::SAVE_UNREADABLE, setAside(file, error.what()));
        return std::nullopt;
    }
}

bool LocalStorageProxy::saveBinary(std::string_view name, ByteView bytes) {
    return runtime::writeFile(runtime::dataDir() / name, bytes);
}

void LocalStorageProxy::deleteData(std::string_view type) {
    std::error_code ignored;
    fs::remove(runtime::dataDir() / type, ignored);
}

}  // namespace game
