/*
 * Keeps the tree of nodes and its bookkeeping: ownership, copying, searching by name, and
 * components. A parent owns its children through Refs, while a child points back with a plain
 * pointer that is cleared when the two part. Adding and removing children also keeps up the world
 * transforms, the counts of animated things and the marks for what is yet to be uploaded, so
 * changes to the tree must go through addChild() and removeChild().
 */
#include "platform/scene/Node.h"

#include "platform/base/Bytes.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Particles.h"
#include "platform/scene/Playback.h"
#include "platform/scene/Renderer.h"

#include <fmt/format.h>

#include <algorithm>

namespace scene {

Node::Node(std::string name) : Node(std::move(name), Role::Plain) {}

Node::Node(std::string name, Role role)
    : _role(role), _animatedCount(role == Role::Particles ? 1 : 0), _name(std::move(name)) {}

// A child can outlive its parent when something else holds it, so it must lose the pointer and the
// world transform that was built on this node.
Node::~Node() {
    for (const Ref<Node>& child : _children) {
        child->_parent = nullptr;
        child->invalidateWorld();
    }
}

void Node::dispose() {
    // The parent may hold the last Ref, and detaching would then destroy this node halfway
    // through.
    const Ref<Node> self = this;
    detach();
    stop();
    removeChildren();
    // The list is emptied before the calls, so a component that removes itself or another in
    // removed() cannot disturb the loop.
    for (const Ref<Component>& component : std::exchange(_components, {}))
        component->removed();
}

Ref<Node> Node::clone() const {
    Copies copies;
    const Ref<Node> root = cloneTree(copies);
    // Joints are redirected in a second pass, because a bone may be copied after the mesh it
    // bends. A joint whose bone lies outside the copied tree keeps the original bone.
    for (const auto& [source, copy] : copies) {
        if (copy->_role != Role::Mesh) continue;
        auto& mesh = static_cast<Mesh&>(*copy);
        std::vector<Joint> joints(mesh.joints().begin(), mesh.joints().end());
        for (Joint& joint : joints) {
            const auto twin =
                std::ranges::find(copies, joint.node.get(), &Copies::value_type::first);
            if (twin != copies.end()) joint.node = twin->second;
        }
        mesh.setJoints(std::move(joints));
    }
    return root;
}

// Copies this node, then its children, noting each pair for clone(). Components are not copied.
Ref<Node> Node::cloneTree(Copies& copies) const {
    const Ref<Node> copy = cloneSelf();
    copies.emplace_back(this, copy);
    copy->_pose = pose();
    copy->_visible = _visible;
    copy->_isStatic = _isStatic;
    copy->_layer = _layer;
    copy->_labels = _labels;
    copy->_frameSpeed = _frameSpeed;
    if (_role != Role::Particles) copy->_playing = _playing;
    if (_playback) {
        copy->_playback = std::make_unique<Playback>(*_playback);
        // Counted before the copy has a parent; addChild() then adds the count of each finished
        // subtree to the one above.
        copy->countAnimated(1);
    }
    for (const Ref<Node>& child : _children)
        copy->addChild(child->cloneTree(copies));
    return copy;
}

Ref<Node> Node::cloneSelf() const {
    return make<Node>(_name);
}

void Node::setName(std::string name) {
    _name = std::move(name);
}

// Both checks come before any change, so a refused child stays where it was. Adding a node that is
// already a child moves it to the end.
void Node::addChild(Ref<Node> child) {
    if (!child) throw std::invalid_argument(fmt::format("\"{}\" was given no child", _name));
    for (const Node* above = this; above; above = above->_parent) {
        if (above == child)
            throw std::invalid_argument(fmt::format("\"{}\" cannot hold itself", _name));
    }
    const Ref<Node> self = this;
    child->detach();
    child->_parent = this;
    child->invalidateWorld();
    child->visitTree([](Node& node) { node._cold = true; });
    // An instance brings nothing new to upload.
    for (Node* above = this; above && above->_role != Role::Batch; above = above->_parent)
        above->_cold = true;
    countAnimated(child->_animatedCount);
    _children.push_back(std::move(child));
}

void Node::removeChild(Node* child) {
    if (!child || child->_parent != this) return;
    // Puts off the child's possible destruction until the list is whole again.
    const Ref<Node> leaving = child;
    child->_parent = nullptr;
    child->invalidateWorld();
    countAnimated(-child->_animatedCount);
    // Searching from the back lets removeChildren() find its child at the first step.
    _children.erase(std::find(_children.rbegin(), _children.rend(), child).base() - 1);
}

void Node::removeChildren() {
    const Ref<Node> self = this;
    while (!_children.empty())
        removeChild(_children.back());
}

void Node::detach() {
    if (_parent) _parent->removeChild(this);
}

// Searches level by level, so a shallow match beats a deeper one; this node itself is not
// considered. The loop uses an index because the list grows as it runs.
Node* Node::getChildByName(std::string_view name) const {
    std::vector<const Node*> parents{this};
    for (std::size_t i = 0; i < parents.size(); ++i) {
        for (const Ref<Node>& child : parents[i]->_children) {
            if (child->_name == name) return child;
            if (!child->_children.empty()) parents.push_back(child);
        }
    }
    return nullptr;
}

// Unlike getChildByName(), this starts with the node itself and finishes one child's whole subtree
// before the next.
Material* Node::getMaterialByName(std::string_view name) const {
    if (const auto* mesh = dynamic_cast<const Mesh*>(this)) {
        for (const Surface& surface : mesh->surfaces()) {
            if (surface.material->name == name) return surface.material;
        }
    } else if (const auto* particles = dynamic_cast<const Particles*>(this)) {
        if (particles->particleMaterial().name == name) return &particles->particleMaterial();
    }
    for (const Ref<Node>& child : _children) {
        if (Material* found = child->getMaterialByName(name)) return found;
    }
    return nullptr;
}

Material& Node::material(std::string_view name) const {
    Material* found = getMaterialByName(name);
    if (!found) throw FormatError(fmt::format("{}: no material \"{}\"", _name, name));
    return *found;
}

void Node::throwMissing(std::string_view name) const {
    throw FormatError(fmt::format("{}: no node \"{}\" of the kind needed", _name, name));
}

void Node::setLayer(int layer, bool includeChildren) {
    _layer = layer;
    if (includeChildren) visitTree([layer](Node& node) { node._layer = layer; });
}

// Null and duplicates are ignored. The component joins the list after added() has accepted the
// node, so it is not yet found there during that call.
void Node::addComponent(Ref<Component> component) {
    if (!component || std::ranges::find(_components, component) != _components.end()) return;
    const Ref<Node> self = this;
    if (component->added(*this)) _components.push_back(std::move(component));
}

void Node::removeComponent(Component* component) {
    const auto found = std::find(_components.begin(), _components.end(), component);
    if (found == _components.end()) return;
    // Keeps the component alive for removed() after the list lets go of it.
    const Ref<Component> leaving = component;
    _components.erase(found);
    leaving->removed();
}

// Does nothing when there is no renderer.
void Node::upload() {
    Renderer* renderer = Renderer::instance();
    if (renderer) visitTree([renderer](Node& node) { renderer->warmSoon(node); });
}

}  // namespace scene
