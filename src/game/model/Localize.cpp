/*
 * Looks up texts in one table that `init` fills together with the system's language, so `init`
 * must come before a lookup. Keys are lowered before each search, so the table's own keys must
 * already be lower-case to be found.
 */
#include "game/model/Localize.h"

#include "game/model/Utf8.h"
#include "platform/runtime/MissingContent.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/System.h"

namespace game {
namespace {

struct Table {
    Localize::Strings strings;
    std::string locale;
};
runtime::PerRun<Table> table;

}  // namespace

void Localize::init(Strings strings) {
    *table = {std::move(strings), runtime::facts().language};
}

bool Localize::has(std::string_view key) {
    return table->strings.contains(utf8::toLower(key));
}

std::string Localize::apply(std::string_view key, bool toUpperCase) {
    const std::string lowerKey = utf8::toLower(key);
    const auto entry = table->strings.find(lowerKey);
    if (entry == table->strings.end()) {
        runtime::onMissingContent().trigger(key);
        return "@" + lowerKey;
    }

    const auto& languages = entry->second;
    auto found = languages.find(locale());
    // Only a missing language falls back to English; a text that is present but empty shows as
    // "@key" instead.
    if (found == languages.end()) {
        found = languages.find("en");
        if (found == languages.end()) return "@@" + lowerKey;
    } else if (found->second.empty()) {
        return "@" + lowerKey;
    }
    std::string text = found->second;
    // Works on the copy, so the table keeps its carriage returns.
    std::erase(text, '\r');
    return toUpperCase ? utf8::toUpper(text) : text;
}

const std::string& Localize::locale() {
    return table->locale;
}

}  // namespace game
