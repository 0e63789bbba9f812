/*
 * Draws a plain veil and centres a loading indicator on it, which is created on first demand and
 * then kept for later use.
 */
#include "ostrel/element/Blocker.h"

#include "ostrel/element/LoadingIndicator.h"
#include "ostrel/style/BlockerStyle.h"
#include "ostrel/util/Pixels.h"

namespace ostrel {

Blocker::Blocker(Element* root) : Background(root) {
    setFillAlpha(BlockerStyle::ALPHA);
    setFillColor(BlockerStyle::COLOR);
}

void Blocker::dispose() {
    Background::dispose();
    if (_loadingIndicator) std::exchange(_loadingIndicator, nullptr)->removeFromParent(true);
}

void Blocker::draw(const Rect& area) {
    Background::draw(area);
    if (!_loadingIndicator) return;
    // Centred by size alone: an indicator 40 wide in an area of 300 goes to x = 130.
    _loadingIndicator->setPosition(halved(area.width - _loadingIndicator->width()),
                                   halved(area.height - _loadingIndicator->height()));
}

void Blocker::showIndicator(bool show) {
    if (!show) {
        removeChild(_loadingIndicator);
        return;
    }
    if (!_loadingIndicator) _loadingIndicator = make<LoadingIndicator>();
    addChild(_loadingIndicator);
    // Drawing again is what gives the newly added indicator its position.
    redraw();
}

}  // namespace ostrel
