/*
 * Shortens a field's text by trial: it sets a text, measures it in the field, and cuts again while
 * it is too wide.
 */
#include "ostrel/util/StringUtils.h"

#include "platform/display/TextField.h"

namespace ostrel {

namespace {

constexpr int NARROWEST = 20;
constexpr int MOST_ROUNDS = 20;

std::string withoutLastCharacters(std::string utf8, int count) {
    while (count > 0 && !utf8.empty()) {
        // In UTF-8 the bytes 10xxxxxx continue a character. They are removed without being
        // counted, so a character of several bytes goes as a whole.
        const bool isContinuation = (utf8.back() & 0xC0) == 0x80;
        if (!isContinuation) --count;
        utf8.pop_back();
    }
    return utf8;
}

}  // namespace

std::string StringUtils::cropString(display::TextField& textfield, int maxWidth,
                                    const std::string& endString) {
    if (maxWidth < NARROWEST) return endString;
    const double room = maxWidth - 2 * display::TextField::GUTTER;
    textfield.setText(textfield.text() + endString);
    // Four characters are the three of the ending and one of the text. After the last round the
    // text may still be too wide.
    for (int round = 0; round < MOST_ROUNDS && textfield.textWidth() > room; ++round)
        textfield.setText(withoutLastCharacters(textfield.text(), 4) + endString);
    return textfield.text();
}

}  // namespace ostrel
