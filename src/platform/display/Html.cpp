/*
 * Turns markup into a list of text runs, each with the look in force where it was written. Reader
 * walks the source once and at each step takes a tag, an entity or a stretch of plain text off its
 * front. Tags push and pop looks on a stack, and text copies the look on top. A break between
 * paragraphs is only noted when a tag asks for it and is written with the next text, so none
 * trails at the end.
 */
#include "platform/display/Html.h"

#include <glib.h>

#include <charconv>
#include <map>
#include <optional>
#include <utility>

namespace display {

namespace {

constexpr auto NOWHERE = std::string_view::npos;
constexpr std::string_view BLANKS = " \t\r\n";

std::string lowerCase(std::string_view text) {
    std::string lower{text};
    std::ranges::transform(lower, lower.begin(), g_ascii_tolower);
    return lower;
}

// Reads the leading digits and ignores what follows them, so 12px gives 12. No digits at all, or a
// value beyond 32 bits, gives nothing.
std::optional<std::uint32_t> number(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    return read.ec == std::errc{} ? std::optional(value) : std::nullopt;
}

// Takes the name without its ampersand and semicolon. Both #65 and #x41 give the letter A; an
// unknown name or an invalid code point gives nothing, and the caller then keeps the source as
// text.
std::optional<std::string> entity(std::string_view name) {
    constexpr std::pair<std::string_view, const char*> named[] = {
        {"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00A0"}};
    for (const auto& [known, text] : named) {
        if (known == name) return text;
    }
    if (!name.starts_with('#')) return {};
    const auto code =
        name.starts_with("#x") ? number(name.substr(2), 16) : number(name.substr(1), 10);
    if (!code || !g_unichar_validate(*code)) return {};
    char bytes[6];
    return std::string(bytes, g_unichar_to_utf8(*code, bytes));
}

/// What stands between < and >.
struct Tag {
    explicit Tag(std::string_view source) : closes(source.starts_with('/')) {
        if (closes) source.remove_prefix(1);
        name = lowerCase(take(source, " \t\r\n/"));
        // A rest without an equals sign, such as a slash after a blank, is dropped.
        while (source.find('=') != NOWHERE) {
            skipBlanks(source);
            std::string_view before = take(source, "=");
            const std::string key = lowerCase(take(before, BLANKS));
            skipBlanks(source);
            const bool quoted = source.starts_with('"') || source.starts_with('\'');
            // This view of the quote still points at its character once the prefix is removed
            // below. A value without a closing quote runs to the end of the tag.
            const std::string_view end = quoted ? source.substr(0, 1) : BLANKS;
            if (quoted) source.remove_prefix(1);
            attributes[key] = take(source, end);
        }
    }

    /// Up to the first of the stops, which is passed over.
    static std::string_view take(std::string_view& source, std::string_view stops) {
        const std::string_view taken = source.substr(0, source.find_first_of(stops));
        // The stop counts as one byte more, except where the text ended without one.
        source.remove_prefix(std::min(taken.size() + 1, source.size()));
        return taken;
    }
    static void skipBlanks(std::string_view& source) {
        source.remove_prefix(std::min(source.find_first_not_of(BLANKS), source.size()));
    }

    bool closes;
    std::string name;
    // The values are views into the markup, which must outlive the tag.
    std::map<std::string, std::string_view> attributes;
};

void applyAttribute(TextFormat& format, const std::string& key, std::string_view value) {
    if (key == "face") {
        format.font = value;
    } else if (key == "color" && value.starts_with('#')) {
        format.color = number(value.substr(1), 16).value_or(format.color);
    } else if (key == "size") {
        const int sign = value.starts_with('+') - value.starts_with('-');
        // The sign is cut off because from_chars would refuse it here. With an inherited size of
        // 12, +2 gives 14, -2 gives 10 and a bare 2 gives 2.
        const auto size = number(value.substr(sign != 0), 10);
        if (size) format.size = sign == 0 ? *size : format.size + sign * double(*size);
    } else if (key == "align") {
        const std::string side = lowerCase(value);
        format.align = side == "center"  ? TextAlign::Center
                       : side == "right" ? TextAlign::Right
                                         : TextAlign::Left;
    }
}

class Reader {
public:
    // The bottom of the stack holds the base format, and the empty first run gives write()
    // something to append a break to.
    explicit Reader(const TextFormat& format) : _open{{"", {"", format}}}, _runs{{"", format}} {}

    std::vector<TextRun> read(std::string_view html) {
        while (!html.empty()) {
            const std::size_t used = html[0] == '<'   ? readTag(html)
                                     : html[0] == '&' ? readEntity(html)
                                                      : 0;
            // Searching from index 1 takes at least one byte, so a bracket or ampersand that
            // proved to be text cannot stall the loop.
            const std::size_t plain =
                used > 0 ? 0 : std::min(html.find_first_of("<&", 1), html.size());
            if (plain > 0) write(html.substr(0, plain));
            html.remove_prefix(used + plain);
        }
        return std::move(_runs);
    }

private:
    struct Open {
        std::string tag;
        TextRun look;
    };

    // Each returns the bytes that it used, or 0 for what is only text.
    std::size_t readEntity(std::string_view html) {
        // Ten bytes are enough for the known names and keep a bare ampersand from pairing with a
        // distant semicolon.
        const std::size_t end = html.substr(0, 10).find(';');
        const auto text = end == NOWHERE ? std::nullopt : entity(html.substr(1, end - 1));
        if (!text) return 0;
        write(*text);
        return end + 1;
    }

    std::size_t readTag(std::string_view html) {
        const std::size_t end = html.find_first_of("<>", 1);
        // Another opening bracket before the closing one means that this one was only text.
        if (end == NOWHERE || html[end] != '>') return 0;
        if (!g_ascii_isalpha(html[1]) && html[1] != '/') return 0;

        const Tag tag{html.substr(1, end - 1)};
        // An opening p breaks only a line that has text. The flag cannot count twice, so a closing
        // p followed by an opening one gives a single break.
        if (tag.name == "p") _paragraphEnded |= tag.closes || _lineHasText;
        if (tag.name == "br") {
            write("\n");
        } else if (tag.closes) {
            close(tag.name);
        } else {
            open(tag);
        }
        return end + 1;
    }

    void open(const Tag& tag) {
        TextRun look = _open.back().look;
        look.format.bold |= tag.name == "b";
        look.italic |= tag.name == "i";
        look.underline |= tag.name == "u";
        for (const auto& [key, value] : tag.attributes)
            applyAttribute(look.format, key, value);
        _open.push_back({tag.name, std::move(look)});
    }

    void close(const std::string& name) {
        // Cutting the stack here also ends whatever was opened inside the tag. A name that is not
        // open changes nothing, and the bottom entry is never removed.
        for (std::size_t depth = _open.size() - 1; depth > 0; --depth) {
            if (_open[depth].tag == name) return _open.resize(depth);
        }
    }

    void write(std::string_view text) {
        // The pending break joins the run before, and so has the look of the text that it ends.
        if (std::exchange(_paragraphEnded, false)) _runs.back().text += '\n';
        _runs.emplace_back(_open.back().look).text = text;
        _lineHasText = !text.ends_with('\n');
    }

    std::vector<Open> _open;
    std::vector<TextRun> _runs;
    bool _lineHasText = false;
    bool _paragraphEnded = false;
};

}  // namespace

std::vector<TextRun> parseHtml(std::string_view html, const TextFormat& format) {
    return Reader{format}.read(html);
}

}  // namespace display
