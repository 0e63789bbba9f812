/*
 * Turns a stance into one transform per bone, each relative to its parent, and hangs the bones
 * under a node with a frame for every stance. Differences between the skeleton's joints give the
 * rest pose, which each solve starts from and then bends. The trunk has to be posed before the
 * limbs, because arms and legs read the hips and chest already in the pose. Left limbs are worked
 * out from the right ones by mirroring x and shifting the bone number.
 */
#include "bake/sculpt/Skeleton.h"

#include <algorithm>

namespace bake::sculpt {
namespace {

using Pose = std::array<Transform, BONE_COUNT>;

// Indexed by bone number, so the order must follow `Bone`, with the left limbs after the right
// ones in the same sequence.
constexpr std::array<const char*, BONE_COUNT> NAMES{
    "root",   "hips",   "chest",   "head",     "eyes",   "pupils", "brows",
    "mouth",  "hat",    "tail",    "tail_tip", "weight", "arm_r",  "forearm_r",
    "hand_r", "torch",  "thigh_r", "shin_r",   "foot_r", "arm_l",  "forearm_l",
    "hand_l", "grip_l", "thigh_l", "shin_l",   "foot_l"};

int boneOn(int side, Bone bone) {
    return side == RIGHT ? bone : leftOf(bone);
}

/// Bends the two bones from `upper` on until their end is at `target`, in the space of the upper
/// one's parent, with the joint between them towards `pole`.
void reach(Pose& pose, int upper, vec3 target, vec3 pole) {
    Transform& first = pose[upper];
    Transform& second = pose[upper + 1];
    const vec3 rest = glm::normalize(second.position);
    const vec3 span = target - first.position;
    const float half = glm::length(span) / 2;
    // Both bones get one length, so the joint stands over the middle of the span. With bones of
    // 0.5 and a target 0.6 away, it lies sqrt(0.25 - 0.09) = 0.4 off the line. A target 1.2 away
    // raises the length to 0.6, the root becomes 0 and the limb is straight.
    const float length = std::max(glm::length(second.position), half);
    // The part of `pole` at right angles to the span. The target must lie away from the joint, and
    // the pole must not be in line with it.
    const vec3 outwards = glm::normalize(pole - span * glm::dot(pole, span) / glm::dot(span, span));
    const vec3 middle = span / 2.0f + outwards * std::sqrt(length * length - half * half);

    first.rotation = quat{rest, glm::normalize(middle)};
    // The first bone is the parent, so its turn is taken out. `rest` fits both bones because the
    // joint lies half way along a straight limb.
    second.rotation = quat{rest, glm::inverse(first.rotation) * glm::normalize(span - middle)};
    second.position = pose[upper + 2].position = rest * length;
}

void poseTrunk(Pose& pose, const Stance& stance) {
    const vec3 hips = pose[HIPS].position;
    pose[ROOT].rotation = euler(stance.tumble);
    pose[ROOT].scale = vec3{std::max(1 - stance.shrink, 0.01f)};
    // Puts the rest point of the hips back where it was, plus `travel`, whatever the turn and
    // scale. It needs the hips from before the shift below.
    pose[ROOT].position = stance.travel + hips - pose[ROOT].rotation * (hips * pose[ROOT].scale);
    pose[HIPS].position += stance.shift;
    pose[HIPS].rotation = euler(stance.hips);
    pose[CHEST].rotation = euler(stance.chest);
    // Keeps the volume: a stretch of 0.21 gives a height of 1.21 and a girth of 1 / 1.1. The
    // stretch must stay above -1.
    const float girth = 1 / std::sqrt(1 + stance.stretch);
    pose[CHEST].scale = {girth, 1 + stance.stretch, girth};
    pose[TAIL].rotation = euler(stance.tail);
    pose[TAIL_TIP].rotation = euler(stance.tailTip);
}

void poseHead(Pose& pose, const Stance& stance) {
    pose[HEAD].rotation = euler(stance.head);
    pose[EYES].scale.y = 1 - 0.9f * stance.blink;
    // Eyes are set at a slant, so a pupil that only slid sideways would sink into one of them.
    pose[PUPILS].position += vec3{stance.gaze, 0.35f * glm::length(stance.gaze)};
    pose[BROWS].position.y += stance.brows;
    pose[MOUTH].scale = {1 + (stance.gape > 0 ? -0.13f : 0.8f) * stance.gape, 1 + stance.gape, 1};
    pose[HAT].position.y += stance.hatLift;
    pose[HAT].rotation = euler(stance.hat);
}

void poseArm(Pose& pose, const Stance& stance, int side, vec3 chest) {
    const int arm = boneOn(side, ARM);
    reach(pose, arm, stance.hands[side] - chest, onSide(side, {0.6f, -0.5f, -0.7f}));
    const float mirror = side == RIGHT ? 1 : -1;
    pose[arm + 2].rotation = euler(stance.wrists[side] * vec3{1, mirror, mirror});
    // Undoing all turns from the hips down to the hand keeps the held thing upright however the
    // arm bends. The root is left out, so a tumble still tips it.
    const quat hand = pose[HIPS].rotation * pose[CHEST].rotation * pose[arm].rotation *
                      pose[arm + 1].rotation * pose[arm + 2].rotation;
    pose[arm + 3].rotation = glm::inverse(hand) * euler(stance.grips[side]);
}

void poseLeg(Pose& pose, const Stance& stance, int side, vec3 ankle) {
    const int thigh = boneOn(side, THIGH);
    const quat toHips = glm::inverse(pose[HIPS].rotation);
    // The hips' position already holds the shift, and subtracting it is what keeps the feet
    // planted while the hips move.
    reach(pose, thigh, toHips * (ankle + stance.feet[side] - pose[HIPS].position),
          onSide(side, {0.15f, 0.3f, 1}));
    const quat shin = pose[HIPS].rotation * pose[thigh].rotation * pose[thigh + 1].rotation;
    pose[thigh + 2].rotation = glm::inverse(shin) * euler(stance.ankles[side]);
}

Pose restPose(const Skeleton& skeleton) {
    Pose pose;
    for (int bone = HIPS; bone < BONE_COUNT; ++bone)
        pose[bone].position = skeleton.jointOf(bone) - skeleton.jointOf(skeleton.parentOf(bone));
    return pose;
}

}  // namespace

vec3 Skeleton::jointOf(int bone) const {
    switch (bone) {
    case ROOT: return {0, 0, 0};
    case HIPS: return hips;
    case CHEST: return chest;
    case HEAD: return neck;
    case EYES:
    case PUPILS:
    case BROWS: return eyes;
    case MOUTH: return mouth;
    case HAT: return hat;
    case TAIL: return tail;
    case TAIL_TIP: return tailMiddle;
    case LOAD: return load;
    case ARM: return shoulder;
    case FOREARM: return (shoulder + wrist) / 2.0f;
    case HAND: return wrist;
    case GRIP: return grip;
    case THIGH: return hip;
    case SHIN: return (hip + ankle) / 2.0f;
    case FOOT: return ankle;
    default: return onSide(LEFT, jointOf(bone - LIMB_BONES));
    }
}

vec3 Skeleton::endOf(int bone) const {
    if (bone > FOOT) return onSide(LEFT, endOf(bone - LIMB_BONES));
    switch (bone) {
    case HIPS:
    case CHEST:
    case TAIL:
    case ARM:
    case FOREARM:
    case HAND:
    case THIGH:
    case SHIN: return jointOf(bone + 1);
    case TAIL_TIP: return tailEnd;
    case FOOT: return ankle + vec3{0, -0.1f, 0.1f};
    default: return jointOf(bone) + vec3{0, 0.3f, 0};
    }
}

int Skeleton::parentOf(int bone) const {
    // `leftOf` leaves trunk bones alone, so the left arm also hangs from the chest, while the left
    // hand gets the left forearm.
    if (bone > FOOT) return leftOf(parentOf(bone - LIMB_BONES));
    switch (bone) {
    case BROWS:
    case MOUTH:
    case LOAD:
    case HAT: return HEAD;
    case TAIL: return tailParent;
    case ARM: return CHEST;
    case THIGH: return HIPS;
    default: return bone - 1;
    }
}

Pose Skeleton::solve(const Stance& stance) const {
    Pose pose = restPose(*this);
    poseTrunk(pose, stance);
    poseHead(pose, stance);
    for (const int side : {RIGHT, LEFT}) {
        poseArm(pose, stance, side, chest);
        poseLeg(pose, stance, side, onSide(side, ankle));
    }
    return pose;
}

void Skeleton::rig(Node& skin, const std::vector<Stance>& frames) const {
    const Pose rest = restPose(*this);
    std::array<Node*, BONE_COUNT> nodes{};
    for (int bone = ROOT; bone < BONE_COUNT; ++bone) {
        skin.joints.push_back(std::string{"Bone_"} + NAMES[bone]);
        // Relies on parents having lower numbers than their children, `tailParent` included, or
        // the parent's node would not exist yet.
        Node& parent = bone == ROOT ? skin : *nodes[parentOf(bone)];
        nodes[bone] = &parent.add(skin.joints.back(), rest[bone]);
    }
    for (const Stance& stance : frames) {
        const Pose pose = solve(stance);
        for (int bone = ROOT; bone < BONE_COUNT; ++bone)
            nodes[bone]->frames.push_back(pose[bone]);
    }
}

}  // namespace bake::sculpt
