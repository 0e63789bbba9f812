#pragma once

#include "platform/display/TextField.h"
#include "platform/runtime/Stage.h"

namespace display {

/// One line of editable text with a caret. At most one has the keyboard focus; a press anywhere
/// else takes it away.
class TextInput final : public TextField {
public:
    TextInput();

    void dispose() override;

    /// Counts characters; 0 is no limit. Like the restriction, it binds typing, not `setText`.
    int maxChars() const { return _maxChars; }
    void setMaxChars(int count) { _maxChars = count; }
    /// The characters and ranges that it accepts, such as "a-z A-Z0-9_-"; empty accepts all.
    const std::string& restrict() const { return _restrict; }
    void setRestrict(std::string characters) { _restrict = std::move(characters); }

    void focus();
    void blur();
    bool hasFocus() const;

    Signal<> onFocusIn;
    Signal<> onFocusOut;
    /// Keys pressed while it has the focus.
    Signal<const runtime::KeyEvent&> onKeyDown;

private:
    void paint(Painter& painter, const PaintState& state) override;
    void textChanged() override;

    void pressKey(const runtime::KeyEvent& event);
    void insert(const std::string& typed);
    void touch(const TouchEvent& event);
    void watchPointer(const runtime::PointerEvent& event);
    void replace(std::size_t from, std::size_t to, std::string_view with);
    void moveCaret(std::size_t to);

    std::string _restrict;
    int _maxChars = 0;
    std::size_t _caret = 0;  // in bytes
    int _caretMovedAt = 0;
};

}  // namespace display
