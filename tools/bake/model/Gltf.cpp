/*
 * Turns a tree of nodes into the bytes of a binary glTF file. The Writer's constructor walks the
 * tree depth first and fills a tinygltf model in memory; glb() then serialises it. Binary data is
 * appended to one shared buffer, and each piece is linked by the index that the add methods
 * return. Maps keyed by address give a shared material or picture the same index again. On the way
 * z is negated, many floats are rounded, and settings without a glTF field go into extras.
 */
#include "bake/model/Gltf.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <sstream>

namespace bake {

namespace {

using tinygltf::Value;
using Object = Value::Object;

constexpr float FRAMES_PER_SECOND = 30;
constexpr float POSITION_STEPS = 1024;
constexpr int SMALL_PICTURE = 448;
// Mesh::weld packs two joint numbers into one as z * 32 + w, so a higher limit would let the pairs
// (0, 32) and (1, 0) count as equal.
constexpr std::size_t MOST_JOINTS = 32;
// The largest index is then 65534, which fits the 16-bit indices that primitiveOf writes.
constexpr std::size_t MOST_VERTICES = 65535;

// The game's space is glTF's with z negated.
vec3 mirrored(vec3 v) {
    return {v.x, v.y, -v.z};
}
// Mirroring z reverses turns about x and y but not those about z, so two parts change sign. A
// quarter turn about y, (0, 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
vec4 mirrored(quat q) {
    return {-q.x, -q.y, q.z, q.w};
}
mat4 mirrored(const mat4& matrix) {
    // The flip is its own inverse, so the product mirrors into the game's space, applies the
    // matrix there and mirrors back.
    const mat4 flip = Transform{.scale = {1, 1, -1}}.matrix();
    return flip * matrix * flip;
}

/// Rounded to a power-of-two grid, a float ends in zeros, and a bundle zips much smaller.
template <class Vector>
Vector coarse(Vector v, float steps) {
    // Adding zero turns -0 into +0, so that both are stored as the same bytes.
    return glm::round(v * steps) / steps + 0.0f;
}

vec4 coarseWeights(vec4 weights) {
    vec4 rounded = coarse(weights, 64);
    // What rounding lost or gained goes to the largest weight, so that the four still add up to
    // one: three weights of 1/3 become 21/64 each, and the first is then raised to 22/64.
    const auto heaviest = std::max_element(&rounded[0], &rounded[0] + 4);
    *heaviest += 1 - glm::dot(rounded, vec4{1});
    return rounded;
}

template <int N>
std::vector<double> numbers(glm::vec<N, float> v) {
    return {&v[0], &v[0] + N};
}

Value value(float number) {
    return Value{static_cast<double>(number)};
}

template <int N>
Value value(glm::vec<N, float> v) {
    Value::Array items;
    for (int i = 0; i < N; ++i)
        items.push_back(value(v[i]));
    return Value{items};
}

// Picks by the enum's numeric value, so each list of words must follow the order of its
// enumerators, and a new enumerator needs its word at the same place.
Value word(auto choice, std::initializer_list<const char*> words) {
    return Value{std::string{words.begin()[static_cast<int>(choice)]}};
}

template <class T>
int push(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
}

template <class Item>
auto column(const std::vector<Item>& items, auto pick) {
    std::vector<decltype(pick(items[0]))> result;
    for (const Item& item : items)
        result.push_back(pick(item));
    return result;
}

void check(const Node& node, const Surface& surface) {
    const auto require = [&](bool holds, const char* fault) {
        if (!holds) throw std::runtime_error("node \"" + node.name + "\" " + fault);
    };
    const auto& vertices = surface.mesh.vertices;
    require(surface.material != nullptr, "has a surface without a material");
    // Must come before the search for the largest index, which needs at least one element.
    require(!surface.mesh.indices.empty(), "has an empty surface");
    require(vertices.size() <= MOST_VERTICES, "has too many vertices");
    require(node.joints.size() <= MOST_JOINTS, "has too many joints");
    require(std::ranges::max(surface.mesh.indices) < vertices.size(), "has a stray index");
    for (const Vertex& v : vertices) {
        // A NaN or an infinity in either vector survives the sum and the length, so one test
        // covers all six numbers.
        require(std::isfinite(glm::length(v.position + v.normal)),
                "has a vertex that is no number");
        const std::size_t joint = std::max({v.joints.x, v.joints.y, v.joints.z, v.joints.w});
        require(node.joints.empty() || joint < node.joints.size(), "uses a joint that it lacks");
    }
}

class Writer {
public:
    // The root itself is not written; its children become the top nodes of the scene. addNode
    // gathers the channels of all nodes in _animation, so that is stored last, and only when
    // something moves.
    Writer(const Model& model, Detail detail) : _detail(detail) {
        _file.asset.version = "2.0";
        _file.buffers.emplace_back();
        tinygltf::Scene scene;
        for (const Node& child : model.children)
            scene.nodes.push_back(addNode(child));
        _file.defaultScene = push(_file.scenes, scene);
        if (!_animation.channels.empty()) _file.animations.push_back(_animation);
    }

