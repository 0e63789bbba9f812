/*
 * Drives the debug console as a user would, with keys, typed lines, fingers, a mouse and a wheel,
 * and checks what it shows, passes on and saves. The fixture puts the console on the stage and
 * opens it before each test, so the tests begin with it visible. Size and position are checked in
 * stage units, where a closed console sits above the top edge by its own height.
 */
#include "framework/utils/Console.h"

#include "platform/display/SelectableText.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

using runtime::Key;
using Phase = runtime::PointerEvent::Phase;

struct DebugConsole : testing::Test {
    DebugConsole() {
        display::classicStage().addChild(console);
        runtime.key({Key::PageDown});
    }

    void enter(const std::string& line) {
        runtime.type(line);
        runtime.key({Key::Enter});
    }

    runtime::Runtime runtime{runtime::Options::forTests()};
    Console* console = Console::getInstance();
};

TEST_F(DebugConsole, TogglesByKeyAndByAFingerInEachTopCorner) {
    EXPECT_TRUE(console->isVisible());
    runtime.pointer(Phase::Began, {10, 10}, 1);
    // The second finger is in the middle of the top edge and does not count. The third reaches the
    // right corner while the first is still down, and the console closes.
    runtime.pointer(Phase::Began, {640, 10}, 2);
    EXPECT_TRUE(console->isVisible());
    runtime.pointer(Phase::Began, {1270, 10}, 3);
    EXPECT_FALSE(console->isVisible());
    EXPECT_EQ(console->y(), -360);
}

TEST_F(DebugConsole, ResizesWithinItsLimits) {
    // These run in order on one console, so a line that changes nothing must leave the value
    // before it: a missing or a surplus number is ignored. 500 is held to 100, and a word that is
    // no number gives 20.
    const std::pair<const char*, int> cases[] = {
        {"size 500", 100}, {"size", 100}, {"size 70", 70}, {"size 30 40", 70}, {"size big", 20}};
    for (const auto& [line, percent] : cases) {
        enter(line);
        EXPECT_EQ(console->heightFac(), percent) << line;
    }
    for (int press = 0; press < 2; ++press)
        runtime.key({.key = Key::Up, .shift = true});
    EXPECT_EQ(console->heightFac(), 10);
}

TEST_F(DebugConsole, ItsHandleDragsTheLowerEdge) {
    runtime.pointer(Phase::Began, {1250, 320});
    runtime.pointer(Phase::Moved, {100, 420});
    runtime.pointer(Phase::Ended, {100, 420});
    runtime.pointer(Phase::Moved, {100, 600});
    console->toggle();
    // The handle went from 320 to 420, so the height grew from 360 to 460. Neither the sideways
    // movement nor the move after release counts.
    EXPECT_EQ(console->y(), -460);
}

TEST_F(DebugConsole, ItsTextIsFixedWidthAndCanBeScrolledAndSelected) {
    auto& view = dynamic_cast<display::SelectableText&>(*console->getChildAt(1));
    view.setText("iiii");
    // The width of four letters, used below to aim at a letter as well.
    const double narrow = view.textWidth();
    view.setText("WWWW");
    EXPECT_EQ(view.textWidth(), narrow);

    console->clear();
    for (int line = 0; line < 50; ++line)
        console->addMessage("line", line);
    EXPECT_GT(view.scrollV(), 1);
    const Point first = Point{view.x(), view.y()} + display::TextField::GUTTER + 1.0;
    runtime.pointer(Phase::Moved, first);
    runtime.wheel(100);
    runtime.pointer(Phase::Began, first + Point{narrow / 2, 0});
    runtime.pointer(Phase::Ended, first + Point{900, view.lineHeight()});
    EXPECT_EQ(view.selectedText(), "ne 0\nline 1");
}

TEST_F(DebugConsole, PassesOnUnknownCommandsAndRecallsThem) {
    std::vector<std::vector<std::string>> heard;
    console->onCommand = [&](const std::vector<std::string>& words) { heard.push_back(words); };
    enter("give gold");
    // Up brings back the last line and Enter sends it again, so the same words are heard twice.
    runtime.key({Key::Up});
    runtime.key({Key::Enter});
    // A line that starts with a blank is not passed on, nor is anything entered after disable().
    enter(" nothing");
    console->disable();
    enter("too late");
    EXPECT_EQ(heard, (decltype(heard){{"give", "gold"}, {"give", "gold"}}));
}

TEST_F(DebugConsole, SavesEverythingThatTheViewHasDropped) {
    console->maxLines = 4;
    for (int line = 0; line < 6; ++line)
        console->addMessage("line", line);
    EXPECT_EQ(console->text().find("line 0"), std::string::npos);
    enter("c");
    EXPECT_EQ(console->text(), "");
    enter("save");

    const auto file = std::filesystem::directory_iterator(runtime::dataDir())->path();
    EXPECT_TRUE(file.filename().string().starts_with("consoleLog-"));
    const std::string saved = toText(runtime::readFile(file).value());
    EXPECT_TRUE(saved.starts_with("//Vantorix Console\nline 0\n"));
    EXPECT_NE(saved.find("line 5\n"), std::string::npos);
}

}  // namespace
}  // namespace framework
