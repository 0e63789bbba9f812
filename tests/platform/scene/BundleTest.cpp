/*
 * Builds a small binary glTF model in memory and checks that it loads, plays and draws, and that
 * damaged versions are refused with a FormatError naming the file. Sample keeps the JSON and the
 * binary data as open members, so a test can spoil one value before bytes() packs them into a
 * file. Faults in the structure must be caught by readModel; a picture that fails to unpack comes
 * to light later, while the scene runs.
 */
#include "platform/scene/Bundle.h"

#include "platform/scene/Light.h"
#include "platform/scene/Particles.h"
#include "support/SceneRig.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <stb/stb_image_write.h>

#include <cstring>
#include <random>

namespace scene {
namespace {

using nlohmann::json;

// Copies the items as they lie in memory, so T must be a plain type without pointers or padding.
template <class T>
void append(Bytes& bytes, const std::vector<T>& items) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(items.data());
    bytes.insert(bytes.end(), first, first + items.size() * sizeof(T));
}

/// A small file with one of everything: a green triangle that its one joint carries to x = 6.
struct Sample {
    // The order fixes the numbers that the JSON below uses: accessors 0 to 5 are positions,
    // indices, joints, weights, times and offsets, each on the view of the same number, and the
    // picture is view 6. The members are already initialised when this body runs, although they
    // are declared further down.
    Sample() {
        add<float>({-2, -2, 0, 2, -2, 0, 0, 2, 0}, "VEC3", 5126, 3);
        add<std::uint32_t>({0, 1, 2}, "SCALAR", 5125, 3);
        add(Bytes(12), "VEC4", 5121, 3);
        // Four weights of 0.25 for each of the three vertices, all pointing at joint 0, add up to
        // 1.
        add(std::vector<float>(12, 0.25f), "VEC4", 5126, 3);
        add<float>({0, 1}, "SCALAR", 5126, 2);
        add<float>({0, 0, 0, 6, 0, -1}, "VEC3", 5126, 2);
        Bytes png;
        const auto write = [](void* to, void* data, int size) {
            static_cast<Bytes*>(to)->assign(static_cast<char*>(data),
                                            static_cast<char*>(data) + size);
        };
        stbi_write_png_to_func(write, &png, 1, 1, 3, "\0\xFF\0", 3);
        addView(png);
    }

    template <class T>
    void addView(const std::vector<T>& items) {
        // The offset is the present length of the binary, so the view must be recorded before the
        // data is appended.
        gltf["bufferViews"].push_back(
            {{"byteOffset", binary.size()}, {"byteLength", items.size() * sizeof(T)}});
        append(binary, items);
    }

    template <class T>
    void add(const std::vector<T>& items, const char* type, int component, int count) {
        // The number of views so far is the index of the one that addView is about to add. The
        // JSON starts without either list; push_back turns the missing value into an array.
        gltf["accessors"].push_back({{"bufferView", gltf["bufferViews"].size()},
                                     {"type", type},
                                     {"componentType", component},
                                     {"count", count}});
        addView(items);
    }

    Bytes bytes() const {
        const Bytes text = toBytes(gltf.dump());
        Bytes file;
        const auto size = [](std::size_t bytes) { return static_cast<std::uint32_t>(bytes); };
        // The 28 bytes are seven words of four: three of file header and two in front of each
        // chunk. The total has to be right before anything is written, as it comes first.
        append<std::uint32_t>(file, {0x46546C67, 2, size(28 + text.size() + binary.size()),
                                     size(text.size()), 0x4E4F534A});
        append(file, text);
        append<std::uint32_t>(file, {size(binary.size()), 0x004E4942});
        append(file, binary);
        return file;
    }

