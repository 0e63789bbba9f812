/*
 * Searches the display tree of the current layer for objects that show a name or listen for
 * touches, and reports their centres. Both queries go through visitOnStage, which visits nothing
 * when there is no current layer, so they then return empty lists. find also hit-tests each centre
 * to learn whether a touch there would arrive.
 */
#include "playtest/Screen.h"

#include "game/model/Localize.h"
#include "ostrelui3d/element/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Layer.h"

#include <algorithm>
#include <functional>

namespace playtest::screen {

namespace {

using display::DisplayObject;

// The centre is compared with the stage rectangle and handed to the stage's hit tests, so it has
// to be in stage coordinates.
Point centreOf(const DisplayObject& object) {
    const Rect bounds = object.bounds(nullptr);
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

// Visits parents before their children. A hidden object, or one with an alpha of exactly 0, cuts
// off its whole subtree.
void visitVisible(DisplayObject& object, const std::function<void(DisplayObject&)>& visit) {
    if (!object.visible() || object.alpha() == 0) return;
    visit(object);
    if (const auto* sprite = dynamic_cast<display::Sprite*>(&object)) {
        for (const Ref<DisplayObject>& child : sprite->children())
            visitVisible(*child, visit);
    }
}

void visitOnStage(const std::function<bool(DisplayObject&)>& wanted,
                  const std::function<void(DisplayObject&, Point)>& visit) {
    const display::Layer* layer = display::Layer::current();
    if (!layer) return;
    const Rect stage{0, 0, 1.0 * layer->stage().stageWidth(), 1.0 * layer->stage().stageHeight()};
    visitVisible(layer->root(), [&](DisplayObject& object) {
        // The centre alone decides: an object that hangs over the edge counts while its centre is
        // on the stage.
        if (wanted(object) && stage.contains(centreOf(object))) visit(object, centreOf(object));
    });
}

/// Whether something of the classic display list, which is drawn over the layer, lies there.
bool coveredByClassicList(const display::Layer& layer, Point centre) {
    display::Stage& classic = display::classicStage();
    const DisplayObject* over = classic.hitTest(centre);
    return over && over != &classic && !layer.topTakes(centre);
}

// Needs a current layer, which it dereferences unchecked. visitOnStage guarantees that by
// returning early without one.
bool isReachable(const DisplayObject& object, Point centre) {
    const display::Layer& layer = *display::Layer::current();
    display::Stage& stage = layer.stage();
    if (!stage.touchable() || coveredByClassicList(layer, centre)) return false;
    if (layer.covered() && !layer.topTakes(centre)) return false;
    const DisplayObject* control = stage.hitTest(centre);
    // The hit may be a picture or label inside a control, so climb to the nearest ancestor that
    // listens for touches.
    while (control && control->onTouch.size() == 0)
        control = control->parent();
    if (!control || control == &stage) return false;

    // A control that listens on its picture has its labels beside that picture.
    const auto* sprite = dynamic_cast<const display::Sprite*>(control);
    if (sprite) return sprite->contains(&object);
    // A label beside the picture counts if both share a parent. A listener as wide as the stage is
    // ruled out here, since it would claim everything next to it.
    return control == &object || (control->parent()->contains(&object) &&
                                  control->bounds(nullptr).width < stage.stageWidth());
}

/// The texts that a name may show as. A countdown in brackets may follow one.
bool reads(const std::string& shown, const std::string& name) {
    // The space and bracket matter: "Skip" matches "Skip (5)" but not "Skipping".
    const auto is = [&](const std::string& text) {
        return shown == text || shown.starts_with(text + " (");
    };
    return is(name) || (game::Localize::has(name) &&
                        (is(game::Localize::apply(name)) || is(game::Localize::apply(name, true))));
}

}  // namespace

std::vector<Sighting> find(const std::string& name) {
    const auto showsIt = [&](DisplayObject& object) {
        if (const auto* text = dynamic_cast<ostrelui3d::Text*>(&object))
            return reads(text->text(), name);
        const auto* image = dynamic_cast<display::Image*>(&object);
        return image && image->texture() && image->texture()->name() == name;
    };
    std::vector<Sighting> found;
    visitOnStage(showsIt, [&](DisplayObject& object, Point centre) {
        found.push_back({centre, isReachable(object, centre)});
    });
    // Sightings with the same x come in no particular order, as this sort is not stable.
    std::ranges::sort(found, {}, [](const Sighting& seen) { return seen.centre.x; });
    return found;
}

// Makes no reachability check, so controls that lie under something else are listed too.
std::vector<Point> controls() {
    std::vector<Point> centres;
    visitOnStage([](DisplayObject& object) { return object.onTouch.size() > 0; },
                 [&](DisplayObject&, Point centre) { centres.push_back(centre); });
    return centres;
}

}  // namespace playtest::screen
