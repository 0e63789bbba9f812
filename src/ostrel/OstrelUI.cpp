/*
 * Holds the state of the interface framework for one run and answers its static calls from it.
 * init takes the stage and root, settles density and scale, and starts the updater, fonts and
 * gestures; delayed calls and update lists need the updater that it makes. Popups go on the root
 * and may fade, with each fade recorded so that the next show or removal can end it first. The
 * internal functions at the end keep a registry of compositions by id and a cache of pictures
 * loaded from files.
 */
#include "ostrel/OstrelUI.h"

#include "ostrel/element/Composition.h"
#include "ostrel/gesture/Gestures.h"
#include "ostrel/style/Font.h"
#include "ostrel/util/AdvancedDictionary.h"
#include "ostrel/util/MethodsBuffer.h"
#include "platform/base/Complain.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/System.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace ostrel {
namespace {

// A fade under way, with the element's cache matrix from before it, to be put back at the end. The
// matrix is empty if there was none or if the popup is not an Element.
struct Fade {
    Ref<tween::Tween> tween;
    std::optional<display::Matrix> formerCacheMatrix;
};

struct State {
    bool running = false;
    runtime::Stage* stage = nullptr;
    Ref<display::Sprite> root;
    int stageWidth = 0;
    int stageHeight = 0;
    double dpi = 0;
    double customScaleFac = 1;
    Ref<Updater> updater;
    MethodsBuffer methodsBuffer;
    AdvancedDictionary<std::string, Ref<Composition>> compositions;
    // Counts every registration, also those that bring their own id, and does not go down on a
    // removal, so that generated ids do not repeat until dispose resets it.
    int compositionsRegistered = 0;
    AdvancedDictionary<Ref<display::DisplayObject>, Fade> fades;
    AdvancedDictionary<std::string, Ref<display::Texture>> pictures;
};

runtime::PerRun<State> state;

double pixelsPerUnit() {
    return OstrelUI::BASE_UNIT * state->dpi * state->customScaleFac;
}

// Does nothing for a popup that is not fading. Otherwise it stops the tween, leaves alpha where it
// is, and restores the cache matrix.
void endFade(display::DisplayObject& popup) {
    const Fade fade = state->fades.remove(&popup);
    if (!fade.tween) return;
    fade.tween->kill();
    if (auto* element = dynamic_cast<Element*>(&popup))
        element->setCacheAsBitmapMatrix(fade.formerCacheMatrix);
}

void fadeTo(display::DisplayObject& popup, double alpha, double seconds, Callback then = {}) {
    Fade fade{tween::to(popup, seconds)
                  .set(display::ALPHA, alpha)
                  .ease(Ease::quartOut)
                  .then(&popup, [&popup, then] {
                      endFade(popup);
                      then();
                  })};
    if (auto* element = dynamic_cast<Element*>(&popup)) {
        // Any earlier fade must have been ended by now, as both callers do; otherwise the matrix
        // saved here would be that fade's own, and the element would keep it.
        fade.formerCacheMatrix = element->cacheAsBitmapMatrix();
        element->setCacheAsBitmapMatrix(display::Matrix{1});
    }
    state->fades.put(&popup, fade);
}

std::optional<std::filesystem::path> pictureFile(const std::string& name) {
    return runtime::appFile("pictures/" + name + ".png");
}

}  // namespace

void OstrelUI::init(runtime::Stage* stage, display::Sprite* root, double customScaleFac,
                    double screenDPI) {
    if (std::exchange(state->running, true)) return;
    state->stage = stage;
    state->root = root;
    state->stageWidth = stage->width();
    state->stageHeight = stage->height();
    if (!root->scrollRect()) root->setScrollRect(Rect(0, 0, stage->width(), stage->height()));

    state->dpi = runtime::screenDensity(screenDPI);
    // Stage pixels over dots per inch is the width in inches: 1536 at 256 is 6, which counts as a
    // tablet, and 1080 at 400 is 2.7, which does not. A tablet gets a factor of 2 whatever the
    // caller asked for. dpi() reads the state, so the density must be set first.
    const bool isTablet = isMobile() && stageWidth() / dpi() >= 5;
    state->customScaleFac = isTablet ? 2 : customScaleFac;

    state->updater = make<Updater>();
    // Registered under the updater, which dispose uses as the key to take both listeners off
    // again.
    stage->onDeactivate.add({state->updater, &Updater::pause});
    stage->onActivate.add({state->updater, &Updater::resume});
    Font::init();
    Gestures::init(display::classicStage());
}

void OstrelUI::dispose() {
    if (!std::exchange(state->running, false)) return;
    state->updater->dispose();
    state->methodsBuffer.dispose();
    state->compositions.dispose();
    state->compositionsRegistered = 0;
    Gestures::dispose();
    state->stage->onDeactivate.removeAllOf(state->updater);
    state->stage->onActivate.removeAllOf(state->updater);
}

runtime::Stage* OstrelUI::stage() {
    return state->stage;
}

display::Sprite* OstrelUI::root() {
    return state->root;
}

int OstrelUI::stageWidth() {
    return state->stageWidth;
}

int OstrelUI::stageHeight() {
    return state->stageHeight;
}

double OstrelUI::dpi() {
    return state->dpi;
}

double OstrelUI::customScaleFac() {
    return state->customScaleFac;
}

void OstrelUI::setCustomScaleFac(double factor) {
    state->customScaleFac = factor;
}

