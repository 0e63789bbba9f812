#pragma once

#include "framework/mvc/patterns/startup/StartupProxy.h"
#include "framework/utils/CountdownTimer.h"
#include "game/model/backend/Replies.h"
#include "game/model/vo/PlayerProgressionVO.h"

#include <cmath>
#include <optional>
#include <set>

namespace services {
struct Purchase;
}

namespace game {

/// The player: the login, the saved progression, and the lives with their refill. Refills are
/// measured on the server's clock, so that time away from the game counts; without a server they
/// run only while the game does.
class PlayerInfoProxy final : public framework::StartupProxy {
public:
    static constexpr std::string_view NAME = "PlayerInfoProxy";

    PlayerInfoProxy();
    static PlayerInfoProxy* instance();

    /// Logs in and, whether that works or not, loads the progression.
    void init() override;
    void loadProgressionLocal();
    /// Does nothing until the progression has been loaded. Inside a command or a notification the
    /// write waits for the outermost to end (`LocalStorageProxy::saveSoon`).
    void save(bool db = false);

    /// Change it in place, then `save`.
    PlayerProgressionVO& progression() { return _progression; }

    int lifes() const { return _progression.lifes; }
    /// Negative to take lives. Keeps them between 0 and the slots, saves, and returns the count.
    int addLife(int value);
    /// Counts down to the next life.
    framework::CountdownTimer* refillTimer() const { return _refillTimer; }

    int currentLevelIndex() const { return _progression.currentLevelIndex; }
    void setCurrentLevelIndex(int index) { _progression.currentLevelIndex = index; }
    /// The result of the level chosen last; null when it has none. Valid until `updateLevel`.
    PlayerLevelInfoVO* getCurrentLevel();
    std::vector<PlayerLevelInfoVO>& getPlayedLevels() { return _progression.levelInfo; }
    /// Stores a completion in place of the one before, better or not, and saves.
    void updateLevel(const std::string& id, double baseScore, double timeBonus, int stars,
                     double remainingTime, double playedTime);

    /// Both only keep the record and save; the caller changes the gold.
    void addPurchase(PurchaseRecord record);
    void addGoldSpending(std::string_view type, int amount);
    /// Adds the gold of a store purchase and keeps its record, in one save.
    void creditPurchase(const services::Purchase& purchase, int gold);
    /// Whether the purchase of that store order has been credited.
    bool holdsPurchase(std::string_view transactionId) const;
    /// Whether the progression on the disk, as last read or written, credits it.
    bool keepsPurchase(const std::string& transactionId) const;
    /// Takes room on the disk for the save that credits one more purchase
    /// (`LocalStorageProxy::reserve`).
    bool reserveRoomForPurchase() const;

    /// Empty until a login has succeeded.
    const std::string& token() const { return _login.token; }
    const std::string& playerId() const { return _login.playerId; }
    const std::string& playerName() const { return _login.name; }
    void setPlayerName(std::string name) { _login.name = std::move(name); }

private:
    void write();
    void onLogin(const Reply<Login>& reply);
    void onDeactivate();
    void onActivate();

    bool isFull() const { return lifes() >= _progression.slots; }
    /// A save that lacks the start reads it as not a number, which must not pass for a running
    /// refill, or the next lost life would never come back.
    bool isRefilling() const {
        const double start = _progression.lifeRefillStartTime;
        return start != PlayerProgressionVO::NO_REFILL && !std::isnan(start);
    }
    void changeLifes(double change);
    void onRefillStarted(const Reply<ServerTime>& reply);
    void onRefillComplete();
    void grantRefilledLife();
    void checkRefill(bool wakeUp = false);
    void catchUpRefill(std::optional<double> serverTime, bool wakeUp);

    PlayerProgressionVO _progression;
    bool _loaded = false;
    bool _saveToServer = false;  // with the next write
    Login _login;
    Ref<framework::CountdownTimer> _refillTimer;
    std::set<std::string> _purchasesOnDisk;  // their orders
};

}  // namespace game
