/*
 * Pairs two replaceable textures with a text style that is built along with the object and has no
 * setter. Both textures start out null, so code that draws the button must cope with null until
 * the setters have run.
 */
#pragma once

#include "ostrelui3d/style/DefaultTextStyle.h"
#include "ostrelui3d/style/IButtonStyle.h"

namespace ostrelui3d {

/// Silent, and without pictures until it is given them.
class DefaultButtonStyle : public IButtonStyle {
public:
    Ref<ITextStyle> textStyle() const override { return _textStyle; }
    Ref<display::Texture> upState() const override { return _upState; }
    Ref<display::Texture> downState() const override { return _downState; }
    Ref<audio::Sound> sound() const override { return nullptr; }

    void setUpState(Ref<display::Texture> texture) { _upState = std::move(texture); }
    void setDownState(Ref<display::Texture> texture) { _downState = std::move(texture); }

private:
    Ref<ITextStyle> _textStyle = make<DefaultTextStyle>();
    Ref<display::Texture> _upState;
    Ref<display::Texture> _downState;
};

}  // namespace ostrelui3d