bool OstrelUI::isDesktopPlayer() {
    return runtime::facts().isDesktopPlayer;
}

bool OstrelUI::isMobile() {
    return runtime::facts().isArm;
}

bool OstrelUI::isIOS() {
    return runtime::isIOS();
}

bool OstrelUI::isIPad() {
    return runtime::osContains("ipad");
}

int OstrelUI::getPixelSizeFromUnits(double units) {
    return roundHalfUp(units * pixelsPerUnit());
}

int OstrelUI::getUnitsFromPixelSize(int pixels) {
    return roundHalfUp(pixels / pixelsPerUnit());
}

// The scale that brings sourcePixels to the wanted size: 2 units at 50 pixels each, from a picture
// of 200, give 0.5. sourcePixels must not be 0.
double OstrelUI::getScaleFacFromPixels(double units, double sourcePixels) {
    return units * pixelsPerUnit() / sourcePixels;
}

int OstrelUI::getPixelSizeFromPixels(double units, double sourcePixels) {
    return roundHalfUp(sourcePixels * getScaleFacFromPixels(units, sourcePixels));
}

void OstrelUI::showPopUp(Ref<display::DisplayObject> popup, const std::any& data,
                         double fadeInDuration) {
    // If the popup is still fading from a removal, this also drops the dispose that was waiting
    // for the end of that fade.
    endFade(*popup);
    root()->addChild(popup);
    if (auto* element = dynamic_cast<Element*>(popup.get())) {
        element->activate(data);
        element->validate();
    }
    popup->setAlpha(fadeInDuration > 0 ? 0 : 1);
    // Activation may have taken the popup off again, and then no fade is started.
    if (fadeInDuration > 0 && popup->parent()) fadeTo(*popup, 1, fadeInDuration);
}

void OstrelUI::removePopUp(Ref<display::DisplayObject> popup, const std::any& data, bool dispose,
                           double fadeOutDuration) {
    // A popup without a parent counts as removed, so a second call neither deactivates it again
    // nor disposes it twice.
    if (!popup->parent()) return;
    endFade(*popup);
    popup->removeFromParent();
    auto* element = dynamic_cast<Element*>(popup.get());
    if (element) element->deactivate(data);

    const Callback finish = element && dispose ? Callback{element, &Element::dispose} : Callback{};
    if (fadeOutDuration > 0) return fadeTo(*popup, 0, fadeOutDuration, finish);
    finish();
}

Composition* OstrelUI::getComposition(const std::string& id) {
    return state->compositions.get(id);
}

void OstrelUI::delay(Updater::Method method, std::any params) {
    addDelayedCall(1 / stage()->frameRate(), std::move(method), std::move(params));
}

void OstrelUI::addDelayedCall(double seconds, Updater::Method method, std::any params) {
    state->updater->addDelayedCall(seconds, std::move(method), std::move(params));
}

void OstrelUI::removeDelayedCall(const Updater::Method& method) {
    state->updater->removeDelayedCall(method);
}

void OstrelUI::removeAllDelayedCalls() {
    state->updater->removeAllDelayedCalls();
}

void OstrelUI::pause() {
    state->updater->pause();
}

void OstrelUI::resume() {
    state->updater->resume();
}

namespace ostrel_internal {

Element* addToUpdateList(Element* element) {
    return state->updater->addToUpdateList(element);
}

Element* removeFromUpdateList(Element* element) {
    return state->updater->removeFromUpdateList(element);
}

void addMethodToBuffer(const Object& object, Callback method) {
    state->methodsBuffer.addMethod(object, std::move(method));
}

void callBufferedMethods(const Object& object) {
    state->methodsBuffer.callMethods(object);
}

std::string addComposition(Composition& composition, std::string id) {
    // After two compositions with ids of their own, the first without one becomes "$comp2". The id
    // is returned so that the caller learns it.
    if (id.empty()) id = fmt::format("$comp{}", state->compositionsRegistered);
    ++state->compositionsRegistered;
    state->compositions.put(id, &composition);
    return id;
}

void removeComposition(const Composition& composition) {
    // If the id now leads to another composition, that one's entry stays.
    if (OstrelUI::getComposition(composition.id()) == &composition)
        state->compositions.remove(composition.id());
}

// Looks without loading, so a true result only says that the picture is cached or that its file
// exists.
bool hasAsset(const std::string& name) {
    if (state->pictures.hasKey(name)) return true;
    const auto file = pictureFile(name);
    return file && std::filesystem::is_regular_file(*file);
}

Ref<display::DisplayObject> getAsset(const std::string& name) {
    // The file is read and decoded on the first request, and later ones share the cached texture,
    // though each call makes an Image of its own. A file that cannot be read throws and leaves the
    // cache as it was.
    if (!state->pictures.hasKey(name)) {
        const auto file = pictureFile(name);
        const auto bytes = file ? runtime::readFile(*file) : std::nullopt;
        if (!bytes) throw std::out_of_range("[OstrelUI] There is no picture '" + name + "'.");
        const auto pixels = display::BitmapData::decode(*bytes, name);
        state->pictures.put(name, display::Texture::fromBitmapData(*pixels));
    }
    return make<display::Image>(state->pictures.get(name));
}

void trace(std::string_view line) {
    complain("{}\n", line);
}

}  // namespace ostrel_internal
}  // namespace ostrel
