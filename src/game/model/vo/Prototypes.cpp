/*
 * Extracts the number from an id.
 */
#include "game/model/vo/Prototypes.h"

#include <charconv>

namespace game {

int numberOfId(std::string id, std::string_view word) {
    if (const std::size_t at = id.find(word); at != std::string::npos) id.erase(at, word.size());
    const char* last = id.data() + id.size();
    int number = 0;
    // "tile12" gives 12; "tile12b", a bare "tile" and a number too large for an int give 0.
    return std::from_chars(id.data(), last, number).ptr == last ? number : 0;
}

}  // namespace game
