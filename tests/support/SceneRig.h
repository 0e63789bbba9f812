#pragma once

#include "platform/gpu/Context.h"
#include "platform/gpu/Texture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Scene.h"

/// A running scene whose camera looks along +z at the origin, from ten units away. On the default
/// stage a unit at z = 0 is ten pixels.
class SceneRig {
public:
    explicit SceneRig(int width = 200, int height = 100, bool headless = true)
        : runtime(options(width, height, headless)) {
        camera->setPosition(0, 0, -10);
        camera->setZoom(1);
        scene->setCamera(camera);
        while (!scene->hasContext() && runtime::now() < 1000)
            runtime.step();
    }

    static Ref<scene::Material> paint(std::uint32_t rgb, gpu::Blend blend = gpu::Blend::Opaque) {
        const auto material = make<scene::Material>(
            "mat", std::vector<Ref<scene::Filter>>{make<scene::ColorFilter>(rgb)}, false);
        material->blend = blend;
        material->depthWrite = blend == gpu::Blend::Opaque;
        return material;
    }

    static Ref<scene::TextureFilter> swatch(glm::u8vec4 rgba) {
        return make<scene::TextureFilter>(make<gpu::Texture>(1, 1, &rgba.r));
    }

    /// A thin square that faces the camera, added to the scene.
    Ref<scene::Mesh> card(Ref<scene::Material> material, Vec3 position = {}, double size = 2) {
        const Ref<scene::Mesh> mesh = scene::Mesh::box("card", {size, size, 0.001}, material);
        mesh->setPosition(position);
        scene->addChild(mesh);
        return mesh;
    }

    void shoot() { pixels = runtime.capture(); }

    /// 0xRRGGBB of the last shot, where it shows a point of the world.
    std::uint32_t colorAt(Vec3 world = {}) const {
        const glm::ivec2 at{camera->project(world)};
        const std::size_t first = std::size_t{4} * (at.y * runtime::stage().width() + at.x);
        return packColor(pixels.at(first), pixels.at(first + 1), pixels.at(first + 2));
    }

    void steps(int count) {
        for (int i = 0; i < count; ++i)
            runtime.step();
    }

    runtime::Runtime runtime;
    Ref<scene::Scene> scene = make<scene::Scene>(gpu::Profile::Extended);
    Ref<scene::Camera> camera = make<scene::Camera>();
    std::vector<std::uint8_t> pixels;

private:
    static runtime::Options options(int width, int height, bool headless) {
        runtime::Options options = runtime::Options::forTests();
        options.width = width;
        options.height = height;
        options.headless = headless;
        return options;
    }
};
