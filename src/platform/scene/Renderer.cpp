/*
 * Draws a scene through OpenGL ES. draw fills _view with the camera, light and fog, has _list
 * gather the items, and for each one prepare picks a shader, sends the uniforms, sets the state
 * and binds the vertices. Nodes handed to warmSoon go through the same prepare in warmWaiting, as
 * far as spare time allows, so that their shaders are ready before they are shown. prepare reads
 * whatever _view and the instance buffer hold, so both paths fill what it needs first. Uploaded
 * resources are listed weakly, for releaseAllBut to free.
 */
#include "platform/scene/Renderer.h"

#include "platform/gpu/Context.h"
#include "platform/runtime/PerRun.h"
#include "platform/scene/FilterStack.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Image.h"
#include "platform/scene/Light.h"
#include "platform/scene/Particles.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <unordered_set>

namespace scene {

namespace {

runtime::PerRun<Renderer> renderer;

// Laid out as setLight fills it: full white ambient, a black light, and an inverse radius of 0.
constexpr std::array<glm::vec4, 3> UNLIT{glm::vec4{1}, glm::vec4{0, 0, 0, 1}, glm::vec4{0}};
/// Sends every vertex to one point outside the picture.
constexpr glm::mat4 OUT_OF_SIGHT{glm::vec4{0}, glm::vec4{0}, glm::vec4{0}, glm::vec4{2, 2, 2, 1}};
/// Keeps x and y as they are.
constexpr glm::mat4 FLAT{glm::vec4{1, 0, 0, 0}, glm::vec4{0, 1, 0, 0}, glm::vec4{0},
                         glm::vec4{0, 0, 0, 1}};

Ref<Geometry> makeSquares(std::uint32_t count) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The z of a square's corners is its number, the one thing by which the squares differ.
        for (const glm::vec2 uv : {glm::vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}})
            vertices.push_back({.position = {uv.x - 0.5f, 0.5f - uv.y, i}, .uv = uv});
        for (const std::uint32_t corner : {0, 2, 1, 1, 2, 3})
            indices.push_back(i * 4 + corner);
    }
    return make<Geometry>(std::move(vertices), std::move(indices));
}

bool isTexture(const Filter* filter) {
    return dynamic_cast<const TextureFilter*>(filter) != nullptr;
}

/// The material with one of its textures shown in place of the others.
Ref<Material> showingOnly(const Material& material, std::size_t slot) {
    // A copy, since the switches and blend changed for a look must not show on the material in
    // use.
    const Ref<Material> look = material.clone();
    for (std::size_t i = 0; i < look->filters.size(); ++i) {
        if (isTexture(look->filters[i])) look->filters[i]->enabled = i == slot;
    }
    look->build();
    return look;
}

void noteImages(const Material& material, std::unordered_set<const Resource*>& used) {
    // Textures that are switched off count too, so a costume in reserve stays on the GPU.
    for (const Filter* filter : material.filters) {
        if (const auto* texture = dynamic_cast<const TextureFilter*>(filter)) {
            used.insert(&texture->image());
        } else if (const auto* bumps = dynamic_cast<const NormalMapFilter*>(filter)) {
            used.insert(&bumps->image());
        }
    }
}

}  // namespace

Renderer* Renderer::instance() {
    // Null while the context has no profile, so callers must check.
    return gpu::context().profile() ? &*renderer : nullptr;
}

void Renderer::noteUpload(Resource& resource) {
    // Dead entries are swept at each upload, so the list does not fill up with resources long
    // gone.
    std::erase_if(renderer->_uploaded, [](const Weak<Resource>& known) { return !known; });
    renderer->_uploaded.emplace_back(&resource);
}

void Renderer::releaseAllBut(Node& root) {
    // The shared squares belong to no node, so the walk below would not find them.
    std::unordered_set<const Resource*> used{_particleSquares};
    root.visitTree([&](const Node& node) {
        if (const auto* mesh = dynamic_cast<const Mesh*>(&node)) {
            for (const Surface& surface : mesh->surfaces()) {
                used.insert(surface.geometry);
                noteImages(*surface.material, used);
            }
        } else if (const auto* particles = dynamic_cast<const Particles*>(&node)) {
            noteImages(particles->particleMaterial(), used);
        }
    });
    std::erase_if(_uploaded, [&](const Weak<Resource>& resource) {
        if (resource && used.contains(resource)) return false;
        if (resource) resource->releaseGpuMemory();
        return true;
    });
}

