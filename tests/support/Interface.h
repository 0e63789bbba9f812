#pragma once

#include "game/Globals.h"
#include "game/model/PlayerInfoProxy.h"
#include "game/view/canvas/component/Scene2D.h"
#include "ostrelui3d/element/Text.h"
#include "playtest/Game.h"
#include "playtest/Screen.h"

#include <nlohmann/json.hpp>

#include <fstream>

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
