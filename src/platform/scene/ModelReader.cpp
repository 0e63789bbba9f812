/*
 * Turns a glTF file into a tree of nodes, negating z to get from its right-handed space to the
 * engine's left-handed one. read() works in three passes: the node tree with its meshes, materials
 * and images, then the skins, then the first animation. The later passes look nodes up in _nodes,
 * which the first one fills. Meshes and materials are cached by their index in the file, so nodes
 * that name the same mesh share its geometry and materials. Pictures go into a map that the caller
 * supplies, which can serve several readers.
 */
#include "platform/scene/ModelReader.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Image.h"
#include "platform/scene/Light.h"
#include "platform/scene/Particles.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace scene {

namespace {

// readNode() calls itself for each level, so this also bounds how much stack a file can use.
constexpr int DEEPEST_NODE = 64;
constexpr std::size_t MOST_FILTERS = 12;
constexpr std::size_t TRIANGLES = 4;
constexpr float FRAMES_PER_SECOND = 30;

// Negating z also turns the camera's hand, so triangles keep the winding that the file gives them.
glm::vec3 mirrored(glm::vec3 v) {
    return {v.x, v.y, -v.z};
}

// Flips z before and after the matrix, so that it takes mirrored points to mirrored points. A
// translation of (1, 2, 3) becomes (1, 2, -3), while a pure scale comes out unchanged.
glm::mat4 mirrored(const glm::mat4& matrix) {
    glm::mat4 flip{1};
    flip[2].z = -1;
    return flip * matrix * flip;
}

// Mirroring z reverses the sense of turns about x and y but not about z, hence the two signs. The
// result has length 1; a quaternion too short to normalize is refused, since dividing by its
// length would give useless numbers.
glm::vec4 mirroredRotation(glm::vec4 q) {
    const float length = glm::length(q);
    if (length < 1e-3f) throw FormatError("a rotation has no length");
    return glm::vec4{-q.x, -q.y, q.z, q.w} / length;
}

float positive(Field field, double fallback) {
    const auto value = static_cast<float>(field.number(fallback));
    if (value < 1e-6f) field.fail();
    return value;
}

float notNegative(Field field, double fallback) {
    if (field.number(fallback) < 0) field.fail();
    return static_cast<float>(field.number(fallback));
}

// A matrix takes precedence: when there is one, any translation, rotation and scale beside it are
// ignored. Parts that are left out fall back to no rotation, no offset and a scale of 1.
void place(Node& node, Field from) {
    if (const Field numbers = from["matrix"]) {
        glm::mat4 matrix;
        // The file lists the matrix column by column, as glm stores it: number 13 lands in
        // matrix[3][1], the y of the translation.
        for (int i = 0; i < 16; ++i)
            matrix[i / 4][i % 4] = static_cast<float>(numbers.at(i).number(0));
        node.setTransform(mirrored(matrix));
        return;
    }
    const glm::vec4 q = mirroredRotation(from["rotation"].vector(glm::vec4{0, 0, 0, 1}));
    const glm::vec3 scale = from["scale"].vector(glm::vec3{1});
    // The file has w last, but the quaternion's constructor takes it first. The scale below needs
    // no mirroring, because flipping z twice cancels out.
    node.setOrientation({q.w, q.x, q.y, q.z});
    node.setPosition(mirrored(from["translation"].vector(glm::vec3{0})));
    node.setScale(scale.x, scale.y, scale.z);
}

Ref<Node> readCamera(std::string name, Field from) {
    const float near = positive(from["near"], 5);
    const float far = positive(from["far"], 80);
    // The fallbacks are checked too: a near of 90 with no far fails, because far is then 80.
    if (far <= near) from["far"].fail();
    const auto camera = make<Camera>(std::move(name));
    camera->setZoom(positive(from["zoom"], 0.25));
    camera->setClipRange(near, far);
    return camera;
}

Ref<Node> readLight(std::string name, Field from) {
    // The new light's own values serve as the fallbacks, so a field that the file omits keeps the
    // class's default.
    const auto light = make<Light>(std::move(name));
    light->color = from["color"].vector(glm::vec3{light->color});
    light->radius = notNegative(from["radius"], light->radius);
    light->multiplier = from["multiplier"].number(light->multiplier);
    light->attenuation = notNegative(from["attenuation"], light->attenuation);
    return light;
}

}  // namespace

