#pragma once

#include "platform/scene/DrawList.h"
#include "platform/scene/Resource.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Shader.h"

#include <deque>
#include <map>

namespace scene {

/// Turns trees of nodes into draws. It owns what all scenes of a run share on the GPU.
class Renderer {
public:
    /// Null until the GPU context has granted a profile.
    static Renderer* instance();
    /// Resources say when they have gone to the GPU, so that they can be called back.
    static void noteUpload(Resource& resource);

    /// Onto the present target, with the scene's camera, light and fog.
    void draw(const Scene& scene, const Node& root);

    /// Has a coming frame upload what this one node needs, and draw it once out of sight in each
    /// look that it can be switched to: drivers finish compiling a shader only at its first draw.
    void warmSoon(const Node& node);
    /// Does as much of that as the frame has time for.
    void warmWaiting();
    /// The technique that warming prepares for.
    void expect(Lighting lighting) { _view.lighting = lighting; }
    void releaseAllBut(Node& root);

    Shader& shader(ShaderVariant variant, const FilterCode& code);

private:
    using Item = DrawList::Item;

    struct View {
        glm::mat4 viewProjection{1};
        glm::mat4 camera{1};
        Frustum frustum;
        Lighting lighting = Lighting::PerVertex;
        std::array<glm::vec4, 3> light{};  // as the shaders take it
        std::optional<Fog> fog;
    };

    void setLight(const Scene& scene, const Light* light);
    void uploadInstances(std::span<const DrawList::Rows> instances);
    /// False when the time ran out. What was done by then costs nothing the next time.
    bool warm(const Node& node);
    bool warmLooks(Item item);

    /// Sets up everything for an item's draw, and says how many indices it has.
    int prepare(const Item& item);
    static Placement placementOf(const Item& item);
    void applyState(const Item& item, const Shader& shader) const;
    int bindInstanced(const Item& item);
    int bindSkinned(const Item& item, const Shader& shader) const;
    int bindParticles(const Particles& particles, const Shader& shader);

    View _view;
    DrawList _list;
    gpu::Handle _instanceBuffer;
    Ref<Geometry> _particleSquares;
    std::map<const gpu::Program*, Ref<Shader>> _shaders;
    std::vector<Weak<Resource>> _uploaded;
    std::deque<Ref<const Node>> _cold;
};

}  // namespace scene