    Bytes glb() {
        std::ostringstream stream;
        tinygltf::TinyGLTF library;
        library.SetImageWriter(nullptr, nullptr);  // the pictures are encoded already
        // Bare nodes leave the buffer empty, and glTF allows no buffer of length zero.
        if (_file.buffers[0].data.empty()) _file.buffers.clear();
        if (!library.WriteGltfSceneToStream(&_file, stream, false, true)) {
            throw std::runtime_error("cannot write the model");
        }
        return toBytes(stream.str());
    }

private:
    template <class T>
    int addView(const std::vector<T>& items) {
        Bytes& data = _file.buffers[0].data;
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = items.size() * sizeof(T);
        const auto* first = reinterpret_cast<const std::uint8_t*>(items.data());
        data.insert(data.end(), first, first + view.byteLength);
        // Pads to a multiple of four so that the next view starts aligned: 6 bytes grow to 8. The
        // view's own length leaves the padding out.
        data.resize((data.size() + 3) / 4 * 4);
        return push(_file.bufferViews, view);
    }

    template <class T>
    int addAccessor(const std::vector<T>& items, int type,
                    int component = TINYGLTF_COMPONENT_TYPE_FLOAT, bool normalized = false) {
        tinygltf::Accessor accessor;
        accessor.bufferView = addView(items);
        accessor.type = type;
        accessor.componentType = component;
        accessor.normalized = normalized;
        accessor.count = items.size();
        return push(_file.accessors, accessor);
    }

    int addImage(const Texture& texture) {
        // Compares addresses, not pixels: equal pictures in two Texture objects are stored twice.
        if (const auto known = _images.find(&texture); known != _images.end()) return known->second;
        tinygltf::Image image;
        const bool jpeg = texture.jpegQuality > 0;
        image.mimeType = jpeg ? "image/jpeg" : "image/png";
        Picture picture = texture.picture;
        // Only the width decides. A picture 448 wide is kept; one of 512 by 256 shrinks to 256 by
        // 128.
        if (_detail == Detail::reduced && picture.width > SMALL_PICTURE) {
            picture = picture.resized(picture.width / 2, picture.height / 2);
        }
        image.bufferView = addView(jpeg ? picture.jpeg(texture.jpegQuality) : picture.png());
        return _images[&texture] = push(_file.images, image);
    }

    Value describe(const Filter& filter) {
        Object keys{{"type", word(filter.type, {"texture", "color", "normalMap", "fakeFog"})},
                    {"blend", word(filter.blend, {"normal", "multiply", "modulate", "add",
                                                  "subtract", "difference", "screen"})},
                    {"alpha", value(filter.alpha)},
                    {"enabled", Value{filter.enabled}}};
        if (filter.type == Filter::Type::color) {
            keys["color"] = value(filter.color);
        } else if (filter.type == Filter::Type::fakeFog) {
            keys["tint"] = value(filter.color);
            keys["top"] = value(filter.top);
            keys["bottom"] = value(filter.bottom);
        } else {
            // Applies to a disabled filter too, since its picture is written all the same.
            if (!filter.image) throw std::runtime_error("a filter lacks its picture");
            keys["image"] = Value{addImage(*filter.image)};
            keys["repeat"] = Value{filter.repeat};
        }
        return Value{keys};
    }

    // Name and doubleSided have glTF fields of their own; the rest goes into extras, where filters
    // refer to pictures by image index and not through glTF textures. Surfaces and particles that
    // share a Material get the same index.
    int addMaterial(const Material& source) {
        if (const auto known = _materials.find(&source); known != _materials.end()) {
            return known->second;
        }
        Object keys{
            {"lights", Value{source.lights}},
            {"fog", Value{source.fog}},
            {"depthWrite", Value{source.depthWrite}},
            {"blend", word(source.blend, {"opaque", "alpha", "additive", "multiply", "screen"})}};
        if (!source.filters.empty()) {
            keys["filters"] = Value{column(source.filters, [&](auto& f) { return describe(f); })};
        }
        tinygltf::Material material;
        material.name = source.name;
        material.doubleSided = source.doubleSided;
        material.extras = Value{keys};
        return _materials[&source] = push(_file.materials, material);
    }

