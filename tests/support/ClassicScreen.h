#pragma once

#include "ostrel/OstrelUI.h"
#include "ostrel/element/Element.h"
#include "platform/display/Stage.h"
#include "support/Screen2D.h"

/// The display-list toolkit on a black stage, at 64 pixels a unit.
struct ClassicScreen {
    using Phase = runtime::PointerEvent::Phase;
    enum class Input { Mouse, Touch };

    explicit ClassicScreen(Input input = Input::Mouse, int width = 600, int height = 480)
        : runtime(options(input, width, height)), finger(input == Input::Touch ? 7 : 0) {
        display::classicStage().addChild(root);
        ostrel::OstrelUI::init(&runtime::stage(), root);
    }

    static runtime::Options options(Input input, int width, int height) {
        auto options = Screen2D::options(width, height);
        options.facts->isArm = input == Input::Touch;
        return options;
    }

    /// Makes something and adds it to the root.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        const auto object = make<T>(std::forward<Args>(args)...);
        root->addChild(object);
        return object;
    }

    /// An element of a fixed size, added to the root or to another.
    template <class T = ostrel::Element>
    Ref<T> box(const Rect& area, display::Sprite* parent = nullptr) {
        const auto element = make<T>();
        element->setFixedSize(area.width, area.height);
        element->setPosition(area.x, area.y);
        (parent ? parent : root.get())->addChild(element);
        return element;
    }

    /// One step of the pointer, and a frame.
    void point(Phase phase, Point at) {
        runtime.pointer(phase, at, finger);
        runtime.step();
    }
    void press(Point at) { point(Phase::Began, at); }
    void move(Point at) { point(Phase::Moved, at); }
    void release(Point at) { point(Phase::Ended, at); }
    /// Presses at the first point, moves through the others, and lets go at the last.
    void drag(const std::vector<Point>& path) {
        press(path.front());
        for (const Point at : std::span(path).subspan(1))
            move(at);
        release(path.back());
    }
    void tap(Point at) { drag({at}); }
    void tap(const display::DisplayObject& object) {
        const Rect area = object.bounds(nullptr);
        tap({area.x + area.width / 2, area.y + area.height / 2});
    }

    Ref<display::BitmapData> shot() {
        auto picture =
            make<display::BitmapData>(runtime::stage().width(), runtime::stage().height());
        std::ranges::copy(runtime.capture(), picture->edit().begin());
        return picture;
    }

    runtime::Runtime runtime;
    int finger;
    Ref<display::Sprite> root = make<display::Sprite>();
};

inline void paint(ostrel::Element& element, std::uint32_t color) {
    element.setHasBackground(true);
    element.background()->setFillColor(color);
}

/// Its place in its parent, and its size.
inline Rect areaOf(const display::DisplayObject& object) {
    return {object.x(), object.y(), object.width(), object.height()};
}
