/*
 * Runs a level from request to teardown, with _phase recording how far it has come. activate
 * checks the level and, after a short wait, createLevel builds it; onBoardComplete and then
 * startPlay open it, resetLevel starts it over, and deactivate takes it down. Game objects
 * register in lists through which they are reset and disposed of. Freezing is separate: callers
 * take holds, and syncHolds weighs those against the phase to freeze or thaw the canvas, run list
 * and tweens. startPlay, resetLevel and deactivate change the phase and therefore call syncHolds
 * near their end.
 */
#include "game/modules/game/GameModule.h"

#include "framework/sound/SoundFX.h"
#include "framework/utils/ArrayUtilities.h"
#include "framework/utils/CountdownTimer.h"
#include "game/Globals.h"
#include "game/Notification.h"
#include "game/model/AssetsProxy.h"
#include "game/model/FlurryProxy.h"
#include "game/model/LevelProxy.h"
#include "game/modules/game/actions/InitTorchAction.h"
#include "game/modules/game/board/LevelAtmosphere.h"
#include "game/modules/game/board/LevelBuilder.h"
#include "game/modules/game/component/Player.h"
#include "game/modules/game/component/creature/NPC.h"
#include "game/modules/game/component/effect/TutorialMarkerManager.h"
#include "game/modules/game/ui/hud/HUDMediator.h"
#include "game/modules/map/MapModule.h"
#include "game/sound/AmbientRumble.h"
#include "game/sound/AmbientSound.h"
#include "game/sound/Sound.h"
#include "game/view/canvas/CanvasMediator.h"
#include "game/view/canvas/component/CameraShaker.h"
#include "game/view/canvas/component/Scene2D.h"
#include "game/view/ui/Fader.h"
#include "ostrel/OstrelUI.h"
#include "ostrelui3d/Ostrel2DUI.h"
#include "ostrelui3d/element/Element.h"
#include "platform/display/DisplayObject.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/System.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

using framework::ArrayUtilities;

struct Shared {
    Weak<GameModule> instance;
    GameModule::PlayerType playerType = nullptr;
    bool useProgression = true;
};

runtime::PerRun<Shared> shared;

/// What moves on while play is held: the curtain, and the alerts with all that is theirs. Nothing
/// under the curtain can be tapped until it has lifted, and an alert whose slide stopped halfway
/// would never be answered.
bool standsAbovePlay(const Object& object) {
    // Either can be null; shown is never null inside the loop, so a missing one matches nothing.
    const Object* curtain = Fader::isOnStage() ? Fader::instance() : nullptr;
    const Object* alerts = Globals::scene2D() ? Globals::scene2D()->alertLayer() : nullptr;
    // Walks up through the parents, so a tween on a button deep inside an alert counts as the
    // alert's. Objects that are not display objects fail the cast and yield false.
    for (auto* shown = dynamic_cast<const display::DisplayObject*>(&object); shown;
         shown = shown->parent()) {
        if (shown == curtain || shown == alerts) return true;
    }
    return false;
}

/// Lets the curtain settle before the heavy work.
constexpr int FRAMES_BEFORE_BUILD = 20;

// The game objects are walked to be reset and disposed of, so a duplicate would get both twice.
template <class T>
void addOnce(std::vector<Ref<T>>& list, T* object) {
    if (!ArrayUtilities::contains(list, object)) list.emplace_back(object);
}

// Empties the field before disposing, so code called back meanwhile sees null, and the local
// reference keeps the object alive until dispose returns. Null is skipped, so teardown can run on
// a half-built level.
template <class T>
void disposeOf(Ref<T>& owned) {
    if (const Ref<T> object = std::exchange(owned, nullptr)) object->dispose();
}

}  // namespace

GameModule::GameModule() : Mediator(NAME) {
    core()->registerMediator(this);
    core()->registerCommand<InitTorchAction>(Notification::INIT_TORCH);
    shared->instance = this;
}

GameModule* GameModule::instance() {
    return shared->instance;
}

bool GameModule::useProgression() {
    return shared->useProgression;
}

void GameModule::setUseProgression(bool use) {
    shared->useProgression = use;
}

// Handed out by reference so that the factory can be set from outside. It starts null and has to
// be set before createLevel calls it.
GameModule::PlayerType& GameModule::playerType() {
    return shared->playerType;
}

