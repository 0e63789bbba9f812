#pragma once

#include "ostrelui3d/Ostrel2DUI.h"
#include "ostrelui3d/element/Element.h"
#include "ostrelui3d/style/DefaultTextStyle.h"
#include "support/Screen2D.h"

/// A 2D layer with the GPU toolkit on it, at 64 pixels a unit times `scale`.
struct ToolkitScreen : Screen2D {
    explicit ToolkitScreen(double scale = 1, int width = 640, int height = 480)
        : Screen2D(width, height) {
        ostrelui3d::Ostrel2DUI::init(layer->stage(), *root, 4096, 4096, scale);
    }

    /// An element of a fixed size, added to the root or to another.
    template <class T = ostrelui3d::Element>
    Ref<T> box(int width, int height, display::Sprite* parent = nullptr) {
        const auto element = make<T>();
        element->setWidthSizeMode(ostrelui3d::SizeMode::ABSOLUTE);
        element->setHeightSizeMode(ostrelui3d::SizeMode::ABSOLUTE);
        element->setWidth(width);
        element->setHeight(height);
        (parent ? parent : root.get())->addChild(element);
        return element;
    }
};

/// Large white letters with a glow and a shadow, as the game's are.
struct EmbossedStyle final : ostrelui3d::DefaultTextStyle {
    std::string font() const override { return "mainRegular"; }
    double fontSize() const override { return 74; }
    display::Filters filters() const override {
        return {display::GlowFilter{0x3F1E07, 0.8, 4, 4, 4},
                display::DropShadowFilter{4, 45, 0x210F03, 0.6, 4, 4, 1}};
    }
};
