#pragma once

#include "framework/mvc/core/NotificationName.h"
#include "platform/base/Ref.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ostrelui3d {
class Element;
}
namespace services {
struct Purchase;
struct PurchaseFailure;
}  // namespace services

namespace game {

class IModule;
class LevelProxy;
class WeightVO;
enum class PowerUpType;

/// The screens, for those who ask for one and need to know nothing else of it.
struct ModuleName {
    static constexpr std::string_view MENU = "MenuMediator";
    static constexpr std::string_view MAP = "MapModule";
    static constexpr std::string_view GAME = "GameModule";
    static constexpr std::string_view EXTRO = "ExtroModule";
};

/// The screen to go to: a module's name, or `{name, level}`.
struct ModuleRequest {
    ModuleRequest(std::string_view name, Ref<LevelProxy> level = nullptr)
        : module(name), data(std::move(level)) {}
    ModuleRequest(const char* name) : module(name) {}

    std::string module;
    Ref<LevelProxy> data;
};

struct PowerUpGain {
    PowerUpType type;
    int amount = 1;
};

using PowerUpStock = std::map<PowerUpType, int>;

/// `Unrecordable` and `Unwritable`: the store was not asked, since the purchase's payment report
/// could not be kept, for want of room in the list of reports or of a disk that takes them.
enum class PurchaseOutcome { Success, Failed, Cancelled, Unrecordable, Unwritable };

std::string toJson(const ModuleRequest& request);
std::string toJson(IModule* module);
std::string toJson(const PowerUpGain& gain);
std::string toJson(const PowerUpStock& stock);
std::string toJson(PurchaseOutcome outcome);

/// Every notification of the game, with the type of its body.
///
///     addNotificationListener(Notification::SCORE_UPDATE, {this, &Counter::show});
///     sendNotification(Notification::SCORE_UPDATE, 300);
struct Notification {
    template <class Body = framework::NoBody>
    using Name = framework::NotificationName<Body>;

    // Start-up and screens.
    static constexpr Name<> CANVAS_READY{"canvasReady"};
    /// The atlas's pixels last only as long as this dispatch.
    static constexpr Name<> PRELOADER_ATLAS_LOADED{"preloaderAtlasLoaded"};
    static constexpr Name<> ASSETS_LOADED{"assetsLoaded"};
    static constexpr Name<> UI_TEXTURES_CREATED{"uiTexturesCreated"};
    static constexpr Name<> ANDROID_ASSET_PACKAGE_INSTALLED{"androidAssetPackageInstalled"};
    static constexpr Name<ModuleRequest> ACTIVATE_MODULE{"activateModule"};
    static constexpr Name<IModule*> MODULE_DEACTIVATED{"moduleDeactivated"};

    // Level play. The numbers are totals so far.
    static constexpr Name<int> SCORE_UPDATE{"scoreUpdate"};
    static constexpr Name<int> TREASURE_COLLECTED{"treasureCollected"};
    static constexpr Name<int> ACTIVATOR_TRIGGERED{"activatorTriggered"};
    static constexpr Name<> EXIT_OPENED{"exitOpened"};
    static constexpr Name<> LEVEL_COMPLETED{"levelCompleted"};
    static constexpr Name<> TIME_CRITICAL{"timeCritical"};
    static constexpr Name<> TIME_OVER{"timeOver"};
    static constexpr Name<> PLAYER_DIED{"playerDied"};
    static constexpr Name<> PLAYER_RESPAWNED{"playerRespawned"};
    static constexpr Name<bool> ENABLE_HUD_BUTTONS{"enableHudButtons"};
    static constexpr Name<> RESET_LEVEL{"resetLevel"};
    /// The weight now carried, or null.
    static constexpr Name<WeightVO*> WEIGHT_COLLECTED{"weightCollected"};
    /// True when Eva's beam starts, false when it ends.
    static constexpr Name<bool> STEAL_SCORE{"stealScore"};

    // Power-ups: true on use, false when the time has run out.
    static constexpr Name<bool> ACTIVATE_SMALL_MUMMY{"activateSmallMummy"};
    static constexpr Name<bool> ACTIVATE_CAMOUFLAGE{"activateCamouflage"};
    static constexpr Name<bool> ACTIVATE_PROTECTION{"activateProtection"};
    static constexpr Name<bool> PAUSE_GAME_TIMER{"pauseGameTimer"};
    /// The torch button sends this listeners first: the player must hold the torch before the
    /// aiming command runs.
    static constexpr Name<> INIT_TORCH{"initTorch"};
    static constexpr Name<Vec3> THROW_TORCH{"throwTorch"};
    static constexpr Name<> END_TORCH{"endTorch"};

    // Economy and map.
    static constexpr Name<> LIFE_REFILL{"lifeRefill"};
    static constexpr Name<> LIFES_UPDATED{"lifesUpdated"};
    /// The signed change, already applied.
    static constexpr Name<int> GOLD_UPDATED{"goldUpdated"};
    static constexpr Name<PowerUpGain> POWER_UP_ADDED{"powerUpAdded"};
    /// Without a stock, the progression's counts hold again.
    static constexpr Name<std::optional<PowerUpStock>> POWER_UPS_UPDATED{"powerUpsUpdated"};
    static constexpr Name<ostrelui3d::Element*> ADD_STOCK_ITEMS_TO{"addStockItemsTo"};
    static constexpr Name<> PLAYER_NAME_UPDATED{"playerNameUpdated"};

    // Store.
    static constexpr Name<> PRODUCTS_LOADED{"productsLoaded"};
    static constexpr Name<> PRODUCTS_ERROR{"productsError"};
    static constexpr Name<const services::Purchase*> PURCHASE_SUCCESS{"purchaseSuccess"};
    static constexpr Name<const services::PurchaseFailure*> PURCHASE_FAILED{"purchaseFailed"};
    /// Null when the store gave no record.
    static constexpr Name<const services::Purchase*> PURCHASE_CANCELED{"purchaseCanceled"};
    static constexpr Name<PurchaseOutcome> PURCHASE_ENDED{"purchaseEnded"};

    // Troubles of the device that the player must hear of.
    /// A save has failed after the last one of its file worked, or after the start.
    static constexpr Name<> SAVE_FAILED{"saveFailed"};
    /// The name of the file that a save which could not be read was kept as.
    static constexpr Name<std::string_view> SAVE_UNREADABLE{"saveUnreadable"};
    static constexpr Name<> LINK_FAILED{"linkFailed"};
};

}  // namespace game