ModelReader::ModelReader(ByteView bytes, std::string path, Images& images)
    : _file(bytes), _path(std::move(path)), _images(images) {}

// Meant to be called once for each reader: _nodes keeps its entries, so a second call would meet
// the same nodes again and throw.
Ref<Node> ModelReader::read(const std::string& name) {
    const auto root = make<Node>(name);
    for (const Field index : _file["scenes"].at(_file["scene"].wholeOr(0))["nodes"].items())
        root->addChild(readNode(index, 1));

    // Skins wait until the whole tree is read, because a joint may come later in the tree than the
    // mesh it bends. A skin on a node that did not become a mesh is ignored.
    for (const auto& [index, node] : _nodes) {
        const Field skin = _file["nodes"].at(index)["skin"];
        auto* mesh = dynamic_cast<Mesh*>(node.get());
        if (skin && mesh) readSkin(*mesh, _file["skins"].at(skin.whole()));
    }
    if (_file["animations"].size() > 0) readAnimation(_file["animations"].at(0));
    return root;
}

// Reads a node and everything below it, the top nodes having a depth of 1. An index that is
// already in _nodes is refused, which keeps the result a tree.
Ref<Node> ModelReader::readNode(Field index, int depth) {
    if (depth > DEEPEST_NODE) throw FormatError("its nodes are nested too deeply");
    if (_nodes.contains(index.whole()))
        throw FormatError("a node has two parents, or holds itself");
    const Field from = _file["nodes"].at(index.whole());
    // The node is entered before its children are read, so that a loop in the file is caught: if
    // node 3 lists node 5 and node 5 lists node 3, the second visit to 3 finds its entry.
    const Ref<Node> node = _nodes[index.whole()] = makeNode(from);
    place(*node, from);
    // A layer is not inherited from the parent in the file; without one the node is on layer 0.
    node->setLayer(toInt(from["extras"]["layer"].number(0)), false);
    for (const Field child : from["children"].items())
        node->addChild(readNode(child, depth + 1));
    return node;
}

// The first kind that matches wins, in the order mesh, camera, light, particles; a node with none
// of them becomes a plain one.
Ref<Node> ModelReader::makeNode(Field node) {
    std::string name = node["name"].text();
    const Field extras = node["extras"];
    if (node["mesh"]) {
        const auto mesh = make<Mesh>(std::move(name));
        for (const Surface& surface : surfacesOf(node["mesh"])) {
            // Many nodes can name one mesh, and each gets its own copies of the surfaces, so their
            // size is spent for each node and not just when the mesh is first read.
            _file.spend(sizeof surface);
            mesh->addSurface(surface);
        }
        return mesh;
    }
    if (extras["camera"]) return readCamera(std::move(name), extras["camera"]);
    if (extras["light"]) return readLight(std::move(name), extras["light"]);
    if (extras["particles"]) return readParticles(std::move(name), extras["particles"]);
    return make<Node>(std::move(name));
}

Ref<Node> ModelReader::readParticles(std::string name, Field from) {
    ParticleSettings s;
    if (from["count"]) s.count = static_cast<int>(from["count"].whole(Particles::MOST_PARTICLES));
    s.life = from["life"].vector(s.life);
    // Both ends of the range of lifetimes are checked, so neither can be zero or negative.
    if (std::min(s.life.x, s.life.y) < 1e-3f) from["life"].fail();
    s.loop = from["loop"].flag(s.loop);
    s.emitTime = notNegative(from["emitTime"], s.emitTime);
    // The vectors here are taken as written, without the change of z that a node's translation
    // gets.
    s.spread = from["spread"].vector(s.spread);
    s.velocity = from["velocity"].vector(s.velocity);
    s.velocitySpread = from["velocitySpread"].vector(s.velocitySpread);
    s.radialSpeed = from["radialSpeed"].vector(s.radialSpeed);
    s.gravity = from["gravity"].vector(s.gravity);
    s.drag = notNegative(from["drag"], s.drag);
    s.swirl = static_cast<float>(from["swirl"].number(s.swirl));
    s.size = from["size"].vector(s.size);
    s.sizeJitter = static_cast<float>(from["sizeJitter"].number(s.sizeJitter));
    s.spin = static_cast<float>(from["spin"].number(s.spin));
    s.worldSpace = from["worldSpace"].flag(s.worldSpace);
    if (from["colors"].size() > Particles::MOST_COLORS) from["colors"].fail();
    // The default colors are dropped even when the file gives none, in which case the list stays
    // empty.
    s.colors.clear();
    for (const Field color : from["colors"].items())
        s.colors.push_back(color.vector(glm::vec4{1}));
    return make<Particles>(std::move(name), std::move(s), materialOf(from["material"]));
}

