#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Signal.h"
#include "platform/tween/Property.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace scene {

class Material;
class Node;
class Playback;
class Track;

/// Behaviour attached to a node, which owns it.
class Component : public virtual Object {
public:
    /// False refuses the node.
    virtual bool added(Node& target) = 0;
    virtual bool removed() = 0;
};

enum class PlayMode { Loop = 0, PingPong = 1, Once = 2 };

/// Where a node stands in its parent.
struct Pose {
    Vec3 position{0};
    glm::dquat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

/// A place in the 3D scene. Space is left-handed: x right, y up, z up the screen. Angles are
/// degrees, applied about x, then y, then z; a yaw of 90 faces +x.
class Node : public virtual Object {
public:
    explicit Node(std::string name = {});
    ~Node() override;

    /// Detaches it, stops its animation and drops its children and components.
    virtual void dispose();
    /// A copy of the whole tree, with transforms and animation of its own, that shares geometry
    /// and materials with this one.
    Ref<Node> clone() const;

    const std::string& name() const { return _name; }
    void setName(std::string name);

    // The tree. A parent owns its children.
    Node* parent() const { return _parent; }
    std::span<const Ref<Node>> children() const { return _children; }
    /// Takes the child from its former parent; its local transform stays.
    void addChild(Ref<Node> child);
    /// Ignores null, and a node that is not its child.
    void removeChild(Node* child);
    void removeChildren();
    void detach();
    /// The descendant of that name that is nearest the top; null when there is none.
    Node* getChildByName(std::string_view name) const;
    /// As above, for a name that the content must have. Throws a FormatError naming both nodes.
    template <class T = Node>
    T& child(std::string_view name) const {
        T* found = dynamic_cast<T*>(getChildByName(name));
        if (!found) throwMissing(name);
        return *found;
    }
    /// The first material of that name on this node or below it; null when there is none.
    Material* getMaterialByName(std::string_view name) const;
    /// As above, but throws a FormatError.
    Material& material(std::string_view name) const;

    // The local transform.
    double x() const;
    double y() const;
    double z() const;
    void setX(double x);
    void setY(double y);
    void setZ(double z);
    Vec3 position() const;
    void setPosition(Vec3 position);
    void setPosition(double x, double y, double z);
    /// Moves along its own axes.
    void translateLocal(Vec3 offset);

    double scaleX() const;
    double scaleY() const;
    double scaleZ() const;
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScaleZ(double scale);
    void setScale(double scale);
    void setScale(double x, double y, double z);

    Vec3 rotation() const;
    void setRotation(double x, double y, double z);
    void setOrientation(const glm::dquat& rotation);
    // Turn it further about its own axes or, when not `local`, about its parent's.
    void rotateX(double degrees, bool local = true);
    void rotateY(double degrees, bool local = true);
    void rotateZ(double degrees, bool local = true);
    /// Turns +z towards a point in the parent's space, keeping y up: by `share` of the way.
    void lookAt(Vec3 point, double share = 1);

    void resetTransform();
    glm::mat4 transform() const;
    void setTransform(const glm::mat4& transform);
    const glm::mat4& worldTransform() const {
        if (_worldIsStale) updateWorld();
        return _world;
    }
    Vec3 worldPosition() const;
    glm::dquat worldOrientation() const;

    /// A hidden node hides everything below it.
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// Layers draw in ascending order.
    int layer() const { return _layer; }
    void setLayer(int layer, bool includeChildren = true);
    /// A promise that nothing below it moves or animates, which spares the updates.
    void setStatic(bool isStatic) { _isStatic = isStatic; }

    // Frame animation. Each of these applies to this node and to everything below it.
    /// Names a range of frames, both ends included.
    void addLabel(std::string_view label, int firstFrame, int lastFrame);
    /// Plays a range, fading from the present pose over `blendFrames` updates. A label that
    /// was never added changes nothing.
    void gotoAndPlay(std::string_view label, double blendFrames = 0,
                     PlayMode mode = PlayMode::Loop);
    /// Resumes the range last played without rewinding it, or else plays all frames. Resumes
    /// particles.
    void play(PlayMode mode = PlayMode::Loop);
    /// Holds the pose, and pauses particles.
    void stop();
    /// A range that was played once and holds its last frame still counts.
    bool isPlaying() const { return _playing; }
    /// Frames for each update of the scene; 1 at first.
    void setFrameSpeed(double speed);
    double frameSpeed() const { return _frameSpeed; }
    /// Of the first animated node at or below this one; 0 when there is none.
    double currentFrame() const;
    void removeAnimation();
    /// The keys of this node alone. It rests in its own pose until they are played.
    void setTrack(Ref<const Track> track);

    void addComponent(Ref<Component> component);
    void removeComponent(Component* component);

    /// Puts the geometry, textures and shaders of the whole tree on the GPU in the coming frames,
    /// so that the first frame that shows it does not stall.
    void upload();

protected:
    /// What the renderer makes of a node: it meets thousands a frame, too many to cast.
    enum class Role : std::uint8_t { Plain, Mesh, Batch, ScreenQuad, Particles, Light };

    Node(std::string name, Role role);

    /// A copy of this node alone, of its own class.
    virtual Ref<Node> cloneSelf() const;

private:
    friend class DrawList;
    friend class Renderer;
    friend class Scene;

    struct Label {
        std::string name;
        int first;
        int last;
    };
    using Copies = std::vector<std::pair<const Node*, Node*>>;

    [[noreturn]] void throwMissing(std::string_view name) const;
    Ref<Node> cloneTree(Copies& copies) const;
    /// Calls `visitor` with this node and everything below it. It must leave the tree as it is.
    template <class Visitor>
    void visitTree(const Visitor& visitor) {
        visitor(*this);
        for (const Ref<Node>& child : _children)
            child->visitTree(visitor);
    }

    const Pose& pose() const;
    Pose& editPose();
    void invalidateWorld();
    void updateWorld() const;

    const Label* ownLabel(std::string_view name) const;
    void playLabel(std::string_view name, const Label* inherited, double blendFrames,
                   PlayMode mode);
    void countAnimated(int change);
    /// One fixed step of the animation and particles at and below this node.
    void advanceTree(double seconds);

    Node* _parent = nullptr;  // cleared by the parent as it dies
    std::vector<Ref<Node>> _children;
    Role _role = Role::Plain;
    bool _visible = true;
    bool _isStatic = false;
    bool _playing = false;
    bool _cold = true;  // it, or something below it, is new to the scene and not uploaded yet
    // Both are worked out only when asked for, so what is out of view costs next to nothing.
    // Below a stale world transform all are stale.
    mutable bool _poseIsStale = false;
    mutable bool _worldIsStale = true;
    int _layer = 0;
    int _animatedCount = 0;  // tracks and particle systems at and below it
    mutable glm::mat4 _world{1};
    mutable Pose _pose;

    double _frameSpeed = 1;
    std::unique_ptr<Playback> _playback;
    std::vector<Label> _labels;
    std::vector<Ref<Component>> _components;
    std::string _name;
};

inline constexpr auto X = tween::property<&Node::x, &Node::setX>;
inline constexpr auto Y = tween::property<&Node::y, &Node::setY>;
inline constexpr auto Z = tween::property<&Node::z, &Node::setZ>;
inline constexpr auto SCALE_X = tween::property<&Node::scaleX, &Node::setScaleX>;
inline constexpr auto SCALE_Y = tween::property<&Node::scaleY, &Node::setScaleY>;
inline constexpr auto SCALE_Z = tween::property<&Node::scaleZ, &Node::setScaleZ>;

}  // namespace scene
