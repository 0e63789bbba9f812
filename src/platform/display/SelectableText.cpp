/*
 * Keeps a selection as two places, each a line number and a byte index into that line's paragraph,
 * and works out the rest from them. A touch sets both ends when it begins and moves just the far
 * end afterwards. Copying and painting both ask selectionIn for a line's share of the bytes, so
 * highlight and copy follow the same rule. The places refer to the present layout, so a change of
 * text resets them.
 */
#include "platform/display/SelectableText.h"

#include "platform/display/Painter.h"
#include "platform/display/TextLayout.h"
#include "platform/runtime/Clipboard.h"

namespace display {

namespace {

constexpr std::uint32_t SELECTION_COLOR = 0x3875D7;

}  // namespace

SelectableText::SelectableText() {
    onTouch.add({this, &SelectableText::touch});
    onMouse.add({this, &SelectableText::turnWheel});
    runtime::stage().onKeyDown.add({this, &SelectableText::pressKey});
}

void SelectableText::dispose() {
    runtime::stage().onKeyDown.removeAllOf(this);
    TextField::dispose();
}

std::string SelectableText::selectedText() const {
    std::string selected;
    const PangoLayout* paragraph = nullptr;
    // A drag upwards leaves the anchor below the reach, so the two ends are sorted first.
    const auto [first, last] = std::minmax(_anchor.line, _reach.line);
    for (int line = first; line <= last && line < numLines(); ++line) {
        const PangoLayoutLine* glyphs = layout().lines()[line].glyphs;
        if (!glyphs) continue;
        // Lines wrapped from one paragraph share a PangoLayout and are joined as they stand. A
        // newline goes in where the layout changes.
        if (paragraph && paragraph != glyphs->layout) selected += '\n';
        paragraph = glyphs->layout;
        const auto [from, to] = selectionIn(line);
        selected.append(pango_layout_get_text(glyphs->layout) + from, to - from);
    }
    return selected;
}

std::pair<std::size_t, std::size_t> SelectableText::selectionIn(int line) const {
    const auto [first, last] = std::minmax(_anchor, _reach);
    const PangoLayoutLine* glyphs = layout().lines()[line].glyphs;
    if (!glyphs || line < first.line || line > last.line) return {};
    const std::size_t start = glyphs->start_index;
    const std::size_t end = start + glyphs->length;
    // Lines between the two ends are taken whole. If a line holds bytes 10 to 20 and the selection
    // starts at 14 and ends on a later line, this gives 14 and 20.
    return {line == first.line ? std::clamp(first.index, start, end) : start,
            line == last.line ? std::clamp(last.index, start, end) : end};
}

SelectableText::Place SelectableText::placeAt(Point local) const {
    int line = 0;
    while (line + 1 < numLines() && lineOrigin(line + 1).y <= local.y)
        ++line;
    return {line, layout().lines()[line].indexAt(local.x - lineOrigin(line).x)};
}

void SelectableText::touch(const TouchEvent& event) {
    _reach = placeAt(event.location(*this));
    // With both ends equal the selection is empty, so a plain press clears the former one.
    if (event.phase == TouchPhase::Began) _anchor = _reach;
}

void SelectableText::turnWheel(const MouseEvent& event) {
    if (event.type == MouseEvent::Type::Wheel) setScrollV(scrollV() - event.delta);
}

void SelectableText::pressKey(const runtime::KeyEvent& event) {
    if (event.ctrl && event.key == runtime::Key{'C'} && _anchor != _reach) {
        runtime::copyToClipboard(selectedText());
    }
}

void SelectableText::textChanged() {
    _anchor = _reach = {};
}

void SelectableText::paint(Painter& painter, const PaintState& state) {
    for (int index = scrollV() - 1; index < numLines(); ++index) {
        const TextLayout::Line& line = layout().lines()[index];
        const Point origin = lineOrigin(index);
        if (origin.y + line.height > height() + GUTTER) break;
        const auto [from, to] = selectionIn(index);
        if (from == to) continue;
        const double left = line.xOf(from);
        painter.fill(state, {origin.x + left, origin.y, line.xOf(to) - left, line.height},
                     SELECTION_COLOR);
    }
    // The text comes after the highlight so that its glyphs lie on top.
    TextField::paint(painter, state);
}

}  // namespace display
