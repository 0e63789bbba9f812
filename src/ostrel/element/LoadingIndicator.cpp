/*
 * Shows a tinted picture that turns a little at each update, from construction until dispose.
 */
#include "ostrel/element/LoadingIndicator.h"

#include "ostrel/OstrelUI.h"
#include "ostrel/style/LoadingIndicatorStyle.h"

namespace ostrel {

using Style = LoadingIndicatorStyle;

LoadingIndicator::LoadingIndicator()
    : _assetIcon(make<Asset>(Asset::getRightAsset(Style::ASSETx1, Style::ASSETx2),
                             Style::WIDTH_UNITS, Style::HEIGHT_UNITS)) {
    setFixedSize(roundHalfUp(_assetIcon->width()), roundHalfUp(_assetIcon->height()));
    setAlignH(HAlign::CENTER);
    setAlignV(VAlign::CENTER);

    _component->addChild(_assetIcon->tint(Style::COLOR))->setAlpha(Style::ALPHA);
    _component->centerPivot();
    // The pivot is in the middle for turning; placing it at its own offset keeps the unturned
    // picture's corner at 0, 0.
    _component->setPosition(_component->pivotX(), _component->pivotY());
    Element::addChild(_component);
    ostrel_internal::addToUpdateList(this);
}

void LoadingIndicator::dispose() {
    // Keeps this object alive, since Element::dispose may drop the last other reference and
    // members are used after it.
    const Ref<Element> self = this;
    Element::dispose();
    _assetIcon->dispose();
    ostrel_internal::removeFromUpdateList(this);
}

void LoadingIndicator::update(double) {
    // The step is 5 degrees per call whatever the time passed, so 72 calls make a full turn.
    _component->setRotation(std::fmod(_component->rotation() + toRadians(5), toRadians(360)));
}

}  // namespace ostrel