Shader& Renderer::shader(ShaderVariant variant, const FilterCode& code) {
    const ShaderSource source{variant, code};
    gpu::Program& program = gpu::context().program(source.vertex, source.fragment);
    // Keyed by the program's address, so sources for which the context returns the same program
    // share one Shader, made from the first.
    Ref<Shader>& shader = _shaders[&program];
    if (!shader) shader = make<Shader>(program, variant, code.textures);
    return *shader;
}

void Renderer::draw(const Scene& scene, const Node& root) {
    _view.viewProjection = scene.camera().viewProjection();
    _view.camera = scene.camera().worldTransform();
    _view.frustum = Frustum{_view.viewProjection};
    _view.lighting = scene.lighting;
    _view.fog = scene.fog;

    // A part of the scene is lit as the whole is.
    const bool needsSceneLight = &root != &scene && root._role != Node::Role::ScreenQuad;
    // Gathered only to find the light; the second gather below fills the list that is drawn.
    if (needsSceneLight) _list.gather(scene, _view.frustum);
    const Light* light = needsSceneLight ? _list.light() : nullptr;
    _list.gather(root, _view.frustum);
    setLight(scene, light ? light : _list.light());
    if (_list.items().empty()) return;

    gpu::Context& context = gpu::context();
    for (const Item& item : _list.items()) {
        // A target cannot be read while it is drawn into, so such an item is left out.
        if (item.material->stack().samples(context.target())) continue;
        // Holds just this item's rows, and has to run before prepare points the attributes at
        // them.
        if (placementOf(item) == Placement::Instanced)
            uploadInstances(_list.instances().subspan(item.firstInstance, item.instanceCount));
        const int count = prepare(item);
        if (item.node->_role == Node::Role::Mesh && placementOf(item) == Placement::Instanced) {
            context.drawInPortions(count);
        } else {
            context.draw(0, count, true, item.instanceCount);
        }
    }
    // Unbound so that a later index buffer binding does not end up in the last item's vertex
    // array.
    glBindVertexArray(0);
}

void Renderer::setLight(const Scene& scene, const Light* light) {
    _view.light = UNLIT;
    _view.light[0] = {scene.ambientColor, 0};
    // Without a usable light only the ambient part remains, and a radius of 0 never reaches the
    // division below.
    if (!light || scene.lighting == Lighting::NoLights || light->radius <= 0) return;
    _view.light[1] = {light->color * light->multiplier, light->attenuation};
    _view.light[2] = {light->worldPosition(), 1 / light->radius};
}

// Anew for each draw, so that no vertex array ever changes: Mesa lays out one that keeps changing
// in another way, and compiles its shader again.
void Renderer::uploadInstances(std::span<const DrawList::Rows> instances) {
    if (!_instanceBuffer) _instanceBuffer = gpu::Handle{gpu::Handle::Kind::Buffer};
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // The whole store is replaced, so the rows start at offset 0, where bindInstanced looks.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(),
                 GL_STREAM_DRAW);
}

void Renderer::warmSoon(const Node& node) {
    // warm casts whatever is not Particles to Mesh, so a role let through here has to belong to
    // one of the two.
    if (node._role != Node::Role::Plain && node._role != Node::Role::Light)
        _cold.emplace_back(&node);
}

void Renderer::warmWaiting() {
    while (!_cold.empty()) {
        // Taken off first, so that one which throws is not tried for ever.
        const Ref<const Node> node = _cold.front();
        _cold.pop_front();
        // False means that time ran out. The node returns to the front and starts over from its
        // first look next time.
        if (!warm(*node)) return _cold.push_front(node);
    }
}

bool Renderer::warm(const Node& node) {
    if (const auto* particles = dynamic_cast<const Particles*>(&node))
        return warmLooks({.node = particles, .material = &particles->particleMaterial()});
    return std::ranges::all_of(
        static_cast<const Mesh&>(node).surfaces(), [&](const Surface& surface) {
            return warmLooks(
                {.node = &node, .geometry = surface.geometry, .material = surface.material});
        });
}

