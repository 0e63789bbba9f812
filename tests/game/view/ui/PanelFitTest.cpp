// Every panel, bar and alert is whole on the stage, and answers its buttons, whatever the shape of
// the window.
#include "game/Notification.h"
#include "game/model/LocalStorageProxy.h"
#include "game/modules/game/ui/death/DeathPanel.h"
#include "game/modules/game/ui/hud/component/HudButton.h"
#include "game/modules/game/ui/hud/component/TopPanel.h"
#include "game/modules/game/ui/summary/SummaryPanel.h"
#include "game/modules/map/ui/LevelInfoPanel.h"
#include "game/view/ui/AlertPanel.h"
#include "game/view/ui/ModalPanel.h"
#include "ostrelui3d/element/Button.h"
#include "platform/runtime/Files.h"
#include "support/Interface.h"
#include "support/Level.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace game;
using namespace support;
using testing::IsEmpty;
namespace fs = std::filesystem;

struct Shape {
    int width, height;
};

/// Landscape, 4:3, ultra-wide, half of a 1080p screen, phones held upright, and a window smaller
/// than any screen is drawn for.
constexpr Shape SHAPES[] = {{1280, 720}, {1024, 768}, {2560, 1080}, {960, 1080},
                            {720, 1280}, {540, 1170}, {320, 200}};

runtime::Options windowOf(Shape shape, const std::string& language) {
    auto options = runtime::Options::forTests();
    options.width = shape.width;
    options.height = shape.height;
    options.facts->language = language;
    return options;
}

template <class T>
std::vector<display::DisplayObject*> everyShown() {
    std::vector<display::DisplayObject*> found;
    std::ranges::copy(shown<T>(*Globals::scene2D()), std::back_inserter(found));
    return found;
}

/// Panels, alerts among them, are whole on the stage, and so are the bars and buttons that are not
/// put away beyond it. What is on top, the last panel or else the screen, answers every touch.
void expectWhole(const std::string& what) {
    SCOPED_TRACE(what);
    const auto panels = everyShown<ModalPanel>();
    for (auto* panel : panels)
        EXPECT_THAT(offStage(*panel), IsEmpty()) << describe(*panel);
    std::vector<display::DisplayObject*> screen;
    for (const auto& kind :
         {everyShown<TopPanel>(), everyShown<HudButton>(), everyShown<ostrelui3d::Button>()})
        screen.insert(screen.end(), kind.begin(), kind.end());
    for (auto* part : screen)
        EXPECT_THAT(offStage(*part, false), IsEmpty()) << describe(*part);
    ASSERT_FALSE(panels.empty() && screen.empty());
    for (auto* part : panels.empty() ? screen : std::vector{panels.back()})
        EXPECT_THAT(unreachable(*part), IsEmpty()) << describe(*part);
}

bool canTap(const std::string& name) {
    return std::ranges::any_of(playtest::screen::find(name),
                               &playtest::screen::Sighting::reachable);
}

/// Taps it, or fails at once where the player could not.
bool tapIfReachable(playtest::Game& game, const std::string& name) {
    if (!canTap(name)) {
        ADD_FAILURE() << "cannot tap " << name;
        return false;
    }
    game.tap(name);
    game.wait(1);
    return true;
}

const fs::path blockedSave() {
    return runtime::dataDir() / (std::string(LocalStorageProxy::TYPE_PLAYER_STATS) + ".tmp");
}

void throughTheMapAndALevel(const runtime::Options& options) {
    playtest::Game game{options};
    game.awaitStartScreen();
    expectWhole("the start screen");
    game.tap("start_button");
    game.awaitModule(ModuleName::MAP);
    game.waitFor("the map to answer", [] { return canTap("gold_icon"); });
    expectWhole("the map with its bars");

    game.tap("LEVEL 1");
    game.wait(3);  // the highscores slide in after the card
    ASSERT_EQ(shown<LevelInfoPanel>().size(), 1U);
    expectWhole("the level card");
    if (!tapIfReachable(game, "button_close")) return;
    EXPECT_THAT(shown<LevelInfoPanel>(), IsEmpty());

    game.tap("gold_icon");
    game.wait(2);
    expectWhole("the shop");
    if (!tapIfReachable(game, "button_close")) return;

    fs::create_directory(blockedSave());  // as a full disk would
    PlayerInfoProxy::instance()->save();
    const auto alertIsOpen = [] { return !shown<AlertPanel>(*Globals::scene2D()).empty(); };
    game.waitFor("the alert", alertIsOpen, 3);
    game.wait(1);
    expectWhole("the save alert");
    fs::remove(blockedSave());
    if (!tapIfReachable(game, "ok")) return;
    EXPECT_FALSE(alertIsOpen());

    game.enterLevel(1);
    game.wait(1);
    expectWhole("the HUD");
    if (!tapIfReachable(game, "powerup_pause")) return;
    game.wait(1);
    expectWhole("the pause panel");
    tapIfReachable(game, "resume_game");
}

void toTheEndOfALevel(const runtime::Options& options, bool win) {
    Level level{win ? "S o E" : "S h", win ? "" : "h trapdoor activated", "", options};
    level.walk({{win ? 2 : 1, 0}});
    if (win) {
        level.waitFor("the summary", [] { return !shown<SummaryPanel>().empty(); });
    } else {
        level.waitFor("the death panel", [] { return !shown<DeathPanel>().empty(); });
    }
    level.wait(10);  // for the stars, the score, the bonus to fade and the highscores
    expectWhole(win ? "the summary" : "the death panel");
}

TEST(PanelFit, EveryPanelIsWholeAndAnswersAtEveryWindowShapeInBothLanguages) {
    for (const Shape shape : SHAPES) {
        for (const std::string language : {"en", "de"}) {
            SCOPED_TRACE(fmt::format("{}x{} {}", shape.width, shape.height, language));
            const auto options = windowOf(shape, language);
            throughTheMapAndALevel(options);
            toTheEndOfALevel(options, true);
            toTheEndOfALevel(options, false);
        }
    }
}

}  // namespace
