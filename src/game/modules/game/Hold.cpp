#include "game/modules/game/Hold.h"

namespace game {

Hold& Hold::operator=(Hold&& other) {
    if (this != &other) {
        const Callback previous = std::exchange(_letGo, std::exchange(other._letGo, nullptr));
        previous();
    }
    return *this;
}

void Hold::reset() {
    // Emptied first: letting go may come back here, through whatever it wakes.
    const Callback letGo = std::exchange(_letGo, nullptr);
    letGo();
}

}  // namespace game
