/*
 * Defines the text styles as fixed font sizes over one common font and set of filters. The base
 * makes font, size and filters final, so a concrete style chooses its size and may add a margin,
 * but cannot change the rest. Each has a shared instance, so a change to that is seen by all who
 * ask it.
 */
#pragma once

#include "game/view/ui/styles/SharedStyle.h"
#include "ostrelui3d/style/DefaultTextStyle.h"

namespace game {

/// White, embossed and in the main font. Sizes are pixels at the 1536 size class.
class GameTextStyle : public ostrelui3d::DefaultTextStyle {
public:
    std::string font() const final;
    double fontSize() const final { return _size; }
    display::Filters filters() const final;

protected:
    explicit GameTextStyle(double size) : _size(size) {}

private:
    double _size;
};

class MainTextStyle final : public GameTextStyle, public SharedStyle<MainTextStyle> {
public:
    MainTextStyle() : GameTextStyle(74) {}
};

class ButtonTextStyle final : public GameTextStyle, public SharedStyle<ButtonTextStyle> {
public:
    ButtonTextStyle() : GameTextStyle(65) {}
};

class CounterTextStyle final : public GameTextStyle, public SharedStyle<CounterTextStyle> {
public:
    CounterTextStyle() : GameTextStyle(42) {}
};

class StartButtonTextStyle final : public GameTextStyle, public SharedStyle<StartButtonTextStyle> {
public:
    StartButtonTextStyle() : GameTextStyle(100) {}

    int marginTop() const override { return _marginTop; }
    void setMarginTop(int pixels) { _marginTop = pixels; }

private:
    // Stays 0 until StartButtonStyle sets it from the height of its picture.
    int _marginTop = 0;
};

class ShopButtonTextStyle final : public GameTextStyle, public SharedStyle<ShopButtonTextStyle> {
public:
    ShopButtonTextStyle() : GameTextStyle(72) {}

    int marginTop() const override;
};

}  // namespace game