// A material with textures in reserve is a costume: each of them may be shown, solid or glowing.
bool Renderer::warmLooks(Item item) {
    const Material& material = *item.material;
    if (material.depthTest == gpu::DepthTest::Never) return true;
    std::vector<Ref<Material>> looks{item.material};
    const bool isCostume = std::ranges::any_of(material.filters, [](const Filter* filter) {
        return isTexture(filter) && !filter->enabled;
    });
    // Two looks per texture besides the material itself: three textures, one of them off, make
    // seven.
    for (std::size_t slot = 0; isCostume && slot < material.filters.size(); ++slot) {
        if (!isTexture(material.filters[slot])) continue;
        for (const gpu::Blend blend : {gpu::Blend::Opaque, gpu::Blend::Additive}) {
            looks.push_back(showingOnly(material, slot));
            looks.back()->blend = blend;
        }
    }

    _view.viewProjection = OUT_OF_SIGHT;
    // The attributes that bindInstanced sets need one instance to read.
    uploadInstances(std::array{DrawList::Rows{0}});
    return std::ranges::all_of(looks, [&](Material* look) {
        if (!gpu::context().hasTimeToSpare()) return false;
        item.material = look;
        prepare(item);
        // Particles carry no geometry here and are rehearsed regardless; a geometry with nothing
        // to draw is passed over.
        if (!item.geometry || item.geometry->bind() > 0) gpu::context().rehearse(true, true);
        glBindVertexArray(0);
        return true;
    });
}

Placement Renderer::placementOf(const Item& item) {
    if (!item.geometry) return Placement::Particles;
    // Both the geometry and the mesh have to be skinned; otherwise the item is placed by instance
    // rows.
    const bool skinned =
        item.geometry->isSkinned() && static_cast<const Mesh*>(item.node)->isSkinned();
    return skinned ? Placement::Skinned : Placement::Instanced;
}

int Renderer::prepare(const Item& item) {
    const Material& material = *item.material;
    FilterStack& stack = material.stack();
    const bool inWorld = item.node->_role != Node::Role::ScreenQuad;
    // Fog here follows the material and not the scene: without scene fog applyState sends zeros,
    // and the shader need not change.
    const ShaderVariant variant{.placement = placementOf(item),
                                .opaque = material.blend == gpu::Blend::Opaque,
                                .fogged = inWorld && material.fog,
                                .bumpy = inWorld && stack.hasNormalMap() &&
                                         _view.lighting == Lighting::Sampled};
    const Shader& shader = stack.shader(variant);
    // In OpenGL ES 3.0 uniforms go to the program in use, so this comes before they are set.
    shader.use();
    stack.apply(shader);
    shader.set(Uniform::ViewProjection, inWorld ? _view.viewProjection : FLAT);
    shader.set(Uniform::Light, inWorld && material.lights ? _view.light : UNLIT);
    applyState(item, shader);

    switch (variant.placement) {
    case Placement::Instanced: return bindInstanced(item);
    case Placement::Skinned: return bindSkinned(item, shader);
    case Placement::Particles:
        return bindParticles(static_cast<const Particles&>(*item.node), shader);
    }
    return 0;
}

void Renderer::applyState(const Item& item, const Shader& shader) const {
    using gpu::Blend;
    const Material& material = *item.material;
    const Node::Role role = item.node->_role;
    const bool inWorld = role != Node::Role::ScreenQuad;
    // A negative determinant turns front faces into back ones, as a scale of (-1, 1, 1) does, so
    // culling is switched off there.
    const bool mirrored = glm::determinant(glm::mat3{item.node->worldTransform()}) < 0;
    const bool hasBack = inWorld && role != Node::Role::Particles && !mirrored;

    // To add is to blend while hiding nothing. A software GPU compiles a shader again for each
    // blend state, and this way the two share one.
    const bool adds = material.blend == Blend::Additive;
    gpu::context().setState({.blend = adds ? Blend::Alpha : material.blend,
                             .depthTest = inWorld ? material.depthTest : gpu::DepthTest::Always,
                             .depthWrite = inWorld && material.depthWrite,
                             .cullBackFaces = hasBack && !material.twoSided});

    const bool fadesInFog = material.blend != Blend::Opaque && material.blend != Blend::Alpha;
    // Additive sends (0, 0), Opaque and Alpha (1, 0), other blends (1, 1).
    shader.set(Uniform::Cover, glm::vec4{adds ? 0 : 1, fadesInFog && !adds ? 1 : 0, 0, 0});
    std::array<glm::vec4, 2> fog{glm::vec4{0}, glm::vec4{0}};
    if (_view.fog) {
        // A near of 10 and a far of 60 send 0.02 and -0.2, which makes 0 at 10 and 1 at 60. The
        // lower limit avoids dividing by 0 when both are equal.
        const double span = std::max(_view.fog->far - _view.fog->near, 1e-3);
        fog[0] = {fadesInFog ? Vec3{0} : _view.fog->color, 0};
        fog[1] = {1 / span, -_view.fog->near / span, 0, 0};
    }
    shader.set(Uniform::Fog, fog);
}

