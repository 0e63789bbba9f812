#pragma once

#include "framework/mvc/patterns/startup/StartupProxy.h"
#include "game/model/backend/Replies.h"
#include "game/model/vo/ElementVO.h"
#include "game/model/vo/GameData.h"
#include "game/model/vo/LevelDocument.h"
#include "game/model/vo/NPCVO.h"
#include "game/model/vo/TorchVO.h"
#include "game/model/vo/TreasureVO.h"
#include "game/model/vo/WeightVO.h"

#include <span>

namespace game {

/// Serves the game data: prototypes, levels and tuning. Durations are seconds, prices are gold.
class GameDataProxy final : public framework::StartupProxy {
public:
    static constexpr std::string_view NAME = "GameDataProxy";

    GameDataProxy();
    static GameDataProxy* instance();

    /// Fetches the document, and hands its texts, sounds and render presets to their users.
    void init() override;
    /// Only keeps a document, for tools and tests that skip the start-up.
    void setGameData(GameData gameData);

    /// By the N of "tile" + N and of "scenery" + N.
    const std::map<int, TilePrototype>& actionTiles() const { return _actionTiles; }
    const std::map<int, TilePrototype>& sceneryTiles() const { return _sceneryTiles; }
    /// The highest N, plus one.
    int numActionTiles() const;
    const ById<ExtraPrototype>& extras() const { return _data.extras; }
    const TuningTree& globals() const { return _data.globals; }

    // New records; null for an id without a prototype.
    Ref<ElementVO> getBaseTileVO(std::string_view tileId) const;
    Ref<TreasureVO> getTreasureVO(std::string_view id) const;
    Ref<WeightVO> getWeightVO(std::string_view id) const;
    Ref<TorchVO> getTorchVO(std::string_view id) const;
    Ref<NPCVO> getNPCVO(std::string_view id, const CreatureProperties& props = {}) const;

    /// Map 0 is the campaign, and map 1 holds each level's miniature. Empty for an unknown map.
    std::span<const std::string> getLevelIDs(int mapIndex = 0) const;
    std::span<const std::string> getLevelIDsByName(std::string_view mapName) const;
    /// The level text that a `LevelProxy` is made from; empty when there is none.
    std::string_view getLevelDataString(std::string_view id) const;
    std::string_view getLevelDataByIndex(int index, int mapIndex = 0) const;
    /// Decoded, to draw a miniature from. Throws a FormatError that names the level.
    LevelDocument getLevelObject(std::string_view id) const;
    LevelDocument getLevelObjectByIndex(int index, int mapIndex = 0) const;
    /// The id under which a level text is kept; empty for a text from elsewhere.
    std::string_view getLevelID(std::string_view text) const;

    double playerMaxLifes() const { return rules().player.maxLifes; }
    double playerRefillLifeTime() const { return rules().player.refillLifeTime * 60; }
    double playerMoveDuration() const { return rules().player.moveDuration; }
    double playerMoveDurationWeightFac() const { return rules().player.moveDurationWeightFac; }
    /// Tiles a frame, at 60 frames a second.
    double playerMoveSpeed() const { return rules().player.varnMoveSpeed; }
    double playerRotationSteps() const { return rules().player.varnRotationSteps; }
    double playerTileTriggerRadius() const { return rules().player.varnTileTriggerRadius; }

    int getLifeGoldPrice() const { return rules().player.gold; }
    int initialSlots() const { return rules().slots.initialValue; }
    int slotsStartPrice() const { return rules().slots.startPrice; }
    int slotsPriceRaise() const { return rules().slots.priceRaise; }
    int getNextSlotGoldPrice() const;
    int initialGold() const { return rules().initialGold; }
    int goldBonus3Stars() const { return rules().goldBonus3Stars; }
    int tellAFriendLifesBonus() const { return rules().tellAFriendLifesBonus; }
    double treasuresGoalFac() const { return rules().gemsGoalFac; }
    double getMaxCameraRotation() const { return rules().maxCamRotate; }

    /// Null for a tip without an entry.
    const std::string* getTutorialInfo(std::string_view id) const;
    double tutorialTimePerChar() const { return rules().tutorialTimePerChar; }

    int getPowerUpGoldPrice(PowerUpType type) const { return powerUp(type).gold; }
    int getPowerUpMaxValuePerLevel(PowerUpType type) const { return powerUp(type).maxValue; }
    double getCamouflageDuration() const { return powerUp(PowerUpType::CAMOUFLAGE).duration; }
    double getProtectionDuration() const { return powerUp(PowerUpType::PROTECTION).duration; }
    double getHourGlassDuration() const { return powerUp(PowerUpType::HOURGLASS).duration; }
    double getHourGlassMaxValue() const { return powerUp(PowerUpType::HOURGLASS).maxValue; }
    double getSmallMummyDuration() const { return powerUp(PowerUpType::MUMMY).duration; }
    double getSmallMummyCooldown() const { return powerUp(PowerUpType::MUMMY).cooldown; }

    double baseValueFactor() const { return globals().scores.factorBaseValue; }
    double score2StarsFac() const { return globals().scores.factor2stars; }
    double score3StarsFac() const { return globals().scores.factor3stars; }
    double bonusPointsPerSecond() const { return globals().scores.bonusPointsPerSecond; }
    int getTimeBonusPoints(int seconds) const;
    /// Of "activator" or a treasure: a fresh draw from its range, as a multiple of 10.
    int getItemScore(std::string_view id) const;
    int getItemCredits(std::string_view id) const;

    const ById<int>& products() const { return globals().products; }
    const std::vector<RenderPreset>& renderFeatures() const { return globals().renderFeatures; }
    const std::vector<std::string>& getMapSettings() const { return globals().mapSettings; }
    const std::string& androidPackageURL() const { return globals().androidPackageURL; }

private:
    void onLoaded(const Reply<JsonView>& reply);
    std::string_view levelIdAt(int index, int mapIndex) const;

    const TuningTree::Game& rules() const { return globals().game; }
    const TuningTree::PowerUp& powerUp(PowerUpType type) const {
        return rules().powerUps[static_cast<std::size_t>(type)];
    }

    GameData _data;
    std::map<int, TilePrototype> _actionTiles;
    std::map<int, TilePrototype> _sceneryTiles;
};

}  // namespace game