// Reads a mesh on first use and returns the cached surfaces after that. The reference outlives
// later additions, because a std::map does not move its entries.
const std::vector<Surface>& ModelReader::surfacesOf(Field index) {
    const auto [entry, isNew] = _meshes.try_emplace(index.whole());
    if (isNew) {
        for (const Field primitive : _file["meshes"].at(index.whole())["primitives"].items())
            entry->second.push_back({readGeometry(primitive), materialOf(primitive["material"])});
    }
    return entry->second;
}

// Builds one geometry from a primitive, which must be a list of triangles. The positions set the
// number of vertices, and every other attribute has to match it.
Ref<Geometry> ModelReader::readGeometry(Field primitive) {
    if (primitive["mode"].wholeOr(TRIANGLES) != TRIANGLES) primitive["mode"].fail();
    const Field attributes = primitive["attributes"];
    const std::vector<float> positions = _file.floats(attributes["POSITION"], 3);
    std::vector<Vertex> vertices(positions.size() / 3);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i].position = mirrored(glm::make_vec3(&positions[i * 3]));

    // Copies one optional attribute into the vertices; when it is absent they keep their default.
    // `width` is how many floats each vertex takes from the result, and `fewest` is how many the
    // file may get by with: a color may have 3 parts but is still read as 4.
    const auto fill = [&](const char* key, std::size_t width, std::size_t fewest, auto store) {
        if (!attributes[key]) return;
        const std::vector<float> values = _file.floats(attributes[key], width, fewest);
        if (values.size() != vertices.size() * width) attributes[key].fail();
        for (std::size_t i = 0; i < vertices.size(); ++i)
            store(vertices[i], &values[i * width]);
    };
    fill("NORMAL", 3, 3, [](Vertex& v, const float* n) { v.normal = mirrored(glm::make_vec3(n)); });
    fill("TEXCOORD_0", 2, 2, [](Vertex& v, const float* uv) { v.uv = glm::make_vec2(uv); });
    // The added half makes a conversion that drops the fraction round to the nearest: 0.5 gives
    // 127.5, then 128. Clamping first keeps the result from passing 255.5.
    fill("COLOR_0", 4, 3, [](Vertex& v, const float* color) {
        v.color = glm::clamp(glm::make_vec4(color), 0.0f, 1.0f) * 255.0f + 0.5f;
    });

    std::vector<std::uint32_t> indices = _file.indices(primitive["indices"]);
    // Three indices make a triangle, and each must name a vertex that exists: with 24 vertices the
    // highest allowed is 23.
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
        primitive["indices"].fail();
    }
    std::vector<Influence> influences = readInfluences(attributes, vertices.size());
    return make<Geometry>(std::move(vertices), std::move(indices), std::move(influences));
}