int Renderer::bindInstanced(const Item& item) {
    // The geometry is bound first, since the attribute settings below are stored in the bound
    // vertex array.
    const int count = item.node->_role == Node::Role::Mesh
                          ? item.geometry->bind(_view.frustum, item.node->worldTransform())
                          : item.geometry->bind();
    // glVertexAttribPointer remembers the array buffer bound at the time of the call.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    for (GLuint row = 0; row < 3; ++row) {
        const GLuint location = static_cast<GLuint>(Attribute::InstanceRows) + row;
        const std::size_t offset = row * sizeof(glm::vec4);
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(DrawList::Rows),
                              reinterpret_cast<const void*>(offset));
    }
    return count;
}

int Renderer::bindSkinned(const Item& item, const Shader& shader) const {
    const auto& mesh = static_cast<const Mesh&>(*item.node);
    std::array<glm::mat4, Mesh::MOST_JOINTS> ownBends;
    std::span<const glm::mat4> bends = _list.bends(item);
    if (bends.empty()) {  // an item being warmed, which no list gathered
        // The span looks into ownBends, so filling the array afterwards is enough; the joints must
        // not outnumber MOST_JOINTS.
        bends = std::span{ownBends}.first(mesh.joints().size());
        mesh.bendJoints(ownBends);
    }
    std::array<glm::vec4, 3 * Mesh::MOST_JOINTS> rows;
    std::size_t used = 0;
    // Three vec4 per joint: 20 joints send 60, and the unused end of the array stays behind.
    for (const glm::mat4& bend : bends) {
        const DrawList::Rows three = DrawList::rowsOf(bend);
        for (int row = 0; row < 3; ++row)
            rows[used++] = three[row];
    }
    shader.set(Uniform::Joints, std::span{rows}.first(used));
    return item.geometry->bind();
}

int Renderer::bindParticles(const Particles& particles, const Shader& shader) {
    const ParticleSettings& s = particles.settings();
    // Size goes by the length of the world x axis, as in worldBounds, so both have to change
    // together.
    const float scale = glm::length(particles.worldTransform()[0]);
    // In the order that the shader's PLACE_PARTICLES names them.
    const std::array<glm::vec4, 9> numbers{
        {{particles.time(), s.count, s.loop, s.colors.size() - 1},
         {s.life, s.radialSpeed},
         {s.spread, s.emitTime},
         {s.velocity, s.drag},
         {s.velocitySpread, glm::radians(s.swirl)},
         {s.gravity, glm::radians(s.spin)},
         {s.size * scale, s.sizeJitter, 0},
         glm::normalize(_view.camera[0]),
         glm::normalize(_view.camera[1])}};
    shader.set(Uniform::Particles, numbers);
    shader.set(Uniform::ParticleColors, s.colors);
    shader.set(Uniform::ParticleTransform, particles.motionTransform());

    if (!_particleSquares || _particleSquares->indexCount() < s.count * 6) {
        // Rounding up to a power of two, at least 256, keeps rebuilds rare: a count of 300 makes
        // 512 squares.
        _particleSquares = makeSquares(std::bit_ceil<std::uint32_t>(std::max(s.count, 256)));
    }
    _particleSquares->bind();
    // The shared squares may be more than this system needs, so the count limits the draw.
    return s.count * 6;
}

}  // namespace scene
