#pragma once

#include "game/Globals.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/view/canvas/component/Scene2D.h"
#include "game/view/ui/ButtonFlash.h"
#include "ostrelui3d/element/Background.h"
#include "ostrelui3d/element/Text.h"
#include "platform/display/Layer.h"
#include "playtest/Game.h"
#include "playtest/Screen.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <fstream>
#include <functional>

/// For looking at the interface of a running `playtest::Game`.
namespace support {

inline ostrelui3d::Element& uiLayer() {
    return *game::Globals::scene2D()->uiLayer();
}

inline game::PlayerProgressionVO& progression() {
    return game::PlayerInfoProxy::instance()->progression();
}

/// Everything of a class that is not hidden, in the order of drawing.
template <class T>
std::vector<T*> shown(display::DisplayObject& within = uiLayer()) {
    if (!within.visible()) return {};
    std::vector<T*> found;
    if (auto* match = dynamic_cast<T*>(&within)) found.push_back(match);
    if (const auto* sprite = dynamic_cast<display::Sprite*>(&within)) {
        for (const auto& child : sprite->children())
            std::ranges::copy(shown<T>(*child), std::back_inserter(found));
    }
    return found;
}

/// What the toolkit's texts read, and then the plain text fields.
inline std::vector<std::string> texts(display::DisplayObject& within = uiLayer()) {
    std::vector<std::string> read;
    for (const auto* text : shown<ostrelui3d::Text>(within))
        read.push_back(text->text());
    for (const auto* field : shown<display::TextField>(within))
        read.push_back(field->text());
    return read;
}

/// Calls `visit` for what shows within `part`, and goes into an object's children only when it
/// returns true.
inline void visitShowing(display::DisplayObject& part,
                         const std::function<bool(display::DisplayObject&)>& visit) {
    if (!part.visible() || part.alpha() == 0 || !visit(part)) return;
    if (const auto* sprite = dynamic_cast<display::Sprite*>(&part)) {
        for (const auto& child : sprite->children())
            visitShowing(*child, visit);
    }
}

/// A texture's name or a text, and where it lies, for a message.
inline std::string describe(display::DisplayObject& object) {
    std::string name = "?";
    if (const auto* text = dynamic_cast<ostrelui3d::Text*>(&object)) {
        name = '"' + text->text() + '"';
    } else {
        visitShowing(object, [&](display::DisplayObject& inner) {
            const auto* image = dynamic_cast<display::Image*>(&inner);
            if (name == "?" && image && image->texture()) name = image->texture()->name();
            return name == "?";
        });
    }
    const Rect box = object.bounds(nullptr);
    return fmt::format("{} at {},{} {}x{}", name, box.x, box.y, box.width, box.height);
}

/// The pictures and texts of a part of the interface that reach beyond the stage. Backdrops and
/// flashes, which are drawn past the edges on purpose, do not count; nor, unless `whole`, what
/// lies wholly beyond, as the map's options do while they are put away.
inline std::vector<std::string> offStage(display::DisplayObject& part, bool whole = true) {
    const Rect exact{0, 0, 1.0 * game::Globals::stageWidth(), 1.0 * game::Globals::stageHeight()};
    const double slack = 0.5;  // of a pixel, for positions in halves
    const Rect stage{-slack, -slack, exact.width + 2 * slack, exact.height + 2 * slack};
    const Rect inner{slack, slack, exact.width - 2 * slack, exact.height - 2 * slack};
    std::vector<std::string> off;
    visitShowing(part, [&](display::DisplayObject& object) {
        if (dynamic_cast<ostrelui3d::Background*>(&object) ||
            dynamic_cast<game::ButtonFlash*>(&object))
            return false;
        const Rect box = object.bounds(nullptr);
        const bool cut = stage.united(box) != stage && (whole || inner.intersects(box));
        if ((dynamic_cast<display::Image*>(&object) || dynamic_cast<ostrelui3d::Text*>(&object)) &&
            !box.empty() && cut)
            off.push_back(describe(object));
        return true;
    });
    return off;
}

/// The controls of a part of the interface that a touch at their middle would not reach. Those
/// put away wholly beyond the stage do not count.
inline std::vector<std::string> unreachable(display::DisplayObject& part) {
    display::Stage& stage = display::Layer::current()->stage();
    const Rect onStage{1, 1, game::Globals::stageWidth() - 2.0, game::Globals::stageHeight() - 2.0};
    std::vector<std::string> missed;
    visitShowing(part, [&](display::DisplayObject& object) {
        if (!object.touchable() || dynamic_cast<ostrelui3d::Background*>(&object)) return false;
        const Rect box = object.bounds(nullptr);
        if (object.onTouch.size() == 0 || !onStage.intersects(box)) return true;
        const display::DisplayObject* hit =
            stage.touchable() ? stage.hitTest({box.x + box.width / 2, box.y + box.height / 2})
                              : nullptr;
        while (hit && hit->onTouch.size() == 0)
            hit = hit->parent();
        const auto* sprite = dynamic_cast<const display::Sprite*>(&object);
        if (hit != &object && !(hit && sprite && sprite->contains(hit)))
            missed.push_back(describe(object));
        return true;
    });
    return missed;
}

/// The middle of what shows a texture or a text.
inline Point placeOf(const std::string& name) {
    return playtest::screen::find(name).at(0).centre;
}

/// Presses one thing and another with a second finger, and lets go of them in that order.
inline void tapBoth(playtest::Game& game, const std::string& first, const std::string& second) {
    using Phase = runtime::PointerEvent::Phase;
    const std::array places{placeOf(first), placeOf(second)};
    for (const Phase phase : {Phase::Began, Phase::Ended}) {
        game.runtime().pointer(phase, places[0], 1);
        game.runtime().pointer(phase, places[1], 2);
        game.step();
    }
}

/// The analytics events so far, each as "name" or "name {params}".
inline std::vector<std::string> events() {
    std::vector<std::string> list;
    std::ifstream file{runtime::dataDir() / "analytics.jsonl"};
    for (std::string line; std::getline(file, line);) {
        const auto entry = nlohmann::json::parse(line);
        list.push_back(entry["event"]);
        if (!entry["params"].empty()) list.back() += " " + entry["params"].dump();
    }
    return list;
}

}  // namespace support
