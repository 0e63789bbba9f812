/*
 * Draws a thin bar whose length and place mirror the visible part of a scrollable's content. Each
 * update reads sizes, position and speed from the scrollable afresh; the bar itself remembers only
 * whether it is moving. A change of that flag makes it appear or fade.
 */
#include "ostrel/element/Scrollbar.h"

#include "ostrel/OstrelUI.h"
#include "ostrel/element/Scrollable.h"
#include "ostrel/style/ScrollbarStyle.h"
#include "platform/tween/Tween.h"

namespace ostrel {

using Style = ScrollbarStyle;

namespace {

Ref<Asset> makeBar(ScrollBarType type) {
    if (type == ScrollBarType::VERTICAL) {
        return make<Asset>(Asset::getRightAsset(Style::ASSET_VERTICALx1, Style::ASSET_VERTICALx2),
                           Style::WIDTH_UNITS);
    }
    return make<Asset>(Asset::getRightAsset(Style::ASSET_HORIZONTALx1, Style::ASSET_HORIZONTALx2),
                       Asset::NOT_GIVEN, Style::WIDTH_UNITS);
}

}  // namespace

Scrollbar::Scrollbar(Scrollable* target, ScrollBarType type)
    : _target(target),
      _type(type),
      _asset(makeBar(type)),
      _barWidth(OstrelUI::getPixelSizeFromUnits(Style::WIDTH_UNITS)) {
    addChild(_asset->tint(Style::COLOR));
    setAlpha(Style::ALPHA);
    setVisible(false);
}

void Scrollbar::update() {
    if (!_target) return;
    const bool vertical = _type == ScrollBarType::VERTICAL;
    const auto length = vertical ? &DisplayObject::height : &DisplayObject::width;
    const double view = std::invoke(length, *_target);
    const double content = std::invoke(length, *_target->contentContainer());
    if (content <= view) {
        // With the flag cleared, the next movement counts as a change, so setMoving shows the bar
        // again once the content outgrows the view.
        _moving = false;
        return setVisible(false);
    }

    // A view of 400 on content of 1000 gives 0.4: the bar is 160 long, and at position 600 it runs
    // from 240 to 400, the edge of the view.
    const double factor = view / content;
    setMoving((vertical ? _target->speedY() : _target->speedX()) != 0);
    if (vertical) {
        _asset->displayObject()->setHeight(view * factor);
        setY(toInt(_target->scrollPositionY() * factor));
    } else {
        _asset->displayObject()->setWidth(toInt(view * factor));
        setX(toInt(_target->scrollPositionX() * factor));
    }
}

void Scrollbar::setMoving(bool moving) {
    // Only a change passes; otherwise the fade would start anew on each frame at rest.
    if (std::exchange(_moving, moving) == moving) return;
    // A fade still running would go on dimming a bar that moves again.
    tween::killTweensOf(this);
    if (moving) {
        setVisible(true);
        setAlpha(Style::ALPHA);
    } else {
        tween::to(*this, 0.3).set(display::ALPHA, 0).ease(Ease::expoOut);
    }
}

}  // namespace ostrel
