#pragma once

#include "framework/mvc/core/Mediator.h"
#include "framework/utils/AdvancedDictionary.h"
#include "game/modules/IModule.h"
#include "game/modules/game/Hold.h"
#include "game/modules/game/component/IKillable.h"

#include <vector>

namespace framework {
class CountdownTimer;
}
namespace tween {
class Timeline;
}

namespace game {

class Character;
class ElementVO;
class ExitEffect;
class HUDMediator;
class LevelAtmosphere;
class LevelBuilder;
class NPC;
class Player;

/// The screen on which a level is played. It owns everything in the level, and applies the rules:
/// GameModuleTiles.cpp has those of entering and leaving tiles, GameModuleRules.cpp those of time,
/// score, death and the exit. `LevelBuilder` makes the board.
class GameModule final : public framework::Mediator, public IModule {
public:
    static constexpr std::string_view NAME = "GameModule";

    using PlayerType = Ref<Player> (*)();

    GameModule();
    static GameModule* instance();

    /// When false, a completed level is not recorded and leads straight back to the map.
    static bool useProgression();
    static void setUseProgression(bool use);

    /// The player class that levels are built with, which also decides the control scheme.
    static PlayerType& playerType();
    template <class T>
    static void setPlayerType() {
        playerType() = []() -> Ref<Player> { return make<T>(); };
    }

    /// Takes the level over. One that cannot be played ends the game with the reason.
    void activate(LevelProxy* data) override;
    void deactivate() override;
    /// Lets go of every hold, so that those still kept let go of nothing.
    void dispose() override;

    /// What a hold keeps still.
    enum class Reach {
        /// Whatever screen shows, the curtain too: for the background.
        Everything,
        /// A level in play. One taken before a level plays, say as the curtain drops into it,
        /// holds that level from the start of its play; one that outlives its level holds the
        /// next. The curtain and the alerts go on moving, so that their buttons can be reached.
        Play,
    };

    /// Freezes canvas, run list, tweens and countdown until every hold has let go, so the
    /// background, a panel and an alert may come and go in any order. Tweens and delayed calls
    /// made while it is held run. The hold may outlive the module.
    Hold hold(Reach reach);

    /// Starts the running level again where it stands, without building it anew.
    void resetLevel();

    /// From the start of play until the level is won, lost or left.
    bool isPlaying() const { return _phase == Phase::Playing; }

    /// Everything of the level hangs below this node. Null before the first level.
    scene::Node* level() const { return _level; }
    scene::Node* cameraPivot() const { return _cameraPivot; }
    framework::CountdownTimer* timer() const { return _timer; }

    // The live lists. Nothing is listed twice, and removing what is not listed does no harm.
    const std::vector<Ref<IGameObject>>& gameObjects() const { return _gameObjects; }
    const std::vector<Ref<NPC>>& npcs() const { return _npcs; }
    const std::vector<Ref<IKillable>>& killables() const { return _killables; }
    void addToGameObjects(IGameObject* object);
    void removeFromGameObjects(IGameObject* object);
    void addToNPCs(NPC* npc);
    void removeFromNPCs(NPC* npc);
    void addToKillables(IKillable* killable);
    void removeFromKillables(IKillable* killable);
    /// Puts a new creature on the board, at home at (x, z), and lists it.
    void addCreature(NPC& creature, double x, double z);

    void tileEntered(ElementVO& tile, Character& character);
    /// `character` is null when a decoy vanishes from the tile.
    void tileLeft(ElementVO& tile, Character* character);

    /// An activator plate was pressed.
    void activateTile(ElementVO& tile);

    int score() const { return _score; }
    /// Never below 0.
    void setScore(int score);
    int treasures() const { return _treasures; }
    void setTreasures(int treasures);

    /// `mod` seconds are added to the countdown at each of its ticks. An id holds one value.
    void addCountDownMod(const std::string& id, double mod);
    void removeCountDownMod(const std::string& id);

    /// Channels from 0 to 255. Only setting the blue one shows the colour.
    int fogColorR() const { return _fogColorR; }
    int fogColorG() const { return _fogColorG; }
    int fogColorB() const { return _fogColorB; }
    void setFogColorR(int red) { _fogColorR = red; }
    void setFogColorG(int green) { _fogColorG = green; }
    void setFogColorB(int blue);
    void setFogColor();

private:
    enum class Phase { Idle, Building, Playing, Ended };
    /// The numbers are those of the death panels.
    enum class DeathReason { TimeOver = 1, Killed = 2 };

    struct Holding {
        int id;
        Reach reach;
    };

    void letGo(int id);
    /// Freezes or thaws the game as its holds and the phase of play ask.
    void syncHolds();
    void freeze(bool everything);
    /// Widens a hold of play to everything, the curtain and the alerts too.
    void stillAll();
    void thaw();

    void createLevel();
    void onBoardComplete();
    void onBuildError(const std::string& cause);
    void resetFogChannels();
    void resetGameObjects();
    void startPlay();
    void startCountdown();
    void disposeGameObjects();
    void clearScene();

    void pressLinks(ElementVO& tile);
    void summonEva(ElementVO& plate);
    void pickUp(ElementVO& tile);

    void syncCountdownPause();
    void applyCountDownMods();
    void onPauseGameTimer(bool pause);
    void onTimeCritical();
    void checkExit();
    void disposeExitEffect();
    /// False when the level was decided already: only its first end counts.
    bool endPlay();
    void completeLevel();
    void storeResult();
    void showSummary();
    void onTimeOver();
    void onPlayerDie();
    void showDeathPanel(DeathReason reason);
    std::string levelLabel() const;

    Phase _phase = Phase::Idle;
    Ref<LevelProxy> _levelProxy;
    Ref<LevelBuilder> _builder;
    Ref<LevelAtmosphere> _atmosphere;
    Ref<scene::Node> _level;
    Ref<scene::Node> _cameraPivot;
    Ref<Player> _player;
    Ref<HUDMediator> _hudMediator;
    Ref<ExitEffect> _exitEffect;

    std::vector<Ref<IGameObject>> _gameObjects;
    std::vector<Ref<NPC>> _npcs;
    std::vector<Ref<IKillable>> _killables;

    int _activators = 0;
    int _score = 0;
    int _treasures = 0;
    bool _exitOpen = false;

    Ref<framework::CountdownTimer> _timer;
    framework::AdvancedDictionary<std::string, double> _countDownMods;
    bool _hourglassRunning = false;
    int _startPlayTime = 0;
    Ref<tween::Timeline> _pausedTimeline;
    /// What moved over the held level when the background came, until it lets go.
    Ref<tween::Timeline> _widenedTimeline;
    std::vector<Holding> _holds;
    int _lastHoldId = 0;
    bool _frozen = false;
    bool _everythingStill = false;

    int _fogColorR = 0;
    int _fogColorG = 0;
    int _fogColorB = 0;
};

}  // namespace game