void GameModule::activate(LevelProxy* data) {
    // ModuleManager activates a level again when it is requested twice; returning here keeps the
    // one already under way.
    if (data && data == _levelProxy) return;
    if (!data || !data->currentLevel()) {
        // No level, or one that has been used up since it was asked for.
        return sendNotification(Notification::ACTIVATE_MODULE, ModuleName::MAP);
    }
    core()->registerProxy(data);  // another may have been opened during the wait
    _levelProxy = data;
    // Set once there is something to tear down: after the early return to the map above, the phase
    // is still Idle and deactivate does nothing.
    _phase = Phase::Building;
    MapModule::setPlayNextLevel(false);
    FlurryProxy::instance()->logEvent("levelStarted", {{"levelIndex", levelLabel()},
                                                       {"level", data->index + 1},
                                                       {"id", data->currentLevel()->id}});
    Sound::ingameTheme()->play();
    AmbientSound::instance()->playMapSounds();
    make<TutorialMarkerManager>();
    addNotificationListener(Notification::PAUSE_GAME_TIMER, {this, &GameModule::onPauseGameTimer});
    addNotificationListener(Notification::TIME_CRITICAL, {this, &GameModule::onTimeCritical});
    ostrelui3d::Ostrel2DUI::lockAtlas(false);
    try {
        data->parseLevel();
        data->requirePlayable();
    } catch (const FormatError& error) {
        return runtime::fatal(error.what());
    }
    // A build that breaks off would leave the curtain down for ever.
    runtime::stage().onUncaughtError.add({this, &GameModule::onBuildError});
    tween::delayedCallInFrames(FRAMES_BEFORE_BUILD, {this, &GameModule::createLevel});
}

void GameModule::createLevel() {
    _timer = make<framework::CountdownTimer>();
    _timer->onComplete.add({this, &GameModule::onTimeOver});
    _activators = _treasures = _score = 0;
    _exitOpen = false;

    _level = make<scene::Node>("level");
    Globals::scene3D()->addChild(_level);
    CanvasMediator::instance()->setLevel(_level);
    _cameraPivot = AssetsProxy::instance()->getCamera();
    _level->addChild(_cameraPivot);

    _builder = make<LevelBuilder>(*_levelProxy, *_level, *_cameraPivot);
    _player = playerType()();
    _player->onDie.add({this, &GameModule::onPlayerDie});
    // Stays off until startPlay, so the player cannot be moved while the board is being built
    // behind the curtain.
    _player->controls()->enable(false);
    _level->addChild(_player->component());
    addToGameObjects(_player);
    _player->setPos(_levelProxy->startTile()->tileX, _levelProxy->startTile()->tileY);
    _atmosphere = make<LevelAtmosphere>(*_levelProxy, *_level, *_player->component());
    _builder->start({this, &GameModule::onBoardComplete});
}

void GameModule::onBoardComplete() {
    _atmosphere->complete();
    // Takes a new level through the same resets that resetLevel uses for a restart.
    resetFogChannels();
    resetGameObjects();
    _player->controls()->init();
    LevelBuilder::cacheStuff();
    tween::delayedCall(3, {this, &GameModule::startPlay});
    runtime::stage().onUncaughtError.removeAllOf(this);
}

void GameModule::onBuildError(const std::string& cause) {
    runtime::fatal(fmt::format("level {}: {}", _levelProxy->currentLevel()->id, cause));
}

void GameModule::resetFogChannels() {
    const Rgb fog = _levelProxy->currentLevel()->settings.fog.color;
    _fogColorR = fog.r;
    _fogColorG = fog.g;
    _fogColorB = fog.b;
}

void GameModule::resetGameObjects() {
    // Over a copy: what was made during play takes itself off the list.
    for (const Ref<IGameObject>& object : std::vector(_gameObjects))
        object->reset();
}

