/*
 * Gives a tree of nodes its tracks and moves them on. gotoAndPlay and play set each node's
 * Playback going, advanceTree then steps it once per update and marks the pose stale, and the pose
 * is sampled when next read. A stale pose can only be settled through _playback, so whatever swaps
 * the track settles it first. _animatedCount lets advanceTree pass over branches with nothing to
 * move.
 */
#include "platform/scene/Node.h"

#include "platform/scene/Particles.h"
#include "platform/scene/Playback.h"

#include <algorithm>

namespace scene {

void Node::setTrack(Ref<const Track> track) {
    // Settles a stale pose while the old playback is still there: the node keeps its last look,
    // and pose() never meets a null _playback.
    pose();
    // This is +1 for a first track, 0 for a swap and -1 for a removal; it has to be counted before
    // _playback changes.
    countAnimated((track ? 1 : 0) - (_playback ? 1 : 0));
    _playback = track ? std::make_unique<Playback>(std::move(track)) : nullptr;
}

void Node::removeAnimation() {
    visitTree([](Node& node) { node.setTrack(nullptr); });
}

void Node::addLabel(std::string_view label, int firstFrame, int lastFrame) {
    std::erase_if(_labels, [label](const Label& known) { return known.name == label; });
    // A range given backwards shrinks to its first frame: 10 to 4 is kept as 10 to 10.
    _labels.push_back({std::string{label}, firstFrame, std::max(firstFrame, lastFrame)});
}

const Node::Label* Node::ownLabel(std::string_view name) const {
    const auto found = std::ranges::find(_labels, name, &Label::name);
    return found == _labels.end() ? nullptr : &*found;
}

void Node::gotoAndPlay(std::string_view label, double blendFrames, PlayMode mode) {
    const Label* inherited = nullptr;
    for (const Node* above = _parent; above && !inherited; above = above->_parent)
        inherited = above->ownLabel(label);
    playLabel(label, inherited, blendFrames, mode);
}

void Node::playLabel(std::string_view name, const Label* inherited, double blendFrames,
                     PlayMode mode) {
    const Label* own = ownLabel(name);
    const Label* label = own ? own : inherited;
    if (label && _playback) {
        // The fade needs the pose at the old frame, so it is taken before start() moves the frame.
        _playback->fadeFrom(editPose(), blendFrames);
        _playback->start(label->first, label->last, mode);
        _poseIsStale = true;
    }
    bool started = label != nullptr;
    for (const Ref<Node>& child : _children) {
        child->playLabel(name, label, blendFrames, mode);
        // A node also plays when a child of it does, but particles alone do not count.
        started |= child->_playing && child->_role != Role::Particles;
    }
    if (started && _role != Role::Particles) _playing = true;
}

void Node::play(PlayMode mode) {
    // The tracks below one node loop together, however early some of them end.
    double lastFrame = 0;
    visitTree([&](const Node& node) {
        if (node._playback) lastFrame = std::max(lastFrame, node._playback->track().lastFrame());
    });
    visitTree([&](Node& node) {
        node._playing = true;
        if (!node._playback) return;
        node._playback->resume(lastFrame, mode);
        node._poseIsStale = true;
        node.invalidateWorld();
    });
}

void Node::stop() {
    visitTree([](Node& node) { node._playing = false; });
}

void Node::setFrameSpeed(double speed) {
    visitTree([speed](Node& node) { node._frameSpeed = speed; });
}

double Node::currentFrame() const {
    if (_playback) return _playback->frame();
    for (const Ref<Node>& child : _children) {
        if (child->_animatedCount > 0 && child->_role != Role::Particles)
            return child->currentFrame();
    }
    return 0;
}

void Node::countAnimated(int change) {
    for (Node* node = this; node && change != 0; node = node->_parent)
        node->_animatedCount += change;
}

void Node::advanceTree(double seconds) {
    // Tracks move by frames per update, particles by seconds.
    if (_playing && _playback && _playback->advance(_frameSpeed)) {
        _poseIsStale = true;
        invalidateWorld();
    }
    if (_playing && _role == Role::Particles) {
        auto& particles = static_cast<Particles&>(*this);
        particles.setTime(particles.time() + seconds);
    }
    for (const Ref<Node>& child : _children) {
        if (child->_animatedCount > 0 && !child->_isStatic) child->advanceTree(seconds);
    }
}

}  // namespace scene
