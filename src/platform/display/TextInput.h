#pragma once

#include "platform/display/TextField.h"
#include "platform/runtime/Stage.h"

namespace display {

/// One line of editable text with a caret. At most one has the keyboard focus; a press anywhere
/// else takes it away.
class TextInput final : public TextField {
public:
    TextInput();

    /// Counts characters; 0 is no limit. Like the restriction, it binds typing, not `setText`.
    int maxChars() const;
    void setMaxChars(int count);
    /// The characters and ranges that it accepts, such as "a-z A-Z0-9_-"; empty accepts all.
    const std::string& restrict() const;
    void setRestrict(std::string characters);

    void focus();
    void blur();
    bool hasFocus() const;

    Signal<> onFocusIn;
    Signal<> onFocusOut;
    /// Keys pressed while it has the focus.
    Signal<const runtime::KeyEvent&> onKeyDown;
};

}  // namespace display
