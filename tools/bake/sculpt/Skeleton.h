#pragma once

#include "bake/model/Model.h"

#include <array>

namespace bake::sculpt {

/// Every figure has these bones, and uses those it needs. Parents come before their children.
/// The limb bones named here are the right ones; `leftOf` gives their twins.
enum Bone {
    ROOT,
    HIPS,
    CHEST,
    HEAD,
    EYES,
    PUPILS,
    BROWS,
    MOUTH,
    HAT,
    TAIL,  ///< whatever trails: a scarf, a plait, a loose bandage
    TAIL_TIP,
    LOAD,  ///< "Bone_weight", which rides on the head
    ARM,
    FOREARM,
    HAND,
    GRIP,  ///< on the right, "Bone_torch"
    THIGH,
    SHIN,
    FOOT,
};
constexpr int LIMB_BONES = FOOT - ARM + 1;
constexpr int BONE_COUNT = ARM + 2 * LIMB_BONES;

constexpr int leftOf(int bone) {
    return bone < ARM ? bone : bone + LIMB_BONES;
}

constexpr int RIGHT = 0;
constexpr int LEFT = 1;

/// The right side of a figure is +x. Gives a point of the right side on either.
inline vec3 onSide(int side, vec3 point) {
    return {side == RIGHT ? point.x : -point.x, point.y, point.z};
}

/// A pose as an animator thinks of it. Turns are `euler` degrees: x bows forward, y turns to the
/// figure's right, z leans to its left. It holds nothing but floats, so that any two can be mixed.
struct Stance {
    vec3 travel{0};     ///< moves the whole figure, feet and all
    vec3 tumble{0};     ///< turns the whole figure about its hips
    float shrink = 0;   ///< 1 is gone
    vec3 shift{0};      ///< moves the hips, and leaves the feet where they are
    float stretch = 0;  ///< of all above the hips; below 0 it squashes
    vec3 hips{0};
    vec3 chest{0};
    vec3 head{0};

    std::array<vec3, 2> hands{};   ///< where the wrists are, as if the chest were at rest
    std::array<vec3, 2> wrists{};  ///< turns, given for the right hand and mirrored for the left
    std::array<vec3, 2> grips{};   ///< turns of what the hands hold; 0 is upright
    std::array<vec3, 2> feet{};    ///< how far they are from their places at rest
    std::array<vec3, 2> ankles{};  ///< turns; 0 is flat on the ground

    float blink = 0;  ///< 1 shuts the eyes, and below 0 they widen
    vec2 gaze{0};     ///< moves the pupils
    float brows = 0;  ///< raises them by this distance
    float gape = 0;   ///< opens the mouth by this share of its height; below 0 it purses
    float hatLift = 0;
    vec3 hat{0};
    vec3 tail{0};
    vec3 tailTip{0};

    void setHands(vec3 right) { hands = {right, onSide(LEFT, right)}; }
};

/// Where the joints lie in a figure that faces +z, with its arms straight out to the sides.
struct Skeleton {
    vec3 hips, chest, neck;
    vec3 eyes, mouth, hat;
    Bone tailParent = CHEST;
    vec3 tail, tailMiddle, tailEnd;
    vec3 load;
    vec3 shoulder, wrist, grip;  ///< of the right arm; the elbow lies half way
    vec3 hip, ankle;             ///< of the right leg; the knee lies half way

    vec3 jointOf(int bone) const;
    /// The far end of the stretch of body that a bone moves.
    vec3 endOf(int bone) const;
    int parentOf(int bone) const;

    /// Each bone's transform in its parent. Limbs bend to reach, and stretch when they must.
    std::array<Transform, BONE_COUNT> solve(const Stance& stance) const;

    /// Hangs the bones under a skinned node, with one frame for each stance.
    void rig(Node& skin, const std::vector<Stance>& frames) const;
};

}  // namespace bake::sculpt