// Gives each vertex up to four joints and their shares. Without JOINTS_0 the result is empty and
// the geometry has no influences. The joints are positions in the skin's list, not node indices.
std::vector<Influence> ModelReader::readInfluences(Field attributes, std::size_t count) {
    if (!attributes["JOINTS_0"]) return {};
    const std::vector<float> joints = _file.floats(attributes["JOINTS_0"], 4);
    const std::vector<float> weights = _file.floats(attributes["WEIGHTS_0"], 4);
    const auto [lowest, highest] = std::ranges::minmax(joints);
    if (joints.size() != count * 4 || lowest < 0 || highest >= Mesh::MOST_JOINTS) {
        attributes["JOINTS_0"].fail();
    }
    if (weights.size() != count * 4) attributes["WEIGHTS_0"].fail();

    std::vector<Influence> influences(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Negative weights count as 0, and the rest are scaled to add up to 1: 2, 1, 1, 0 become
        // 0.5, 0.25, 0.25, 0. When they add up to almost nothing, the division is skipped and the
        // default weights stay.
        const glm::vec4 shares = glm::max(glm::make_vec4(&weights[i * 4]), 0.0f);
        const float sum = shares.x + shares.y + shares.z + shares.w;
        influences[i].joints = glm::make_vec4(&joints[i * 4]);
        if (sum > 1e-6f) influences[i].weights = shares / sum;
    }
    return influences;
}

void ModelReader::readSkin(Mesh& mesh, Field skin) {
    const std::size_t count = skin["joints"].size();
    if (count == 0 || count > Mesh::MOST_JOINTS) skin["joints"].fail();
    // Geometry is read without knowing its skin, and nodes with different skins can share it, so
    // the fit is checked here for each mesh.
    for (const Surface& surface : mesh.surfaces()) {
        if (surface.geometry->jointBounds().size() > count)
            throw FormatError("a skin lacks a joint");
    }
    const Field matrices = skin["inverseBindMatrices"];
    const std::vector<float> binds = matrices ? _file.floats(matrices, 16) : std::vector<float>{};
    // More matrices than joints are accepted and the surplus is ignored. With no matrices at all,
    // each joint keeps the identity.
    if (matrices && binds.size() < count * 16) matrices.fail();

    std::vector<Joint> joints(count);
    for (std::size_t i = 0; i < count; ++i) {
        // A joint must have been reached from the scene that was read; being listed in the file is
        // not enough. The order of the skin is kept, because the influences refer to it.
        const auto node = _nodes.find(skin["joints"].at(i).whole());
        if (node == _nodes.end()) skin["joints"].fail();
        joints[i].node = node->second;
        if (matrices) joints[i].inverseBind = mirrored(glm::make_mat4(&binds[i * 16]));
    }
    mesh.setJoints(std::move(joints));
}

// Gathers the channels into one track for each node, so that its position, rotation and scale keys
// arrive together. Keys are mirrored just as place() mirrors a resting pose; scales stay as they
// are.
void ModelReader::readAnimation(Field animation) {
    std::map<std::size_t, Ref<Track>> tracks;
    for (const Field channel : animation["channels"].items()) {
        const std::size_t node = channel["target"]["node"].whole();
        if (!_nodes.contains(node)) channel["target"]["node"].fail();
        const Field sampler = animation["samplers"].at(channel["sampler"].whole());
        Ref<Track>& track = tracks[node];
        if (!track) track = make<Track>();

        const std::string path = channel["target"]["path"].text();
        if (path == "translation") {
            track->position = readKeys(sampler, 3);
            for (glm::vec4& key : track->position.values)
                key.z = -key.z;
        } else if (path == "rotation") {
            track->rotation = readKeys(sampler, 4);
            for (glm::vec4& key : track->rotation.values)
                key = mirroredRotation(key);
        } else if (path == "scale") {
            track->scale = readKeys(sampler, 3);
        } else {
            channel["target"]["path"].fail();
        }
    }
    for (const auto& [node, track] : tracks)
        _nodes.at(node)->setTrack(track);
}

// Reads times in seconds and turns them into frames, so 0.5 becomes 15. `width` is how many
// numbers the file holds for a key, though each key is stored as four floats.
Keys ModelReader::readKeys(Field sampler, std::size_t width) {
    sampler["interpolation"].choice({"LINEAR"}, "LINEAR");
    Keys keys{.frames = _file.floats(sampler["input"], 1)};
    const std::vector<float> values = _file.floats(sampler["output"], 4, width);
    if (values.size() != keys.frames.size() * 4) sampler["output"].fail();

    bool everyFrame = true;
    keys.values.reserve(keys.frames.size());
    for (std::size_t i = 0; i < keys.frames.size(); ++i) {
        keys.frames[i] *= FRAMES_PER_SECOND;
        // The previous time has already been converted, so both sides are in frames. Equal times
        // pass; a time that goes back, or a first one below 0, does not.
        if (keys.frames[i] < (i > 0 ? keys.frames[i - 1] : 0)) sampler["input"].fail();
        everyFrame &= std::abs(keys.frames[i] - static_cast<float>(i)) < 0.01f;
        keys.values.push_back(glm::make_vec4(&values[i * 4]));
    }
    // When key i falls on frame i throughout, as with times of 0, 1/30 and 2/30, the position in
    // the list says it all. An empty `frames` therefore means one key for each frame from 0.
    if (everyFrame) keys.frames = std::vector<float>{};
    return keys;
}