    Value describe(const Particles& p) {
        if (!p.material) throw std::runtime_error("particles lack their material");
        return Value{Object{{"material", Value{addMaterial(*p.material)}},
                            {"count", Value{p.count}},
                            {"life", value(p.life)},
                            {"loop", Value{p.loop}},
                            {"emitTime", value(p.emitTime)},
                            {"spread", value(p.spread)},
                            {"velocity", value(p.velocity)},
                            {"velocitySpread", value(p.velocitySpread)},
                            {"radialSpeed", value(p.radialSpeed)},
                            {"gravity", value(p.gravity)},
                            {"drag", value(p.drag)},
                            {"swirl", value(p.swirl)},
                            {"size", value(p.size)},
                            {"sizeJitter", value(p.sizeJitter)},
                            {"spin", value(p.spin)},
                            {"colors", Value{column(p.colors, [](vec4 c) { return value(c); })}},
                            {"worldSpace", Value{p.worldSpace}}}};
    }

    Object extrasOf(const Node& node) {
        Object keys;
        if (const auto& camera = node.camera) {
            keys["camera"] = Value{Object{{"zoom", value(camera->zoom)},
                                          {"near", value(camera->near)},
                                          {"far", value(camera->far)}}};
        }
        if (const auto& light = node.light) {
            keys["light"] = Value{Object{{"color", value(light->color)},
                                         {"radius", value(light->radius)},
                                         {"multiplier", value(light->multiplier)},
                                         {"attenuation", value(light->attenuation)}}};
        }
        if (node.particles) keys["particles"] = describe(*node.particles);
        if (node.layer) keys["layer"] = Value{*node.layer};
        return keys;
    }

