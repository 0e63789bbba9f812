#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

enum class PowerUpType { TORCHES, CAMOUFLAGE, MUMMY, PROTECTION, HOURGLASS };

/// In the order in which they are shown.
constexpr std::array POWER_UP_LIST{PowerUpType::TORCHES, PowerUpType::CAMOUFLAGE,
                                   PowerUpType::MUMMY, PowerUpType::PROTECTION,
                                   PowerUpType::HOURGLASS};

/// What the game data, saves, textures, texts and analytics call a power-up.
constexpr std::string_view keyOf(PowerUpType type) {
    constexpr std::array keys{"torch", "camouflage", "smallMummy", "scarab", "hourglass"};
    return keys[static_cast<std::size_t>(type)];
}

/// So many of each power-up.
struct PowerUpCounts {
    int& count(PowerUpType type) { return this->*field(type); }
    int count(PowerUpType type) const { return this->*field(type); }
    bool operator==(const PowerUpCounts&) const = default;

    int torch = 0;
    int camouflage = 0;
    int smallMummy = 0;
    int scarab = 0;
    int hourglass = 0;

private:
    static int PowerUpCounts::* field(PowerUpType type) {
        using Self = PowerUpCounts;
        constexpr std::array fields{&Self::torch, &Self::camouflage, &Self::smallMummy,
                                    &Self::scarab, &Self::hourglass};
        return fields[static_cast<std::size_t>(type)];
    }
};

}  // namespace game