// Returns the cached material for an index. Without an index it makes a new default one each time,
// which is not shared.
Ref<Material> ModelReader::materialOf(Field index) {
    if (!index) return make<Material>();
    Ref<Material>& material = _materials[index.whole()];
    if (material) return material;

    const Field from = _file["materials"].at(index.whole());
    const Field extras = from["extras"];
    if (extras["filters"].size() > MOST_FILTERS) extras["filters"].fail();
    std::vector<Ref<Filter>> filters;
    for (const Field filter : extras["filters"].items())
        filters.push_back(readFilter(filter));

    material = make<Material>(from["name"].text(), std::move(filters), extras["lights"].flag(true));
    // The position of the word in the list becomes the enum's value, so the list must keep the
    // order of gpu::Blend.
    material->blend = static_cast<gpu::Blend>(
        extras["blend"].choice({"opaque", "alpha", "additive", "multiply", "screen"}, "opaque"));
    // Fog and depth writing are on by default just for opaque materials: an additive one has
    // neither unless its extras ask for them.
    const bool opaque = material->blend == gpu::Blend::Opaque;
    material->fog = extras["fog"].flag(opaque);
    material->depthWrite = extras["depthWrite"].flag(opaque);
    material->twoSided = from["doubleSided"].flag(false);
    return material;
}

Ref<Filter> ModelReader::readFilter(Field from) {
    const std::string type = from["type"].text();
    Ref<Filter> filter;
    if (type == "texture") {
        filter = make<TextureFilter>(imageOf(from));
    } else if (type == "normalMap") {
        filter = make<NormalMapFilter>(imageOf(from));
    } else if (type == "color") {
        // Colors in the file run from 0 to 1: a part of 0.5 becomes 127.5 and is rounded up to
        // 128.
        const glm::vec3 color = from["color"].vector(glm::vec3{1}) * 255.0f;
        filter = make<ColorFilter>(
            packColor(roundHalfUp(color.r), roundHalfUp(color.g), roundHalfUp(color.b)));
    } else if (type == "fakeFog") {
        const auto fog = make<FakeFogFilter>();
        fog->tint = from["tint"].vector(glm::vec3{fog->tint});
        fog->top = from["top"].number(fog->top);
        fog->bottom = from["bottom"].number(fog->bottom);
        filter = fog;
    } else {
        from["type"].fail();
    }
    // As with materials, the order of this list must match its enum, FilterBlend. A filter that
    // names no blend multiplies.
    filter->blend = static_cast<FilterBlend>(from["blend"].choice(
        {"normal", "multiply", "modulate", "add", "subtract", "difference", "screen"}, "multiply"));
    filter->alpha = from["alpha"].number(1);
    filter->enabled = from["enabled"].flag(true);
    return filter;
}

Ref<Image> ModelReader::imageOf(Field filter) {
    const ByteView bytes = _file.view(_file["images"].at(filter["image"].whole())["bufferView"]);
    const bool repeat = filter["repeat"].flag(true);
    // The key compares the bytes themselves, not where they lie, so equal pictures in two files
    // yield one Image. Repeating is part of the key, so a picture used both ways gets two. Its
    // size is spent just when it is new to the map.
    Ref<Image>& image =
        _images[{{reinterpret_cast<const char*>(bytes.data()), bytes.size()}, repeat}];
    if (!image) {
        _file.spend(bytes.size());
        image = make<Image>(bytes, repeat, _path);
    }
    return image;
}

}  // namespace scene
