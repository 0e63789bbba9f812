#pragma once

#include "ostrelui3d/element/Text.h"
#include "ostrelui3d/gesture/TapGesture.h"
#include "ostrelui3d/style/IButtonStyle.h"

namespace tween {
class Tween;
}

namespace ostrelui3d {

/// A picture with a centred label, which pops and clicks when it is tapped.
class Button : public Element {
public:
    /// The style must give both textures.
    explicit Button(Ref<IButtonStyle> style, const std::string& group = {});

    void dispose() override;

    /// Of the click of every button.
    static double masterVolume();
    static void setMasterVolume(double volume);

    Text* label() const { return _label; }
    Image* upImage() const { return _upImage; }
    Image* downImage() const { return _downImage; }

    bool isToggle() const { return _isToggle; }
    void setIsToggle(bool isToggle) { _isToggle = isToggle; }
    bool selected() const { return _selected; }
    /// A selected button shows its down picture.
    void setSelected(bool selected);

    /// A toggle has flipped by the time this comes.
    Signal<Button*> onTap;

protected:
    virtual void playClickEffect();
    virtual void onTapSignal(BaseGesture* gesture);

    Ref<IButtonStyle> _style;
    Ref<Image> _upImage;
    Ref<Image> _downImage;
    Ref<Text> _label;
    Ref<TapGesture> _gesture;
    bool _isToggle = false;
    bool _selected = false;

private:
    Weak<tween::Tween> _bounce;
    Point _restPosition{0};
};

}  // namespace ostrelui3d