void GameModule::startPlay() {
    ostrel::OstrelUI::root()->removeChildren();
    startCountdown();
    _hudMediator = make<HUDMediator>();
    sendNotification(Notification::ACTIVATOR_TRIGGERED, _activators);
    setScore(0);
    _player->controls()->enable(_player->enabled() && !_player->isDead());
    Sound::play(Sound::START_GAME);

    const auto shaker = make<CameraShaker>(Globals::scene3D()->camera());
    shaker->start(0.04);
    shaker->fadeOut(1, 2, true);
    Fader::instance()->fadeOut(0.5, 2);
    AmbientRumble::instance()->start(30, 45);
    // Whatever came up during the way here, an alert say, holds the level from now on.
    syncHolds();
}

void GameModule::startCountdown() {
    // Holds on play count from this phase on, which is why both callers end with syncHolds.
    _phase = Phase::Playing;
    _startPlayTime = runtime::now();
    _timer->setTime(_levelProxy->currentLevel()->time());
}

void GameModule::resetLevel() {
    // A level still being built has no complete board to reset, and an idle module has none at
    // all.
    if (_phase != Phase::Playing && _phase != Phase::Ended) return;
    // Shows the board again after a death panel's still picture, unless someone holds it still.
    if (!_frozen) thaw();
    // Calls left over from the old attempt must not fire into the new one; those needed now are
    // scheduled below.
    tween::killDelayedCallsOf(this);
    tween::killTweensOf(this);
    disposeExitEffect();
    _player->respawn(_levelProxy->startTile()->tileX, _levelProxy->startTile()->tileY);
    resetGameObjects();
    _atmosphere->reset();
    resetFogChannels();

    _countDownMods.dispose();
    applyCountDownMods();
    _hourglassRunning = _exitOpen = false;
    _activators = 0;
    setScore(0);
    setTreasures(0);
    startCountdown();
    sendNotification(Notification::ACTIVATOR_TRIGGERED, 0);
    sendNotification(Notification::RESET_LEVEL);
    tween::delayedCall(2, {this, [] { Sound::play(Sound::START_GAME); }});
    syncHolds();
}

void GameModule::deactivate() {
    if (_phase == Phase::Idle) return;
    // Set first, because syncHolds below then disregards holds on play, and a repeated call
    // returns above.
    _phase = Phase::Idle;
    // Keeps members of the run list from being stepped while they are torn down; the last line
    // starts it again unless a hold on everything remains.
    Globals::thread()->pause();
    // Also drops a startPlay still pending if the level is left during the 3 seconds before it.
    tween::killDelayedCallsOf(this);
    tween::killTweensOf(this);
    removeAllNotificationListeners();
    runtime::stage().onUncaughtError.removeAllOf(this);
    Sound::ingameTheme()->fadeOut();
    AmbientRumble::instance()->stop();

    disposeExitEffect();
    disposeOf(_atmosphere);
    disposeGameObjects();
    disposeOf(_timer);
    _countDownMods.dispose();
    _hourglassRunning = false;
    disposeOf(_builder);
    TutorialMarkerManager::instance()->dispose();
    AssetsProxy::instance()->clear3DAssetCache();
    clearScene();
    disposeOf(_hudMediator);
    // The field becomes null as well, so asking for the same level later is not mistaken for one
    // already running.
    disposeOf(_levelProxy);
    Globals::scene3D()->freeMemory();
    framework::SoundFX::clearPool();
    // The next screen is held only by what holds everything.
    syncHolds();
    if (!_frozen) Globals::thread()->start();
}

void GameModule::dispose() {
    _holds.clear();
    Mediator::dispose();
}

void GameModule::disposeGameObjects() {
    // Takes from the back and looks at the list afresh each round, since an object may remove
    // itself or others while being disposed of; last keeps it alive meanwhile.
    while (!_gameObjects.empty()) {
        Ref<IGameObject> last = std::move(_gameObjects.back());
        _gameObjects.pop_back();
        last->dispose();
    }
    _npcs.clear();
    _killables.clear();
    _player.reset();
}

void GameModule::clearScene() {
    scene::Scene& scene = *Globals::scene3D();
    scene.removeChildren();
    scene.setCamera(nullptr);
    // Null if the screen is left before the first createLevel.
    if (_level) _level->removeChildren();
    _cameraPivot.reset();
    Globals::scene2D()->fogLayer()->removeChildren();
    ostrel::OstrelUI::root()->removeChildren();
    ostrelui3d::Ostrel2DUI::clearAtlas();
}

