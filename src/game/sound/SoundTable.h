#pragma once

#include <map>
#include <string>

namespace game {

/// How one named sound is played. The fields bear the game data's keys.
struct SoundDef {
    int c = 0;     ///< variants in the library; 0 counts as 1
    double v = 0;  ///< volume, 0 to 1
    double r = 0;  ///< in tiles, how far it is heard as an area sound
};

using SoundTable = std::map<std::string, SoundDef, std::less<>>;

}  // namespace game
