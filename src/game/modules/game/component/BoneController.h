#pragma once

#include "platform/scene/Node.h"

#include <string_view>

namespace scene {
class Mesh;
}

namespace game {

/// Pins the node that it is added to onto a bone, offset by the world transform which that node
/// had at the time. The node's parent must stand at the origin, as the level does.
class BoneController final : public scene::Component {
public:
    /// Throws when the mesh has no skin, or no such bone.
    BoneController(scene::Mesh& skinnedMesh, std::string_view boneName);

    bool added(scene::Node& target) override;
    bool removed() override;

private:
    void follow();

    Weak<scene::Mesh> _mesh;
    Weak<scene::Node> _bone;
    Weak<scene::Node> _target;
    glm::mat4 _offset{1};
};

}  // namespace game
