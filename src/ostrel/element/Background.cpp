/*
 * Fills a rectangle with either a stretched image or a rounded, outlined shape. Setters end in
 * redraw(), which draws only while the element has a clip rectangle.
 */
#include "ostrel/element/Background.h"

#include "ostrel/element/Element.h"
#include "platform/display/Graphics.h"

namespace ostrel {

Background::Background(Element* root) : _root(root) {}

void Background::draw(const Rect& area) {
    // Cleared first, so no earlier shape stays behind an image.
    clear();
    if (_image) {
        _image->setWidth(area.width);
        _image->setHeight(area.height);
        return;
    }
    const double inset = _hasOutline && _outlineAlpha > 0 ? _outlineThickness : 0;
    const Rect box{area.x + inset, area.y + inset, area.width - 2 * inset, area.height - 2 * inset};
    if (box.empty()) return;

    // A line of odd thickness is crisp only when it runs through the middle of its pixels.
    const double hint = toInt(inset) % 2 * 0.5;
    graphics().lineStyle(inset, _outlineColor, _outlineAlpha);
    graphics().beginFill(_fillColor, _fillAlpha);
    // With a thickness of 3 and an area 100 wide at x = 0, the box starts at 3 and is 94 wide; the
    // half pixel makes that 2.5 and 95.
    graphics().drawRoundRect(box.x - hint, box.y - hint, box.width + 2 * hint,
                             box.height + 2 * hint, _corner);
    graphics().endFill();
}

void Background::redraw() {
    if (_root && _root->scrollRect()) draw(*_root->scrollRect());
}

void Background::clear() {
    graphics().clear();
}

void Background::setImage(Ref<DisplayObject> image) {
    removeChild(_image);
    _image = std::move(image);
    if (_image) addChild(_image);
    redraw();
}

}  // namespace ostrel