    tinygltf::Primitive primitiveOf(const Surface& surface, bool skinned) {
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = addMaterial(*surface.material);
        const auto attribute = [&](const char* name, auto pick, auto... format) {
            primitive.attributes[name] =
                addAccessor(column(surface.mesh.vertices, pick), format...);
        };
        attribute(
            "POSITION", [](auto& v) { return coarse(mirrored(v.position), POSITION_STEPS); },
            TINYGLTF_TYPE_VEC3);
        // The limits are rounded like the stored positions, so that they match them exactly.
        // Negating z also swaps its ends: -1 to 3 becomes -3 to 1. They must be set before the
        // next attribute, while POSITION is still the last accessor.
        const vec3 low = coarse(surface.mesh.bounds().low, POSITION_STEPS);
        const vec3 high = coarse(surface.mesh.bounds().high, POSITION_STEPS);
        _file.accessors.back().minValues = {low.x, low.y, -high.z};
        _file.accessors.back().maxValues = {high.x, high.y, -low.z};
        attribute(
            "NORMAL", [](auto& v) { return coarse(mirrored(v.normal), 32); }, TINYGLTF_TYPE_VEC3);
        attribute("TEXCOORD_0", [](auto& v) { return coarse(v.uv, 4096); }, TINYGLTF_TYPE_VEC2);
        // Shares of one become bytes: truncation after the added half rounds, so 0.5 gives 128,
        // and the clamp keeps the result within 0 to 255.
        attribute(
            "COLOR_0",
            [](auto& v) { return glm::u8vec4{glm::clamp(v.color, 0.0f, 1.0f) * 255.0f + 0.5f}; },
            TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, true);
        if (skinned) {
            attribute(
                "JOINTS_0", [](auto& v) { return v.joints; }, TINYGLTF_TYPE_VEC4,
                TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            attribute(
                "WEIGHTS_0", [](auto& v) { return coarseWeights(v.weights); }, TINYGLTF_TYPE_VEC4);
        }

        std::vector<std::uint16_t> indices(surface.mesh.indices.begin(),
                                           surface.mesh.indices.end());
        // Negating z turns each triangle inside out; exchanging two corners turns it back, so (0,
        // 1, 2) is written as (0, 2, 1).
        for (std::size_t i = 0; i < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
        primitive.indices =
            addAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        return primitive;
    }

    int addMesh(const Node& node) {
        tinygltf::Mesh mesh;
        mesh.name = node.name;
        for (const Surface& surface : node.surfaces) {
            // Has to run first: primitiveOf dereferences the material and narrows the indices to
            // 16 bits without testing either.
            check(node, surface);
            mesh.primitives.push_back(primitiveOf(surface, !node.joints.empty()));
        }
        return push(_file.meshes, mesh);
    }

    /// The joints must have been added already.
    int addSkin(const Node& node) {
        // Rest matrices relative to this node: the walk starts at its children without a parent
        // matrix, so the node's own transform stays out. Addresses serve as keys, and find returns
        // those same objects.
        std::map<const Node*, mat4> rest;
        for (const Node& child : node.children) {
            child.visit([&](const Node& below, const mat4& matrix) { rest[&below] = matrix; });
        }
        tinygltf::Skin skin;
        std::vector<mat4> inverseBinds;
        for (const std::string& name : node.joints) {
            const Node* joint = &node.find(name);
            skin.joints.push_back(_nodes.at(joint));
            // Takes a vertex from the node's space into the joint's. The order is that of
            // node.joints, which the numbers in JOINTS_0 count.
            inverseBinds.push_back(mirrored(glm::inverse(rest.at(joint))));
        }
        skin.inverseBindMatrices = addAccessor(inverseBinds, TINYGLTF_TYPE_MAT4);
        return push(_file.skins, skin);
    }

    // Nodes with equally many frames share one list of times: 31 frames run from 0 to 1 second.
    // The count must not be zero, because the last time is read as the upper limit.
    int keyTimes(std::size_t count) {
        if (const auto known = _times.find(count); known != _times.end()) return known->second;
        std::vector<float> times(count);
        for (std::size_t i = 0; i < count; ++i)
            times[i] = static_cast<float>(i) / FRAMES_PER_SECOND;
        const int index = addAccessor(times, TINYGLTF_TYPE_SCALAR);
        _file.accessors.back().minValues = {0};
        _file.accessors.back().maxValues = {times.back()};
        return _times[count] = index;
    }

    /// Leaves out a channel that never leaves its resting value.
    template <class T>
    void addChannel(int node, const char* path, int type, const std::vector<T>& keys, T rest) {
        // An empty list passes this test as well, so a node without frames ends here and keyTimes
        // is not asked for zero times.
        if (std::ranges::all_of(keys, [&](T key) { return key == rest; })) return;
        tinygltf::AnimationSampler sampler;
        sampler.input = keyTimes(keys.size());
        sampler.output = addAccessor(keys, type);
        tinygltf::AnimationChannel channel;
        channel.sampler = push(_animation.samplers, sampler);
        channel.target_node = node;
        channel.target_path = path;
        _animation.channels.push_back(channel);
    }

    void addFrames(const Node& node, int index) {
        auto turns =
            column(node.frames, [](auto& t) { return coarse(mirrored(t.rotation), 4096); });
        // q and -q are the same rotation, but blending between them could go the long way round.
        // Each turn is compared with the already corrected one before it, so the loop must run
        // forwards.
        for (std::size_t i = 1; i < turns.size(); ++i) {
            if (glm::dot(turns[i - 1], turns[i]) < 0) turns[i] = -turns[i];
        }
        // Frames and rest value are rounded alike; otherwise a node that stands still could differ
        // from its own rest and keep a needless channel.
        addChannel(index, "translation", TINYGLTF_TYPE_VEC3,
                   column(node.frames, [](auto& t) { return coarse(mirrored(t.position), 4096); }),
                   coarse(mirrored(node.transform.position), 4096));
        addChannel(index, "rotation", TINYGLTF_TYPE_VEC4, turns,
                   coarse(mirrored(node.transform.rotation), 4096));
        addChannel(index, "scale", TINYGLTF_TYPE_VEC3,
                   column(node.frames, [](auto& t) { return coarse(t.scale, 4096); }),
                   coarse(node.transform.scale, 4096));
    }

    int addNode(const Node& source) {
        // Claims the slot before the children are added, so a parent's index is below those of its
        // descendants: A with a child B, followed by C, get 0, 1 and 2.
        const int index = _nodes[&source] = push(_file.nodes, {});
        // Built apart from the list, since adding children can move the list's storage and would
        // leave a reference into it dangling.
        tinygltf::Node node;
        node.name = source.name;
        node.translation = numbers(mirrored(source.transform.position));
        node.rotation = numbers(mirrored(source.transform.rotation));
        node.scale = numbers(source.transform.scale);
        // Children go first, because addSkin looks up the indices of the joints, which are
        // descendants, in _nodes.
        for (const Node& child : source.children)
            node.children.push_back(addNode(child));
        if (!source.surfaces.empty()) node.mesh = addMesh(source);
        if (!source.joints.empty()) node.skin = addSkin(source);
        if (const Object extras = extrasOf(source); !extras.empty()) node.extras = Value{extras};
        addFrames(source, index);
        _file.nodes[index] = std::move(node);
        return index;
    }

    Detail _detail;
    tinygltf::Model _file;
    tinygltf::Animation _animation;
    // This map and the next two use addresses from the caller's model as keys, so the model must
    // stay unchanged in memory while the writer works.
    std::map<const Node*, int> _nodes;
    std::map<const Material*, int> _materials;
    std::map<const Texture*, int> _images;
    std::map<std::size_t, int> _times;
};

}  // namespace

Bytes toGlb(const Model& model, Detail detail) {
    return Writer{model, detail}.glb();
}

}  // namespace bake
