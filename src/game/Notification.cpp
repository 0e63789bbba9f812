#include "game/Notification.h"

#include "game/model/vo/PowerUpType.h"
#include "game/modules/IModule.h"

#include <nlohmann/json.hpp>

namespace game {

std::string toJson(const ModuleRequest& request) {
    const std::string name = framework::toJson(request.module);
    return request.data ? R"({"module":)" + name + R"(,"data":{}})" : name;
}

std::string toJson(IModule* module) {
    return module ? framework::toJson(module->name()) : "null";
}

std::string toJson(const PowerUpGain& gain) {
    return nlohmann::json{{"type", keyOf(gain.type)}, {"amount", gain.amount}}.dump();
}

std::string toJson(const PowerUpStock& stock) {
    auto counts = nlohmann::json::object();
    for (const auto& [type, count] : stock)
        counts[std::string(keyOf(type))] = count;
    return counts.dump();
}

std::string toJson(PurchaseOutcome outcome) {
    if (outcome == PurchaseOutcome::Success) return R"("purchase:success")";
    return outcome == PurchaseOutcome::Failed ? R"("purchase:failed")" : R"("purchase:cancelled")";
}

}  // namespace game
