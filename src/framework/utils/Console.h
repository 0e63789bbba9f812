#pragma once

#include "framework/utils/ConsoleEvent.h"
#include "platform/display/Sprite.h"

#include <fmt/format.h>

#include <optional>
#include <set>

namespace display {
class Bitmap;
class TextField;
class TextInput;
}  // namespace display
namespace runtime {
struct KeyEvent;
struct PointerEvent;
enum class Key;
}  // namespace runtime

namespace framework {

/// A log with a command line. The game only writes to it; to see it, add it to the classic stage
/// and press Page Down, or hold a finger in each top corner.
///
/// It knows "clear", "size PERCENT" and "save", which writes the log into the data directory.
class Console final : public display::Sprite {
public:
    /// Use `getInstance`: this throws while a console exists.
    Console();
    static Console* getInstance();
    static Console* self() { return getInstance(); }

    void dispose() override;

    /// One line, of the parts joined by spaces.
    template <class... Parts>
    void addMessage(const Parts&... parts) {
        addMessage2(0xFFFFFF, false, parts...);
    }
    template <class... Parts>
    void addMessage2(std::uint32_t color, bool bold, const Parts&... parts) {
        append({fmt::to_string(parts)...}, color, bold);
    }
    void addDelimiter() { addMessage(std::string(55, '-')); }
    void addLineBreak() { addMessage(); }
    /// Empties the view. The log keeps everything.
    void clear();
    /// For good: later messages and commands are ignored.
    void disable();

    void show(bool value);
    void toggle() { show(!isVisible()); }
    bool isVisible() const { return visible(); }

    /// What the view shows.
    const std::string& text() const;
    /// Everything that was ever written.
    std::string log() const;

    /// In percent of the stage. A value outside 10 to 100 is ignored.
    int heightFac() const { return _heightFac; }
    void setHeightFac(int percent);
    const std::vector<int>& tabStops() const;
    void setTabStops(std::vector<int> stops);

    /// A view that grows beyond this is emptied; 0 is no limit.
    int maxLines = 200;
    runtime::Key showKeyCode;
    /// Hears the lines that are none of the console's own commands.
    Delegate<void(const std::vector<std::string>&)> onCommand;
    Signal<const ConsoleEvent&> onEvent;

private:
    void append(const std::vector<std::string>& parts, std::uint32_t color, bool bold);

    void enterStage();
    void onStageKey(const runtime::KeyEvent& event);
    void onStagePointer(const runtime::PointerEvent& event);
    void onHandleMouse(const display::MouseEvent& event);
    void layOut();

    void onInputKey(const runtime::KeyEvent& event);
    void submit();
    void recall(int step);
    void runCommand(const std::vector<std::string>& words);
    void save();

    Ref<display::TextField> _view;
    Ref<display::TextInput> _input;
    Ref<display::Sprite> _handle;
    Ref<display::Bitmap> _logo;

    std::string _archive;
    std::string _log;
    std::vector<std::string> _history;
    int _historyPointer = 0;

    int _heightFac = 50;
    bool _enabled = true;
    std::optional<double> _dragOffset;  // from the pointer to the handle's top
    std::set<int> _cornerTouches;
};

}  // namespace framework
