/*
 * Answers each question of a text style with a constant, so its objects hold no data and a
 * subclass overrides only the getters that should differ.
 */
#pragma once

#include "ostrelui3d/style/Font.h"
#include "ostrelui3d/style/ITextStyle.h"

namespace ostrelui3d {

/// Small, light and white. Other styles may start from it.
class DefaultTextStyle : public ITextStyle {
public:
    std::string font() const override { return Font::TYPE_LIGHT; }
    int marginTop() const override { return 0; }
    int marginBottom() const override { return 0; }
    int marginRight() const override { return 0; }
    int marginLeft() const override { return 0; }
    double fontSize() const override { return 20; }
    std::uint32_t fontColor() const override { return 0xFFFFFF; }
    // An empty set: the text is drawn without effects.
    display::Filters filters() const override { return {}; }
};

}  // namespace ostrelui3d
