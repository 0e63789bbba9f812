/*
 * Turns pixel margins and a scale into the position and size of a quad in screen coordinates from
 * -1 to 1, anew at each change of either.
 */
#include "game/view/canvas/component/FogOverlayVignette.h"

#include "platform/runtime/Stage.h"

namespace game {

FogOverlayVignette::FogOverlayVignette(std::string name, double x, double y, double width,
                                       double height, Ref<scene::Material> material)
    : ScreenQuad(std::move(name), material ? material : make<scene::Material>()) {
    setTo(x, y, width, height);
}

void FogOverlayVignette::setTo(double x, double y, double width, double height) {
    _margins = {x, y, width, height};
    place();
}

void FogOverlayVignette::setScale(double scale) {
    _scale = std::max(scale, 1.0);
    place();
}

void FogOverlayVignette::place() {
    const Point viewport(runtime::stage().width(), runtime::stage().height());
    // On a viewport 1000 wide with 200 free on the left, the corner is 0.2 and the size 0.8. The
    // centre then lies at -1 + 0.8 + 0.4 = 0.2, and the quad spans -0.6 to 1.
    const Point corner = Point(_margins.x, _margins.y) / viewport;
    const Point size = 1.0 - corner - Point(_margins.width, _margins.height) / viewport;
    // A scale of exactly 0 would give a matrix without an inverse.
    const auto invertible = [](double factor) { return factor == 0 ? 0.00001 : factor; };
    Node::setScale(invertible(size.x * _scale), invertible(size.y * _scale), 1);
    setPosition(-1 + size.x + 2 * corner.x, 1 - size.y - 2 * corner.y, 0);
}

}  // namespace game
