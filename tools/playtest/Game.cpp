/*
 * Drives the running game from outside: it sends in pointer events and level data, lets frames
 * pass, and reads back positions, notifications and pictures. Waits, taps, drags and walks pass
 * their time through step(), which runs one frame and then lets check() throw on a fault, so they
 * end at the first one. The callbacks set in the constructor collect missing content for check()
 * and notifications for until() and bodies(). Both ways into a level end in enter(), which returns
 * when the curtain is up, and walking needs the Player that a level brings.
 */
#include "playtest/Game.h"

#include "framework/mvc/core/Core.h"
#include "framework/utils/CountdownTimer.h"
#include "game/Globals.h"
#include "game/Main.h"
#include "game/model/GameDataProxy.h"
#include "game/model/LevelProxy.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/modules/ModuleManager.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/component/Player.h"
#include "game/view/ui/Fader.h"
#include "platform/display/Layer.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/MissingContent.h"
#include "platform/scene/Scene.h"
#include "playtest/Screen.h"

#include <nlohmann/json.hpp>

namespace playtest {

namespace {

using namespace game;
using Phase = runtime::PointerEvent::Phase;

// Outside the stick's dead zone, and near enough that its origin stays where it is.
constexpr double STICK_PIXELS = 40;
constexpr double ARRIVED_TILES = 0.12;
constexpr double STUCK_SECONDS = 2;

double seconds() {
    return runtime::preciseNow() / 1000;
}

// In board coordinates: the figure's z becomes y. A Player must exist.
Point playerPosition() {
    const scene::Node& figure = *Player::instance()->component();
    return {figure.x(), figure.z()};
}

bool aboveTheCurtain(Point at) {
    const display::Layer* layer = display::Layer::current();
    return layer && layer->topTakes(at);
}

bool playerCanWalk() {
    const Player* player = Player::instance();
    return player && player->enabled() && !player->isDead();
}

runtime::Options asTheGameHasThem(runtime::Options options) {
    options.stageShapes = Main::STAGE_SHAPES;
    return options;
}

}  // namespace

Game::Game(runtime::Options options) : _runtime(asTheGameHasThem(std::move(options))) {
    // Hooked up before Main is on the stage, so that what it reports while starting is kept. The
    // callbacks hold this Game's address, and copy their texts because a view may not outlast the
    // call.
    runtime::onMissingContent().add([this](std::string_view name) { _missing.emplace_back(name); });
    framework::Core::getInstance()->onNotification.add(
        [this](std::string_view name, std::string_view body) {
            _notes.push_back({seconds(), std::string(name), std::string(body)});
            onNote.trigger(_notes.back());
        });
    display::classicStage().addChild(make<Main>());
}

void Game::check() {
    if (!_runtime.fatalMessage().empty())
        throw Failure("the game gave up: " + _runtime.fatalMessage());
    if (!_runtime.uncaughtErrors().empty()) {
        throw Failure("uncaught error: " + _runtime.uncaughtErrors().front());
    }
    if (!_missing.empty()) throw Failure("the content lacks " + _missing.front());
    if (_runtime.exitCode()) throw Failure("the game has ended");
}

void Game::step(std::optional<double> milliseconds) {
    onStep.trigger();
    if (!milliseconds && frameMilliseconds) milliseconds = frameMilliseconds();
    _runtime.step(milliseconds);
    check();
}

void Game::wait(double duration) {
    // The small allowance keeps rounding in the summed frame times from costing one more frame. A
    // wait of 0 runs none.
    const double end = seconds() + duration - 1e-6;
    while (seconds() < end)
        step();
}

void Game::waitFor(const std::string& what, const std::function<bool()>& condition, double most) {
    const double end = seconds() + most;
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // that comes true in the last frame still counts. It may keep state between calls, as in
    // until() and tap().
    while (!condition()) {
        if (seconds() >= end) throw Failure(fmt::format("waited {} s in vain for {}", most, what));
        step();
    }
}

// Searches on from where the last until() stopped, so a note that has come since then counts at
// once. With A B A noted, until B passes over the first A, and until A then finds the second.
// After a timeout the position stays as it was.
void Game::until(std::string_view name, double most) {
    std::size_t next = _notesSeen;
    const auto hasCome = [&] {
        while (next < _notes.size()) {
            if (_notes[next++].name == name) return true;
        }
        return false;
    };
    waitFor(std::string(name), hasCome, most);
    _notesSeen = next;
}

std::vector<std::string> Game::bodies(std::string_view name) const {
    std::vector<std::string> found;
    for (const Note& note : _notes) {
        if (note.name == name) found.push_back(note.body);
    }
    return found;
}

std::string Game::module() const {
    const ModuleManager* modules = ModuleManager::instance();
    return modules && modules->currentModule() ? std::string(modules->currentModule()->name()) : "";
}

bool Game::curtainIsUp() const {
    // The curtain is up when the fader has no parent. An empty module name counts as down, and
    // ends the test before the fader is touched.
    return !module().empty() && !Fader::instance()->parent();
}

void Game::awaitModule(std::string_view name, double most) {
    waitFor(
        fmt::format("the curtain to rise on {}", name),
        [&] { return module() == name && curtainIsUp(); }, most);
}

void Game::awaitStartScreen() {
    awaitModule(ModuleName::MENU);
}

void Game::enterLevel(int number) {
    if (module().empty()) awaitStartScreen();
    const GameDataProxy& data = *GameDataProxy::instance();
    const auto ids = data.getLevelIDs();
    if (number < 1 || number > std::ssize(ids))
        throw Failure(fmt::format("there is no level {}", number));

    PlayerInfoProxy& player = *PlayerInfoProxy::instance();
    // Takes the played levels to be the first ones. With 1 played, enterLevel(4) gives levels 2
    // and 3, at index 1 and 2, a result of zeros.
    for (auto index = std::ssize(player.getPlayedLevels()); index < number - 1; ++index) {
        player.updateLevel(ids[index], 0, 0, 0, 0, 0);
    }
    enter(*make<LevelProxy>(ids[number - 1], data.getLevelDataByIndex(number - 1)), number - 1);
}

void Game::enterLevelDocument(std::string_view json) {
    if (module().empty()) awaitStartScreen();
    enter(*make<LevelProxy>(LevelDocument::parse(json)), 0);
}

// As the map's play button does it.
void Game::enter(LevelProxy& level, int index) {
    level.index = index;
    PlayerInfoProxy::instance()->setCurrentLevelIndex(index);
    Fader::instance()->fadeIn(0, Fader::MODE_LOADING_LEVEL);
    framework::Core::getInstance()->sendNotification(Notification::ACTIVATE_MODULE,
                                                     {ModuleName::GAME, &level});
    awaitModule(ModuleName::GAME, 60);
    // What was noted during loading is skipped by the next until(), though bodies() still returns
    // it.
    _notesSeen = _notes.size();
}

void Game::tap(Point position) {
    _runtime.pointer(Phase::Began, position);
    step();
    step();
    _runtime.pointer(Phase::Ended, position);
    step();
}

void Game::tap(const std::string& name, int nth) {
    std::optional<Point> target;
    // Compares the control's place with that of the frame before: centres at 100, 104 and 104.2
    // lead to a tap at the third. A frame without it clears the target, and the comparison begins
    // anew. Unreachable ones are dropped before nth is applied.
    const auto standsStill = [&] {
        auto found = screen::find(name);
        std::erase_if(found, [](const screen::Sighting& seen) { return !seen.reachable; });
        const std::optional<Point> before = std::exchange(target, std::nullopt);
        // An alert stands above the curtain, and can be answered while it is down.
        if (nth < std::ssize(found) && (curtainIsUp() || aboveTheCurtain(found[nth].centre)))
            target = found[nth].centre;
        return target && before && glm::distance(*target, *before) < 0.5;
    };
    waitFor(fmt::format("a '{}' to tap", name), standsStill);
    tap(*target);
}

void Game::tapCell(Cell cell) {
    tap(Globals::scene3D()->camera().project({cell.x, 0, cell.y}));
}

void Game::drag(Point from, Point to, double duration) {
    _runtime.pointer(Phase::Began, from);
    const double start = seconds();
    for (double share = 0; share < 1;) {
        step();
        // Follows the clock, not a count of frames: with frames of 40 ms, a drag of 0.1 s is at
        // 0.4, 0.8 and then 1, where the cap puts the finger exactly on its end. A duration of 0
        // makes one move.
        share = duration > 0 ? std::min((seconds() - start) / duration, 1.0) : 1;
        _runtime.pointer(Phase::Moved, glm::mix(from, to, share));
    }
    step();
    _runtime.pointer(Phase::Ended, to);
    step();
}

bool Game::walk(std::span<const Cell> cells) {
    if (!Player::instance()) throw Failure("there is nobody to walk");
    // The figure may still be in the air from the last walk.
    const double landed = seconds() + STUCK_SECONDS;
    while (!playerCanWalk() && seconds() < landed)
        step();
    if (!playerCanWalk()) return false;

    const Point stick{runtime::stage().width() * 0.5, runtime::stage().height() * 0.6};
    _runtime.pointer(Phase::Began, stick);
    // Stops at the first cell that isn't reached. The finger is then lifted where it last was,
    // whatever the result.
    const bool arrived =
        std::ranges::all_of(cells, [&](Cell cell) { return steerTo(cell, stick); });
    _runtime.pointer(Phase::Ended, runtime::stage().pointer());
    step();
    return arrived;
}

bool Game::steerTo(Cell cell, Point stick) {
    double nearest = std::numeric_limits<double>::max();
    double lastProgress = seconds();
    while (playerCanWalk()) {
        const Point way = Point{cell.x, cell.y} - playerPosition();
        const double distance = glm::length(way);
        if (distance < ARRIVED_TILES * Globals::fpsFac()) return true;
        // Progress means more than 0.02 tiles nearer than before on the way to this cell: after
        // 1.00, 0.99 doesn't restart the 2 s but 0.97 does. A figure that pushes against an
        // obstacle or circles thus ends as stuck.
        if (distance < nearest - 0.02) {
            nearest = distance;
            lastProgress = seconds();
        } else if (seconds() - lastProgress > STUCK_SECONDS) {
            return false;
        }
        // Holds the finger 40 pixels from the stick's origin. A way of (3, 4) is 5 long and gives
        // (24, -32), as y on the board runs against y on the stage.
        _runtime.pointer(Phase::Moved, stick + Point{way.x, -way.y} * (STICK_PIXELS / distance));
        step();
    }
    return false;
}

bool Game::shows(const std::string& name) const {
    return !screen::find(name).empty();
}

void Game::shot(const std::filesystem::path& file) {
    // The picture doesn't go through step(), so the signal and the check are repeated here.
    onStep.trigger();
    const auto rgba = _runtime.capture();
    check();
    display::BitmapData picture{runtime::stage().width(), runtime::stage().height()};
    const std::uint8_t* pixel = rgba.data();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x, pixel += 4) {
            picture.setPixel32(x, y, 0xFF000000 | packColor(pixel[0], pixel[1], pixel[2]));
        }
    }
    if (!runtime::writeFile(file, picture.encodePng()))
        throw Failure("cannot write " + file.string());
}

std::string Game::state() const {
    // The keys start as null so that they are all there, in this order, even without a player.
    nlohmann::ordered_json state{{"module", module()}, {"x", nullptr},        {"z", nullptr},
                                 {"score", nullptr},   {"timeLeft", nullptr}, {"lifes", nullptr},
                                 {"gold", nullptr}};
    if (Player::instance()) {
        const auto hundredths = [](double value) { return roundHalfUp(value * 100) / 100.0; };
        state["x"] = hundredths(playerPosition().x);
        state["z"] = hundredths(playerPosition().y);
        state["score"] = GameModule::instance()->score();
        state["timeLeft"] = hundredths(GameModule::instance()->timer()->currentTime());
    }
    if (PlayerInfoProxy* player = PlayerInfoProxy::instance()) {
        state["lifes"] = player->lifes();
        state["gold"] = toInt(player->progression().gold);
    }
    return state.dump();
}

}  // namespace playtest
