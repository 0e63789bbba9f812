#pragma once

#include "content/models/characters/Anatomy.h"

namespace content::characters {

namespace mummies {

/// A cool white, to stand out against sandstone in torchlight.
constexpr std::uint32_t LINEN = 0xc8e0dc;

/// The windings of a head, which cross over its crown above that height.
Coat headWraps(std::uint32_t linen, float width, float crown);
/// Gives a shape the ridges of its windings.
Shape wound(const Shape& shape, float height);
/// Bandaged arms, hands, legs and feet of about the given thickness.
void addLimbs(Figure& figure, std::uint32_t linen, float thickness, float handSize, float curl);
/// The end of a bandage that has come loose, along the tail bones.
void addLooseEnd(Figure& figure, std::uint32_t linen, float halfWidth);

}  // namespace mummies

namespace thin_mummy {
Figure figure();
Stance run(float time);
Stance idle(float time);
Stance scratch(float time);
}  // namespace thin_mummy

namespace fat_mummy {
Figure figure();
Stance run(float time);
Stance idle(float time);
}  // namespace fat_mummy

namespace decoy {
Figure figure();
Stance idle(float time);
}  // namespace decoy

}  // namespace content::characters
