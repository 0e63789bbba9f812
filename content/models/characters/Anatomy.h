#pragma once

#include "bake/sculpt/Cast.h"

/// What the characters have in common. Each faces +z, and is sculpted with its arms held out.
namespace content::characters {

using namespace bake::sculpt;
using bake::Job;
using bake::Model;
using bake::Node;
using bake::rgb;
using glm::vec2;
using glm::vec3;

constexpr Budget ON_THE_BOARD{5000, 512};
constexpr Budget ON_THE_MAP{1200, 256};
constexpr Budget IN_CLOSE_UP{9000, 768};

/// Figures stand on the board smaller than they are sculpted, so as not to hide the cell behind.
constexpr float BOARD_SCALE = 0.84f;

/// The speeds of content/game/tuning.json, in sculpted units a tick. A gait that is cut for another
/// speed slides.
namespace pace {
constexpr float EXPLORER = 0.061f / BOARD_SCALE;
constexpr float EXPLORER_LADEN = EXPLORER / 1.5f;
constexpr float PATROL = EXPLORER * 0.35f;
constexpr float PURSUIT = EXPLORER * 1.2f * 0.6f;
}  // namespace pace

constexpr std::uint32_t INK = 0x1d1220;
constexpr std::uint32_t GOLD = 0xffc533;
constexpr std::uint32_t LAPIS = 0x2450c0;
constexpr std::uint32_t TURQUOISE = 0x2fd0c0;
constexpr std::uint32_t CARNELIAN = 0xd8432a;

/// The foremost point of a shape at `place`, moved on by `proud`.
vec3 frontOf(const Shape& shape, vec2 place, float proud = 0);

struct Eye {
    vec3 centre;
    vec2 radii;
    Coat white{0xffffff, Finish::glow};
    std::uint32_t iris = INK;
    float pupil = 0.6f;  ///< its share of the eye
    float scowl = 0;     ///< above 0, a lid slants down towards the nose
};
void addEye(Figure& figure, const Eye& eye);
void addEyes(Figure& figure, Eye right);

/// Eyebrows that lie on the head, from the inner end of the right one to its outer end.
void addBrows(Figure& figure, const Shape& head, vec2 inner, vec2 outer, float thickness,
              const Coat& coat);

/// An open smile with teeth and a tongue, hanging from the skeleton's mouth joint.
void addSmile(Figure& figure, const Shape& head, vec2 size, std::uint32_t lips);

/// The right hand, palm down, with a thumb and three fingers. `curl` runs up to 1 for a fist.
Shape hand(vec3 wrist, float size, float curl);

/// A broad collar's rows of gold and stones, in rings about a point.
Coat jewelled(vec3 centre, float rowWidth);

/// Shuts the eyes for a moment of a clip.
float blinkAt(float time, float moment, float length = 0.06f);

/// Swings the arms against the legs of `stride`, about the place of the right hand.
void swingArms(Stance& stance, vec3 middle, vec3 swing, float phase);

/// Fists and boots flying in all directions, twice round.
Stance brawl(Stance stance, const Skeleton& skeleton, float time);

/// The map holds the two patrolling creatures above their tiles; this sets them down again.
Stance lowered(Stance stance);

/// A figure as a file of its own, at the board's scale: "mesh" under "rotation".
Model turnable(Node mesh);
/// A figure for the map's islands, at the board's scale.
Node miniature(Figure figure, const Stance& stance);

/// Registers "source/NAME.zqmx", with a contact sheet of its clips.
struct CharacterRecipe {
    CharacterRecipe(const std::string& name, std::function<Model(const std::vector<Clip>&)> build,
                    std::vector<Clip> (*clips)());
};

/// Registers "source/NAME.zqmx": a figure that never moves, made of the one node "mesh".
struct StatueRecipe {
    StatueRecipe(const std::string& name, std::function<Node()> build);
};

}  // namespace content::characters
