/*
 * Makes a text field editable, with the input that has the focus held in `focused`. focus
 * subscribes to the runtime's key, text and pointer events, and blur takes those subscriptions off
 * again. Typing and deleting go through replace, which sets the whole text and then places the
 * caret. The caret is a byte index that key steps move by whole UTF-8 characters, and it is placed
 * and drawn on the first line.
 */
#include "platform/display/TextInput.h"

#include "platform/display/Painter.h"
#include "platform/display/TextLayout.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"

namespace display {

namespace {

constexpr int BLINK_MILLISECONDS = 530;

runtime::PerRun<Weak<TextInput>> focused;

bool continuesCharacter(char byte) {
    // Bytes after the first of a UTF-8 character have the top bits 10. In "é", C3 A9, the second
    // byte masks to 80 and the first to C0.
    return (byte & 0xC0) == 0x80;
}

std::size_t characterBefore(const std::string& text, std::size_t at) {
    // The condition itself steps back. From the end of "aé", index 3, it passes the continuation
    // byte at 2 and stops at 1.
    while (at > 0 && continuesCharacter(text[--at])) {
    }
    return at;
}

std::size_t characterAfter(const std::string& text, std::size_t at) {
    // The step may land on text.size(), where a std::string yields a null character, and that ends
    // the loop.
    while (at < text.size() && continuesCharacter(text[++at])) {
    }
    return at;
}

/// Empty for bytes that are not UTF-8.
std::u32string characters(const std::string& text) {
    std::u32string all;
    // The walk below relies on valid UTF-8. The check also rejects null bytes within the given
    // length, so the loop cannot stop early at one.
    if (!g_utf8_validate(text.c_str(), std::ssize(text), nullptr)) return all;
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
        all += g_utf8_get_char(at);
    return all;
}

/// "a-z" is a range, "^" switches between allowing and forbidding, and "\" quotes what follows.
bool allows(const std::u32string& rules, char32_t character) {
    // Later rules win over earlier ones. "^0-9" starts by allowing everything and then forbids
    // digits; "a-z^q" starts with nothing, allows the letters and takes q away.
    bool allowed = rules.empty() || rules[0] == '^';
    bool allowing = true;
    std::size_t at = 0;
    const auto next = [&] {
        if (rules[at] == '\\' && at + 1 < rules.size()) ++at;
        return rules[at++];
    };
    while (at < rules.size()) {
        if (rules[at] == '^') {
            allowing = !allowing;
            ++at;
            continue;
        }
        const char32_t first = next();
        // A hyphen at the very end has nothing to reach to, so it stands for itself.
        const bool isRange = at + 1 < rules.size() && rules[at] == '-';
        if (isRange) ++at;
        const char32_t last = isRange ? next() : first;
        if (character >= first && character <= last) allowed = allowing;
    }
    return allowed;
}

}  // namespace

TextInput::TextInput() {
    onTouch.add({this, &TextInput::touch});
    onRemovedFromStage.add({this, &TextInput::blur});
}

void TextInput::dispose() {
    onFocusIn.dispose();
    onFocusOut.dispose();
    onKeyDown.dispose();
    // Takes the listeners off the runtime's stage, where they would otherwise still point at this
    // input.
    blur();
    TextField::dispose();
}

bool TextInput::hasFocus() const {
    return *focused == this;
}

void TextInput::focus() {
    const Ref<TextInput> self = this;
    // A listener that hears the blur may give the focus to yet another input, so this repeats
    // until nobody else has it.
    while (*focused && !hasFocus())
        (*focused)->blur();
    // Such a listener may also have focused this input already, and subscribing again would handle
    // each key twice.
    if (hasFocus()) return;

    *focused = this;
    runtime::Stage& source = runtime::stage();
    source.onKeyDown.add({this, &TextInput::pressKey});
    source.onText.add({this, &TextInput::insert});
    source.onPointer.add({this, &TextInput::watchPointer});
    source.setTextEntry(true);
    moveCaret(text().size());
    onFocusIn.trigger();
}

void TextInput::blur() {
    if (!hasFocus()) return;
    // Cleared before the listeners run, so hasFocus is already false for them and a nested blur
    // returns at once.
    focused->reset();
    runtime::Stage& source = runtime::stage();
    source.onKeyDown.removeAllOf(this);
    source.onText.removeAllOf(this);
    source.onPointer.removeAllOf(this);
    source.setTextEntry(false);
    setScrollH(0);
    onFocusOut.trigger();
}

void TextInput::touch(const TouchEvent& event) {
    if (event.phase != TouchPhase::Began) return;
    // Measured before focus, which sends the caret to the end and may scroll the text away from
    // under the touch.
    const double x = event.location(*this).x - lineOrigin(0).x;
    focus();
    moveCaret(layout().lines().front().indexAt(x));
}

void TextInput::watchPointer(const runtime::PointerEvent& event) {
    const bool pressed = event.phase == runtime::PointerEvent::Phase::Began;
    if (pressed && !bounds(nullptr).contains(event.position)) blur();
}

void TextInput::pressKey(const runtime::KeyEvent& event) {
    using runtime::Key;
    switch (event.key) {
    // At either end of the text the two indices are equal, so Backspace or Delete there removes
    // nothing.
    case Key::Backspace: replace(characterBefore(text(), _caret), _caret, ""); break;
    case Key::Delete: replace(_caret, characterAfter(text(), _caret), ""); break;
    case Key::Left: moveCaret(characterBefore(text(), _caret)); break;
    case Key::Right: moveCaret(characterAfter(text(), _caret)); break;
    case Key::Home: moveCaret(0); break;
    case Key::End: moveCaret(text().size()); break;
    default: break;
    }
    // Listeners hear the key after the edit and so see the new text.
    onKeyDown.trigger(event);
}

void TextInput::insert(const std::string& typed) {
    const std::u32string rules = characters(_restrict);
    for (const char32_t character : characters(typed)) {
        // Counts characters, not bytes: "aé" has 3 bytes less 1 continuation byte, so 2. It is
        // counted anew each time because every insertion changes the text.
        const auto length = std::ssize(text()) - std::ranges::count_if(text(), continuesCharacter);
        // A full field drops the rest of what was typed, while a forbidden character below is
        // skipped alone. A limit of 0 means none.
        if (_maxChars > 0 && length >= _maxChars) return;
        if (g_unichar_iscntrl(character) || !allows(rules, character)) continue;
        char bytes[6];
        replace(_caret, _caret, {bytes, std::size_t(g_unichar_to_utf8(character, bytes))});
    }
}

void TextInput::replace(std::size_t from, std::size_t to, std::string_view with) {
    setText(std::string(text()).replace(from, to - from, with));
    // Has to follow setText, whose textChanged sends the caret to the end.
    moveCaret(from + with.size());
}

void TextInput::textChanged() {
    moveCaret(text().size());
}

void TextInput::moveCaret(std::size_t to) {
    _caret = std::min(to, text().size());
    _caretMovedAt = runtime::now();
    if (!hasFocus()) return;

    // Scrolls no further than it takes to show the caret.
    const double room = std::max(width() - 2 * GUTTER, 0.0);
    const double x = layout().lines().front().xOf(_caret);
    // With a room of 96, no scrolling yet and the caret at 120, the clamp gives 24, which puts the
    // caret at the right edge. The outer limit pulls the text back after deletions, so that no
    // empty space opens behind it.
    setScrollH(std::min(std::clamp(scrollH(), x - room, x), std::max(textWidth() - room, 0.0)));
}

void TextInput::paint(Painter& painter, const PaintState& state) {
    TextField::paint(painter, state);
    // Even intervals show the caret and odd ones hide it. Each move restarts the count, so it
    // stays visible while one types.
    if (!hasFocus() || (runtime::now() - _caretMovedAt) / BLINK_MILLISECONDS % 2 != 0) return;
    const Point origin = lineOrigin(0);
    const double x = origin.x + layout().lines().front().xOf(_caret);
    painter.fill(state, {x, origin.y, std::ceil(lineHeight() / 24), lineHeight()},
                 textFormat().color);
}

}  // namespace display
