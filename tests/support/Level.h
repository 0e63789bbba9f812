#pragma once

#include "game/model/LevelProxy.h"
#include "game/model/vo/ElementVO.h"
#include "game/modules/game/GameModule.h"
#include "game/modules/game/component/Player.h"
#include "levels/Compiler.h"
#include "playtest/Game.h"

namespace support {

/// The whole game, standing at the start of a small level with the curtain up.
///
///     Level level{"S = ."};
///     Level level{"S t b .", "t floor -> b; b blocker activated", "time: 0:20; powerups:
///     torch=1"};
///
/// The three texts are the board, legend and settings of docs/making-a-level.md, with ';' for a
/// line break. (0, 0) is the bottom left cell, and an exit may be left out.
class Level : public playtest::Game {
public:
    explicit Level(const std::string& board, const std::string& legend = "",
                   const std::string& settings = "",
                   runtime::Options options = runtime::Options::forTests())
        : Game(std::move(options)) {
        enterLevelDocument(document(board, legend, settings));
    }

    static std::string document(const std::string& board, const std::string& legend = "",
                                const std::string& settings = "") {
        static const levels::Compiler compiler{TOMBSTEP_SOURCE_DIR "/content"};
        std::string text = settings + "\nboard:\n" + board + "\nlegend:\n" + legend;
        std::ranges::replace(text, ';', '\n');
        return compiler.compile(text, "test.level", levels::Compiler::Mode::Sketch).document.dump();
    }

    game::Player& player() const { return *game::Player::instance(); }
    game::GameModule& play() const { return *game::GameModule::instance(); }
    game::ElementVO& tile(int x, int y) const {
        return *game::LevelProxy::instance()->getTile(x, y);
    }

    /// The cell that the player stands on.
    playtest::Cell cell() const {
        return {player().currentTile()->tileX, player().currentTile()->tileY};
    }
};

}  // namespace support
