/*
 * Runs a script against one Game, line by line. Each line becomes a Words object; Interpreter::run
 * looks up the first word in a table and the handler takes its arguments from the same object, in
 * order. Missing or surplus words raise a Failure, which runScript rethrows with the place and the
 * game's state. One Interpreter serves the whole script, so the monkey's random sequence carries
 * on from one command to the next.
 */
#include "playtest/Script.h"

#include "game/model/LevelProxy.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/model/vo/ElementVO.h"
#include "game/model/vo/LevelVO.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/actiontile/BirdTrap.h"
#include "game/modules/game/actiontile/JumpPad.h"
#include "game/modules/game/component/Player.h"
#include "game/modules/game/component/creature/NPC.h"
#include "levels/Compiler.h"
#include "platform/runtime/Files.h"
#include "playtest/Monkey.h"

#include <charconv>
#include <iomanip>
#include <sstream>

namespace playtest {

namespace {

using namespace game;

std::string readText(const std::filesystem::path& file) {
    const auto bytes = runtime::readFile(file);
    if (!bytes) throw Failure("cannot read " + file.string());
    return toText(*bytes);
}

/// The words of a line. Double quotes hold a word together, and `#` begins a comment.
class Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream stream{line};
        // A `#` counts only where a word would begin: `a#b` stays one word, and so does "#1" in
        // quotes. Skipping the blanks first lets peek see the word's first character.
        for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) {
            _words.push_back(word);
        }
    }

    bool done() const { return _next == _words.size(); }
    bool nextIsNumber() const { return !done() && parse(_words[_next]).has_value(); }

    // The reference stays good as long as this object lives, because _words does not change after
    // the constructor.
    const std::string& word() {
        if (done()) throw Failure("an argument is missing");
        return _words[_next++];
    }
    // Consumes the word even when it is not a number. Ask nextIsNumber first where either kind is
    // allowed.
    double number() {
        const std::string& text = word();
        if (const auto value = parse(text)) return *value;
        throw Failure("'" + text + "' is not a number");
    }
    double numberOr(double otherwise) { return done() ? otherwise : number(); }
    // Braces evaluate from left to right, so the first number is x. A call with parentheses would
    // not promise that order.
    Point point() { return {number(), number()}; }
    Cell cell() { return {toInt(number()), toInt(number())}; }

private:
    // The whole word has to parse: "3x" is refused, and so is "+3", since from_chars takes no plus
    // sign.
    static std::optional<double> parse(std::string_view text) {
        double value = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
        return error == std::errc{} && end == text.end() ? std::optional{value} : std::nullopt;
    }

    std::vector<std::string> _words;
    std::size_t _next = 0;
};

// Without a player the level is not asked at all, and the cell is reported as having no tile.
const ElementVO& tileAt(Cell cell) {
    const ElementVO* tile =
        Player::instance() ? LevelProxy::instance()->getTile(cell.x, cell.y) : nullptr;
    if (!tile) throw Failure(fmt::format("there is no tile at ({}, {})", cell.x, cell.y));
    return *tile;
}

/// Spikes, a beam, a hole or a raised stone.
bool isBarred(const ElementVO& tile) {
    const auto isBeam = [](const auto& entry) {
        return dynamic_cast<const BirdTrap*>(entry.second.get());
    };
    return tile.blocking || std::ranges::any_of(tile.gameObjects, isBeam) ||
           (tile.actionTile && (tile.actionTile->isKilling() || tile.actionTile->isFalldown()));
}

// Rounds the node's x and z to the nearest cell, so a creature at x 2.6 counts as in column 3.
// Dead ones are ignored.
bool creatureIsAt(Cell cell) {
    return std::ranges::any_of(GameModule::instance()->npcs(), [&](const Ref<NPC>& npc) {
        const scene::Node* node = npc->component();
        return !npc->isDead() && Cell{roundHalfUp(node->x()), roundHalfUp(node->z())} == cell;
    });
}

class Interpreter {
public:
    Interpreter(Game& game, std::filesystem::path folder, std::ostream& out)
        : _game(game),
          _folder(std::move(folder)),
          _out(out),
          _monkey(game, game.runtime().options().seed.value_or(1)) {}

    void run(Words& words) {
        using Command = void (Interpreter::*)(Words&);
        static const std::map<std::string, Command> commands{
            {"level", &Interpreter::level},   {"walk", &Interpreter::walk},
            {"tap", &Interpreter::tap},       {"aim", &Interpreter::aim},
            {"drag", &Interpreter::drag},     {"type", &Interpreter::type},
            {"wait", &Interpreter::wait},     {"until", &Interpreter::until},
            {"await", &Interpreter::await},   {"see", &Interpreter::see},
            {"expect", &Interpreter::expect}, {"focus", &Interpreter::focus},
            {"shot", &Interpreter::shot},     {"state", &Interpreter::state},
            {"monkey", &Interpreter::monkey},
        };
        // Blank lines and lines with only a comment do nothing.
        if (words.done()) return;
        const std::string& name = words.word();
        const auto command = commands.find(name);
        if (command == commands.end()) throw Failure("'" + name + "' is no command");
        (this->*command->second)(words);
        // Checked after the command has run: `wait 1 2` waits first and fails afterwards.
        if (!words.done()) throw Failure("'" + words.word() + "' is one argument too many");
    }

private:
    void level(Words& words) {
        if (words.nextIsNumber()) return _game.enterLevel(toInt(words.number()));
        std::filesystem::path file = words.word();
        // A path is tried as given, then relative to the script's own folder.
        if (!exists(file)) file = _folder / file;
        // Only the .level extension goes through the compiler; any other file is passed on as a
        // finished document.
        if (file.extension() != ".level") return _game.enterLevelDocument(readText(file));
        const levels::Compiler compiler{TOMBSTEP_SOURCE_DIR "/content"};
        _game.enterLevelDocument(compiler.compile(readText(file), file).document.dump());
    }

