#pragma once

#include "platform/display/Layer.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Runtime.h"

#include <cstdlib>

/// A small black stage with a 2D layer that is stepped every frame.
struct Screen2D {
    using Phase = runtime::PointerEvent::Phase;

    explicit Screen2D(int width = 320, int height = 240) : runtime(options(width, height)) {
        runtime::stage().onRender.add({layer, &display::Layer::nextFrame});
    }

    static runtime::Options options(int width, int height) {
        auto options = runtime::Options::forTests();
        options.width = width;
        options.height = height;
        return options;
    }

    /// Makes something and adds it to the root.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        const auto object = make<T>(std::forward<Args>(args)...);
        root->addChild(object);
        return object;
    }

    /// One step of a touch, and the frame that delivers it.
    void touch(Phase phase, Point at, int id = 0) {
        runtime.pointer(phase, at, id);
        runtime.step();
    }
    void tap(Point at) {
        touch(Phase::Began, at);
        touch(Phase::Ended, at);
    }

    Ref<display::BitmapData> shot() {
        auto picture =
            make<display::BitmapData>(runtime::stage().width(), runtime::stage().height());
        std::ranges::copy(runtime.capture(), picture->edit().begin());
        return picture;
    }

    static Ref<display::Texture> texture(int width, int height, std::uint32_t argb = 0xFF808080) {
        return display::Texture::fromBitmapData(display::BitmapData{width, height, true, argb});
    }

    runtime::Runtime runtime;
    Ref<display::Sprite> root = make<display::Sprite>();
    Ref<display::Layer> layer = make<display::Layer>(root);
};

/// Whether two colours differ by no more than rounding does.
inline bool looksLike(std::uint32_t a, std::uint32_t b) {
    const Vec3 difference = glm::abs(unpackColor(a) - unpackColor(b)) * 255.0;
    return std::max({difference.r, difference.g, difference.b}) < 2.5;
}

/// The box around all pixels of a colour; empty when there is none.
inline Rect boxOf(const display::BitmapData& picture, std::uint32_t color) {
    Rect box;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.getPixel(x, y) != color) continue;
            const Rect pixel{double(x), double(y), 1, 1};
            box = box.empty() ? pixel : box.united(pixel);
        }
    }
    return box;
}
