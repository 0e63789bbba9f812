#pragma once

#include "platform/display/TextField.h"
#include "platform/runtime/Stage.h"

namespace display {

/// A text field for reading on the classic stage. A drag selects, Ctrl+C copies what is selected,
/// and the wheel scrolls. A change of the text drops the selection.
class SelectableText final : public TextField {
public:
    SelectableText();

    void dispose() override;

    std::string selectedText() const;

private:
    struct Place {
        int line = 0;
        std::size_t index = 0;  // in the bytes of the line's paragraph

        auto operator<=>(const Place&) const = default;
    };

    void paint(Painter& painter, const PaintState& state) override;
    void textChanged() override;

    void touch(const TouchEvent& event);
    void turnWheel(const MouseEvent& event);
    void pressKey(const runtime::KeyEvent& event);
    Place placeAt(Point local) const;
    /// The selected bytes of a line, from and to; equal when there are none.
    std::pair<std::size_t, std::size_t> selectionIn(int line) const;

    Place _anchor;
    Place _reach;
};

}  // namespace display
