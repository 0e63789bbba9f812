/*
 * Renders notification bodies as JSON text, with one overload for each body type handled here.
 */
#include "game/Notification.h"

#include "game/model/vo/PowerUpType.h"
#include "game/modules/IModule.h"

#include <nlohmann/json.hpp>

namespace game {

std::string toJson(const ModuleRequest& request) {
    const std::string name = framework::toJson(request.module);
    // A level shows only as an empty object, marking that one was given; its contents are left
    // out. Without a level the result is the bare module name.
    return request.data ? R"({"module":)" + name + R"(,"data":{}})" : name;
}

std::string toJson(IModule* module) {
    return module ? framework::toJson(module->name()) : "null";
}

std::string toJson(const PowerUpGain& gain) {
    return nlohmann::json{{"type", keyOf(gain.type)}, {"amount", gain.amount}}.dump();
}

std::string toJson(const PowerUpStock& stock) {
    // Starts as an object because a default json value is null; an empty stock thus gives {}.
    auto counts = nlohmann::json::object();
    for (const auto& [type, count] : stock)
        counts[std::string(keyOf(type))] = count;
    return counts.dump();
}

std::string toJson(PurchaseOutcome outcome) {
    switch (outcome) {
    case PurchaseOutcome::Success: return R"("purchase:success")";
    case PurchaseOutcome::Failed: return R"("purchase:failed")";
    case PurchaseOutcome::Cancelled: return R"("purchase:cancelled")";
    case PurchaseOutcome::Unrecordable: return R"("purchase:unrecordable")";
    case PurchaseOutcome::Unwritable: return R"("purchase:unwritable")";
    }
    // Reached only by a value outside the enumerators.
    return "null";
}

}  // namespace game
