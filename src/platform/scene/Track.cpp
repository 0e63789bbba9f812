/*
 * Samples the keys of a node's animation at any frame, fractions included, and writes only those
 * parts of the pose that have keys.
 */
#include "platform/scene/Track.h"

#include <algorithm>

namespace scene {

namespace {

struct Between {
    glm::vec4 from;
    glm::vec4 to;
    float share;
};

double endOf(const Keys& keys) {
    if (keys.values.empty()) return 0;
    return keys.frames.empty() ? static_cast<double>(keys.values.size() - 1) : keys.frames.back();
}

// Needs at least one value, which `sample` checks. With keys at frames 0, 10 and 30, frame 15 lies
// between the second and the third with a share of 5 / 20 = 0.25.
Between keysAround(const Keys& keys, double frame) {
    const auto& [values, frames] = keys;
    // Leaving early at both ends keeps the indices below within range. The negated test on the
    // next line also sends NaN to the first key.
    if (frame >= endOf(keys)) return {values.back(), values.back(), 0};
    if (!(frame > (frames.empty() ? 0 : frames.front()))) return {values[0], values[0], 0};
    if (frames.empty()) {
        const auto before = static_cast<std::size_t>(frame);
        return {values[before], values[before + 1], static_cast<float>(frame - before)};
    }
    const auto after = std::upper_bound(frames.begin(), frames.end(), frame) - frames.begin();
    const double share = (frame - frames[after - 1]) / (frames[after] - frames[after - 1]);
    return {values[after - 1], values[after], static_cast<float>(share)};
}

Vec3 vectorAt(const Keys& keys, double frame) {
    const auto [from, to, share] = keysAround(keys, frame);
    return glm::mix(from, to, share);
}

glm::dquat rotationAt(const Keys& keys, double frame) {
    const auto [from, to, share] = keysAround(keys, frame);
    // A quaternion and its negative are the same rotation, so flipping one takes the shorter way
    // round. Blending shortens the result, hence the normalizing.
    const glm::vec4 q = glm::normalize(glm::mix(from, glm::dot(from, to) < 0 ? -to : to, share));
    return {q.w, q.x, q.y, q.z};
}

}  // namespace

double Track::lastFrame() const {
    return std::max({endOf(position), endOf(rotation), endOf(scale)});
}

void Track::sample(double frame, Pose& pose) const {
    if (!position.values.empty()) pose.position = vectorAt(position, frame);
    if (!rotation.values.empty()) pose.rotation = rotationAt(rotation, frame);
    if (!scale.values.empty()) pose.scale = vectorAt(scale, frame);
}

}  // namespace scene