    Bytes binary;
    json gltf = json::parse(R"({
        "scenes": [{"nodes": [0, 2, 3, 4]}],
        "nodes": [
            {"name": "mesh", "mesh": 0, "skin": 0, "children": [1], "extras": {"layer": 3}},
            {"name": "bone", "rotation": [0, 0, 0, 1]},
            {"name": "eye", "translation": [0, 0, 10], "extras": {"camera": {"zoom": 1, "far": 50}}},
            {"name": "lamp", "extras": {"light": {"radius": 7}}},
            {"name": "dust", "translation": [0, 4, 0],
             "extras": {"particles": {"material": 0, "count": 3, "life": [1, 2]}}}],
        "meshes": [{"primitives": [{"indices": 1, "material": 0,
            "attributes": {"POSITION": 0, "JOINTS_0": 2, "WEIGHTS_0": 3}}]}],
        "skins": [{"joints": [1]}],
        "animations": [{"samplers": [{"input": 4, "output": 5}],
            "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
        "images": [{"bufferView": 6}],
        "materials": [{"name": "mat", "extras": {"lights": false, "filters": [
            {"type": "texture", "image": 0}, {"type": "fakeFog", "top": -3, "bottom": -5}]}}]})");
};

void expectRefused(ByteView bytes) {
    EXPECT_THAT([&] { readModel(bytes, "idol.zqmx"); },
                testing::ThrowsMessage<FormatError>(testing::StartsWith("idol.zqmx: ")));
}

TEST(Bundle, AModelArrivesInTheGamesSpaceAndPlays) {
    const Ref<Node> model = readModel(Sample{}.bytes(), "idol.zqmx");
    // The depth axis is turned around on loading: 10 in the file becomes -10 here, and the
    // animation's -1 ends as 1.
    EXPECT_EQ(model->child<Camera>("eye").z(), -10);
    EXPECT_EQ(model->child<Light>("lamp").radius, 7);
    EXPECT_EQ(model->child<Particles>("dust").settings().count, 3);
    EXPECT_EQ(model->child<Mesh>("mesh").layer(), 3);

    SceneRig rig;
    rig.scene->addChild(model);
    rig.shoot();
    EXPECT_EQ(rig.colorAt(), 0x00FF00u);
    model->play(PlayMode::Once);
    rig.steps(40);
    rig.shoot();
    // The motion has reached its last key and stays there, as it plays once. The triangle is 4
    // wide, so moved by 6 it no longer covers the middle.
    EXPECT_EQ(model->child("bone").position(), Vec3(6, 0, 1));
    EXPECT_EQ(rig.colorAt(), 0u);
    EXPECT_EQ(rig.colorAt({6, 0, 1}), 0x00FF00u);
}

TEST(Bundle, RefusesNonsenseByName) {
    // Each entry changes or adds one value. Four positions need 48 bytes where the view has 36;
    // two leave index 2 pointing past the end. A child 0 under node 1 closes a circle, and node 1
    // under node 3 gets a second parent. The largest 64-bit offset would wrap around to a small
    // number when the length is added, so a plain check of the sum would let it through.
    const std::vector<std::pair<const char*, json>> faults{
        {"/nodes/1/children", {0}},
        {"/nodes/3/children", {1}},
        {"/scenes/0/nodes/0", 99},
        {"/nodes/1/rotation", {0, 0, 0, 0}},
        {"/nodes/2/translation/0", 1e300},
        {"/nodes/2/extras/camera/far", 1},
        {"/nodes/4/extras/particles/count", 1000000},
        {"/nodes/4/extras/particles/life", {0, 0}},
        {"/accessors/0/count", 4},
        {"/accessors/0/count", 2},
        {"/accessors/0/byteOffset", 4},
        {"/accessors/0/type", "VEC2"},
        {"/accessors/1/count", 2},
        {"/accessors/3/count", 2},
        {"/accessors/5/count", 1},
        {"/bufferViews/0/byteOffset", 18446744073709551615u},
        {"/bufferViews/0/byteStride", 4},
        {"/bufferViews/6/byteLength", 40},
        {"/skins/0/joints", json::array()},
        {"/skins/0/joints/0", 7},
        {"/skins/0/inverseBindMatrices", 0},
        {"/animations/0/channels/0/target/node", -1},
        {"/materials/0/extras/blend", "sparkly"},
        {"/images/0/bufferView", 0}};
    for (const auto& [path, value] : faults) {
        SCOPED_TRACE(path);
        Sample sample;
        sample.gltf[json::json_pointer{path}] = value;
        expectRefused(sample.bytes());
    }

    // A position that is no number, a stray index, a joint that the skin lacks, time running back.
    const std::vector<std::pair<int, std::uint32_t>> words{
        {0, 0x7FC00000}, {1, 3}, {2, 1}, {4, 0x40000000}};
    for (const auto& [view, word] : words) {
        SCOPED_TRACE(view);
        Sample sample;
        // Overwrites the first word of the view. The time 0x40000000 is 2.0 as a float and stands
        // before a 1; index 3 is one past the last vertex.
        std::memcpy(&sample.binary[sample.gltf["bufferViews"][view]["byteOffset"]], &word, 4);
        expectRefused(sample.bytes());
    }
    // The same bytes are a sound model but not a bundle, so this reader must turn them down.
    EXPECT_THAT([] { readBundle(Sample{}.bytes(), "tomb.qmx"); },
                testing::ThrowsMessage<FormatError>(testing::StartsWith("tomb.qmx")));
}

TEST(Bundle, RefusesEveryCutOffFile) {
    const Bytes whole = Sample{}.bytes();
    // Starts with the empty file and stops one byte short of the whole one.
    for (auto end = whole.begin(); end != whole.end(); ++end)
        expectRefused(Bytes(whole.begin(), end));
}

TEST(Bundle, APictureThatFailsToUnpackIsReportedOnceAndShowsWhite) {
    Sample sample;
    // The first byte of its compressed pixels.
    sample.binary.at(sample.gltf["bufferViews"][6]["byteOffset"].get<std::size_t>() + 41) = 0;
    SceneRig rig;
    rig.scene->addChild(readModel(sample.bytes(), "idol.zqmx"));
    // Several frames pass, yet the failure must be reported a single time and not once a frame.
    rig.steps(3);
    rig.shoot();
    EXPECT_THAT(rig.runtime.uncaughtErrors(),
                testing::ElementsAre(testing::HasSubstr("idol.zqmx")));
    EXPECT_EQ(rig.colorAt(), 0xFFFFFFu);
}

TEST(Bundle, WhateverSurvivesDamageCanBePlayedAndDrawn) {
    SceneRig rig;
    const Bytes whole = Sample{}.bytes();
    // The fixed seed damages the same bytes in every run, so a failure can be repeated.
    std::mt19937 random{7};
    int survivors = 0;
    for (int round = 0; round < 1000; ++round) {
        Bytes bytes = whole;
        std::uint8_t& victim = bytes[random() % bytes.size()];
        // A digit is replaced by a digit, which keeps the JSON readable and lets wrong numbers get
        // past the parser to the checks behind it.
        victim = std::isdigit(victim) ? '0' + random() % 10 : random();
        try {
            rig.scene->removeChildren();
            // The clone is what gets drawn, so copying a damaged model is tried as well. Any
            // exception other than a FormatError fails the test.
            rig.scene->addChild(readModel(bytes, "idol.zqmx")->clone());
            rig.scene->play();
            rig.shoot();
            ++survivors;
        } catch (const FormatError&) {
            continue;
        }
    }
    // Without a survivor, the playing and drawing above would never have been tested.
    EXPECT_GT(survivors, 0);
}

}  // namespace
}  // namespace scene
