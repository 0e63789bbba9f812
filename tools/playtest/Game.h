#pragma once

#include "game/model/vo/LevelDocument.h"
#include "platform/runtime/Runtime.h"

#include <functional>
#include <span>
#include <stdexcept>

namespace game {
class LevelProxy;
}

namespace playtest {

using game::Cell;

/// A command that could not be carried out, or a fault of the game while it ran.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Note {
    double time;  ///< seconds
    std::string name;
    std::string body;  ///< JSON
};

/// The real game on the virtual clock, given only what a player could give it. Everything that
/// lets time pass throws a Failure on an uncaught error, a fatal one, or missing content.
class Game {
public:
    /// Boots, but runs no frame: call `awaitStartScreen`, or go straight to `enterLevel`.
    explicit Game(runtime::Options options = runtime::Options::forTests());

    runtime::Runtime& runtime() { return _runtime; }

    // Time.
    void step(std::optional<double> milliseconds = {});
    void wait(double seconds);
    /// Fails, saying that `what` never happened, after `seconds`.
    void waitFor(const std::string& what, const std::function<bool()>& condition,
                 double seconds = 30);
    /// Goes on until that notification has come since the last `until`.
    void until(std::string_view name, double seconds = 10);
    /// Gives every later frame the length that this returns, to play at an uneven frame rate.
    std::function<double()> frameMilliseconds;
    /// Comes before every frame that the driver runs.
    Signal<> onStep;

    // Screens. Each returns once the curtain is up.
    void awaitStartScreen();
    void awaitModule(std::string_view name, double seconds = 30);
    /// A level of the campaign, from 1. Earlier levels without a result are given an empty one.
    void enterLevel(int number);
    /// Any level document. It counts as the campaign's first level.
    void enterLevelDocument(std::string_view json);
    std::string module() const;
    bool curtainIsUp() const;

    // Touches, in stage pixels. Each lets the frames pass that the game needs to hear it.
    void tap(Point position);
    /// Taps what shows a texture, a text key or a literal text, once it stands still and can be
    /// reached. Among several, `nth` counts from the left.
    void tap(const std::string& name, int nth = 0);
    void tapCell(Cell cell);
    void drag(Point from, Point to, double seconds);
    /// Steers the stick to each cell in turn, and lets go. Ends early when the figure dies,
    /// finishes or is carried off, or is stuck for 2 s, and then returns false.
    bool walk(std::span<const Cell> cells);
    bool walk(std::initializer_list<Cell> cells) { return walk({cells.begin(), cells.size()}); }

    /// Whether a texture, a text key or a literal text is to be seen on the GPU 2D layer.
    bool shows(const std::string& name) const;
    void shot(const std::filesystem::path& file);
    /// As JSON: module, x, z, score, timeLeft, lifes and gold.
    std::string state() const;

    const std::vector<Note>& notes() const { return _notes; }
    /// The bodies of the notifications of one name so far.
    std::vector<std::string> bodies(std::string_view name) const;
    Signal<const Note&> onNote;

private:
    void check();
    void enter(game::LevelProxy& level, int index);
    bool steerTo(Cell cell, Point stick);

    runtime::Runtime _runtime;
    std::vector<Note> _notes;
    std::size_t _notesSeen = 0;
    std::vector<std::string> _missing;
};

}  // namespace playtest
