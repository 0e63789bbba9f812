#include "ostrelui3d/element/Button.h"

#include "platform/base/Numbers.h"
#include "platform/runtime/PerRun.h"
#include "platform/tween/Tween.h"

namespace ostrelui3d {

namespace {

struct Clicks {
    double volume = 1;
};

runtime::PerRun<Clicks> clicks;

}  // namespace

Button::Button(Ref<IButtonStyle> style, const std::string& group)
    : _style(std::move(style)),
      _upImage(make<Image>(_style->upState(), 0, group)),
      _downImage(make<Image>(_style->downState(), 0, group)),
      _label(make<Text>(_style->textStyle(), group)),
      _gesture(make<TapGesture>(this)) {
    _widthSizeMode = _heightSizeMode = SizeMode::ABSOLUTE;
    _width = toInt(_upImage->width());
    _height = toInt(_upImage->height());
    _downImage->setVisible(false);
    _label->setAlignH(HAlign::CENTER);
    _label->setAlignV(VAlign::CENTER);
    Element::addChild(_upImage);
    Element::addChild(_downImage);
    Element::addChild(_label);
    _gesture->onGesture.add({this, &Button::onTapSignal});
}

void Button::dispose() {
    const Ref<Button> self = this;
    Element::dispose();
    _upImage->dispose();
    _downImage->dispose();
    _label->dispose();
    onTap.dispose();
    _gesture->dispose();
}

double Button::masterVolume() {
    return clicks->volume;
}

void Button::setMasterVolume(double volume) {
    clicks->volume = volume;
}

void Button::setSelected(bool selected) {
    _selected = selected;
    _upImage->setVisible(!selected);
    _downImage->setVisible(selected);
}

void Button::onTapSignal(BaseGesture*) {
    playClickEffect();
    onTap.trigger(this);
    if (const auto sound = _style->sound()) sound->play(masterVolume());
}

void Button::playClickEffect() {
    Container& content = *_contentContainer;
    const Point place{content.x(), content.y()};
    // In the middle of a bounce the content is not at rest, and quick taps would walk it away.
    if (!_bounce || !_bounce->isActive()) _restPosition = place;

    const Point before{content.width(), content.height()};
    content.setScale(1.1);
    const Point growth = Point{content.width(), content.height()} - before;
    content.setPosition(place.x - growth.x / 2, place.y - growth.y / 2);

    if (_bounce) _bounce->kill();
    const Point rest = _restPosition;
    _bounce = Ref<tween::Tween>(
        tween::to(content, 0.5)
            .set(display::SCALE_X, 1)
            .set(display::SCALE_Y, 1)
            .set(display::X, rest.x)
            .set(display::Y, rest.y)
            .ease(Ease::bounceOut)
            .then(&content, [&content, rest] { content.setPosition(rest.x, rest.y); }));

    if (_isToggle) setSelected(!_selected);
}

}  // namespace ostrelui3d