// Ids tell apart holds of the same reach: two on play get, say, 1 and 2, and letting go of 1
// leaves the level held by 2.
Hold GameModule::hold(Reach reach) {
    const int id = ++_lastHoldId;
    _holds.push_back({id, reach});
    syncHolds();
    return Hold{{this, [this, id] { letGo(id); }}};
}

void GameModule::letGo(int id) {
    // None is left after the module's disposal, when the game ends with an alert up.
    if (std::erase_if(_holds, [id](const Holding& holding) { return holding.id == id; }) > 0)
        syncHolds();
}

// Brings the frozen state in line with the holds, acting on differences alone, so an extra call
// does no harm. A hold on play during Building freezes nothing until startPlay. With one on play
// and one on everything, all is still; when the latter goes, curtain and alerts move again, and
// when the former goes too, thaw releases the rest.
void GameModule::syncHolds() {
    const auto reaching = [this](Reach reach) {
        return std::ranges::any_of(_holds, [reach](const Holding& h) { return h.reach == reach; });
    };
    const bool everything = reaching(Reach::Everything);
    const bool held = everything || (_phase == Phase::Playing && reaching(Reach::Play));
    if (!held) {
        if (_frozen) thaw();
        return;
    }
    if (!_frozen) return freeze(everything);
    if (everything) return stillAll();
    // The background has let go of a level that is still held: the curtain and alerts go on.
    _everythingStill = false;
    if (const auto widened = std::exchange(_widenedTimeline, nullptr)) widened->resume();
    // Needed when the first freeze took everything at once: then there is no widened timeline, and
    // the curtain and alerts sit in the paused one.
    tween::ungather(standsAbovePlay);
}

void GameModule::freeze(bool everything) {
    _frozen = true;
    _everythingStill = everything;
    // A hold may let go as the game ends, after the canvas and the run list.
    if (CanvasMediator* canvas = CanvasMediator::instance()) canvas->pause();
    if (framework::Thread* thread = Globals::thread()) thread->pause();
    Globals::setIsPaused(true);
    _pausedTimeline = tween::gatherAll(everything ? tween::Picks{} : standsAbovePlay);
    _pausedTimeline->pause();
    syncCountdownPause();
}

void GameModule::stillAll() {
    // Already true after a freeze of everything, which left nothing to widen. A second gathering
    // would overwrite the timeline that has to be resumed later.
    if (std::exchange(_everythingStill, true)) return;
    // Only what moves over the held level: the rest stays in the first timeline.
    _widenedTimeline = tween::gatherAll();
    _widenedTimeline->pause();
}

void GameModule::thaw() {
    _frozen = _everythingStill = false;
    if (CanvasMediator* canvas = CanvasMediator::instance()) canvas->resume();
    if (framework::Thread* thread = Globals::thread()) thread->start();
    Globals::setIsPaused(false);
    for (Ref<tween::Timeline>* held : {&_widenedTimeline, &_pausedTimeline}) {
        if (const auto timeline = std::exchange(*held, nullptr)) timeline->resume();
    }
    syncCountdownPause();
}

void GameModule::addToGameObjects(IGameObject* object) {
    addOnce(_gameObjects, object);
}

void GameModule::removeFromGameObjects(IGameObject* object) {
    ArrayUtilities::removeValueFromArray(_gameObjects, object);
}

void GameModule::addToNPCs(NPC* npc) {
    addOnce(_npcs, npc);
}

void GameModule::removeFromNPCs(NPC* npc) {
    ArrayUtilities::removeValueFromArray(_npcs, npc);
}

void GameModule::addToKillables(IKillable* killable) {
    addOnce(_killables, killable);
}

void GameModule::removeFromKillables(IKillable* killable) {
    ArrayUtilities::removeValueFromArray(_killables, killable);
}

void GameModule::addCreature(NPC& creature, double x, double z) {
    _level->addChild(creature.component());
    creature.init(x, z);
    // disposeGameObjects disposes through this list and merely clears _npcs, so a creature has to
    // be in both.
    addToGameObjects(&creature);
    addToNPCs(&creature);
}

std::string GameModule::levelLabel() const {
    // The index counts from 0, so index 4 gives "Level 5". _levelProxy must be set, which it no
    // longer is after deactivate.
    return fmt::format("Level {}", _levelProxy->index + 1);
}

}  // namespace game