    // Collects the whole route before moving. At least one cell is required, and an odd count of
    // numbers fails before the walk starts.
    void walk(Words& words) {
        std::vector<Cell> cells{words.cell()};
        while (!words.done())
            cells.push_back(words.cell());
        _game.walk(cells);
    }

    void tap(Words& words) {
        if (words.nextIsNumber()) return _game.tap(words.point());
        const std::string& name = words.word();
        // Scripts count from 1 and the game from 0: `tap ok 2` passes 1, and `tap ok` passes 0.
        _game.tap(name, toInt(words.numberOr(1)) - 1);
    }

    void aim(Words& words) { _game.tapCell(words.cell()); }

    void drag(Words& words) {
        const Point from = words.point();
        const Point to = words.point();
        _game.drag(from, to, words.numberOr(0.3));
    }

    // Enter follows the text, then one step runs before the next line of the script.
    void type(Words& words) {
        _game.runtime().type(words.word());
        _game.runtime().key({runtime::Key::Enter});
        _game.step();
    }

    void wait(Words& words) { _game.wait(words.number()); }

    void until(Words& words) {
        const std::string& name = words.word();
        _game.until(name, words.numberOr(10));
    }

    // Each waits for a change that a player can see, so that what follows starts on the beat.
    void await(Words& words) {
        const std::string& what = words.word();
        if (what == "screen") return _game.awaitModule(words.word(), 90);

        const Cell cell = words.cell();
        const ElementVO& tile = tileAt(cell);
        // The conditions refer to locals of this method, so they must not outlive the two waits
        // below.
        std::function<bool()> holds;
        if (what == "safe") {
            holds = [&] { return !isBarred(tile); };
        } else if (what == "creature" || what == "vacated") {
            // One condition serves both words: "creature" wants the cell occupied, "vacated" wants
            // it empty.
            holds = [&] { return creatureIsAt(cell) == (what == "creature"); };
        } else if (const auto* pad = dynamic_cast<const JumpPad*>(tile.actionTile.get());
                   what == "facing" && pad) {
            const int direction = levels::directionOf(words.word());
            holds = [pad, direction] { return pad->currentDir() == direction; };
        } else {
            throw Failure("there is no '" + what + "' to await there");
        }
        // Waiting first for the condition to be false skips a phase that is already under way. If
        // the tile is safe now, this waits until it is barred and then until it is safe again,
        // with a limit of 60 for each wait.
        _game.waitFor("the moment before '" + what + "'", std::not_fn(holds), 60);
        _game.waitFor("'" + what + "'", holds, 60);
    }

    void see(Words& words) {
        const std::string& name = words.word();
        _game.waitFor(
            "'" + name + "' to show", [&] { return _game.shows(name); }, words.numberOr(15));
    }

    void expect(Words& words) {
        const std::string& field = words.word();
        const std::string& relation = words.word();
        const double wanted = words.number();
        const double actual = valueOf(field);
        // "=" allows for fractions: 3 matches anything strictly between 2.5 and 3.5. The other two
        // are exact, so 3.2 passes both `= 3` and `> 3`.
        const std::map<std::string, bool> holds{
            {"=", std::abs(actual - wanted) < 0.5}, {"<", actual < wanted}, {">", actual > wanted}};
        if (!holds.contains(relation)) throw Failure("'" + relation + "' is not =, < or >");
        if (!holds.at(relation)) throw Failure(fmt::format("{} is {}", field, actual));
    }

    // The level's result supplies the stars when there is one; every other field comes from the
    // state's JSON.
    double valueOf(const std::string& field) const {
        const PlayerLevelInfoVO* result = PlayerInfoProxy::instance()->getCurrentLevel();
        if (field == "stars" && result) return result->stars;
        const auto state = nlohmann::json::parse(_game.state());
        // An absent field yields a null here, so it fails the same test as one that is not a
        // number. The lookup below relies on this, as a const object cannot add a missing key.
        if (!state.value(field, nlohmann::json{}).is_number())
            throw Failure("there is no " + field + " now");
        return state[field];
    }

    void focus(Words& words) {
        // Only the exact word "on" gives the focus; any other word takes it away.
        _game.runtime().setActive(words.word() == "on");
        _game.step();
    }

    void shot(Words& words) { _game.shot(words.word()); }
    // The state is itself JSON, so it goes in without quotes.
    void state(Words&) { _out << R"({"state": )" << _game.state() << "}\n"; }
    void monkey(Words& words) { _monkey.play(words.number()); }

    Game& _game;
    std::filesystem::path _folder;
    std::ostream& _out;
    Monkey _monkey;
};

}  // namespace

void runScript(Game& game, std::string_view script, const std::filesystem::path& file,
               std::ostream& out) {
    Interpreter interpreter{game, file.parent_path(), out};
    std::istringstream lines{std::string(script)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counts blank and comment lines too, so the number agrees with an editor's.
        ++number;
        try {
            Words words{line};
            interpreter.run(words);
        } catch (const std::exception& error) {
            // The first failure ends the script. The state is read now, while the game still
            // stands where the command failed.
            throw Failure(fmt::format("{}:{}: {}: {}\nstate: {}", file.string(), number, line,
                                      error.what(), game.state()));
        }
    }
}

// An unreadable script fails before any line runs, so that error carries no line number.
void runScriptFile(Game& game, const std::filesystem::path& file, std::ostream& out) {
    runScript(game, readText(file), file, out);
}

}  // namespace playtest
