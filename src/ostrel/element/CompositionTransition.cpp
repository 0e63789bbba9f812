/*
 * Swaps one page of a composition for another through the phases Preparing, Moving and Settling,
 * then back to Idle. changePage parks the new page out of view, activateIncoming wakes it and
 * takes a picture of it, startMovement tweens that picture, complete makes the page current, and
 * reveal puts the real component in the picture's place. _phase, _incoming, _placeholder and
 * _nextStep carry the state between steps. A type without a start pose needs no picture and goes
 * from Moving straight to Idle.
 */
#include "ostrel/element/Composition.h"

#include "ostrel/OstrelUI.h"
#include "ostrel/element/NavigationBar.h"
#include "ostrel/element/Scrollable.h"
#include "ostrel/element/SideBar.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "platform/gpu/Context.h"
#include "platform/tween/Tween.h"

// A page may ask for another page, or dispose the composition, from any of its callbacks. So each
// step enters its phase before it calls one, and afterwards looks whether it is still wanted.

namespace ostrel {

namespace {

constexpr double OUT_OF_SIGHT = 500000;

struct Pose {
    Point position{0};
    double scale = 1;
    double alpha = 1;
};

/// Where the snapshot starts. Nothing for a type that does not move.
std::optional<Pose> startPose(PageTransitionType type, Point snapshot, Point area, Point whole) {
    using enum PageTransitionType;
    switch (type) {
    case SLIDE_RIGHT_TO_LEFT: return Pose{{area.x, 0}};
    case SLIDE_LEFT_TO_RIGHT: return Pose{{-snapshot.x, 0}};
    case SLIDE_TOP_TO_BOTTOM: return Pose{{0, -snapshot.y}};
    case SLIDE_BOTTOM_TO_TOP: return Pose{{0, area.y}};
    case FADE_IN: return Pose{.alpha = 0};
    // Both zooms keep the picture centred on the whole. With both at 800 by 600, ZOOM_IN starts at
    // (800 - 1600) / 2 = -400 and at -300, ZOOM_OUT at (800 - 400) / 2 = 200 and at 150.
    case ZOOM_IN: return Pose{(whole - snapshot * 2.0) * 0.5, 2, 0};
    case ZOOM_OUT: return Pose{(whole - snapshot * 0.5) * 0.5, 0.5, 0};
    default: return {};
    }
}

Point sizeOf(const display::DisplayObject& object) {
    return {object.width(), object.height()};
}

Element* elementOf(IPage* page) {
    return page ? dynamic_cast<Element*>(page->component()) : nullptr;
}

void freeze(IPage* page, bool frozen) {
    if (Element* element = elementOf(page)) element->preventValidation(frozen);
}

}  // namespace

void Composition::changePage(Ref<IPage> page, std::any data, PageTransitionType type) {
    if (isDisposed()) return;
    _pagesData.put(page, data);
    page->preparePage(data);
    // A change still under way is brought to its end first. If it was bringing in this same page,
    // that page is now current and nothing is left to do.
    finishChange();
    if (isDisposed() || page == _currentPage) return;

    enter(Phase::Preparing);
    _incoming = page;
    _transitionType = type;
    _nextStep = tween::delayedCall(0.1, {this, &Composition::activateIncoming});

    Element* element = elementOf(page);
    if (element && elementOf(_currentPage)) element->validate();
    freeze(_currentPage, true);
    // At this offset the page can be on stage and draw without being seen, until activateIncoming
    // sets x back to 0.
    _content->addChild(page->component())->setX(OUT_OF_SIGHT);
    if (dynamic_cast<Scrollable*>(element)) ostrel_internal::removeFromUpdateList(element);

    if (!_navbar) return;
    _navbar->setTouchable(false);
    _navbar->label()->setText(page->title());
    _navbar->setVisible(page->hasNavigationBar());
    fitPageArea(page->hasNavigationBar() ? _navbar->height() : 0);
    _content->validate();
}

void Composition::activateIncoming() {
    enter(Phase::Moving);
    const Ref<IPage> page = _incoming;
    DisplayObject& component = *page->component();
    component.setX(0);
    if (Element* element = elementOf(page)) element->validate();
    freeze(page, true);
    page->activate(_pagesData.get(page));
    // activate may have called changePage, which completes this page and starts another change.
    // The phase or the incoming page then differs, and going on here would disturb the newer
    // change.
    if (_phase != Phase::Moving || _incoming != page) return;

    if (!startPose(_transitionType, {}, {}, {})) {
        component.setPosition(0, 0);
        adaptBars();
        return complete();
    }
    takeSnapshot(component);
    component.setVisible(false);
    setInputEnabled(false);
    // The listener is set before the picture is added, so that the arrival cannot be missed.
    _placeholder->onAddedToStage.once({this, &Composition::startMovement});
    _content->addChild(_placeholder);
}

void Composition::takeSnapshot(DisplayObject& component) {
    const Point size = glm::min(sizeOf(component), double(gpu::context().maxTextureSize()));
    const auto snapshot = make<display::RenderTexture>(toInt(size.x), toInt(size.y));
    display::Matrix atOrigin = component.transform();
    // Taking x and y out of the translation column draws the component into the texture's corner,
    // with its scale kept.
    atOrigin[2] -= glm::dvec3{component.x(), component.y(), 0};
    snapshot->clear();
    snapshot->draw(component, atOrigin);
    _placeholder = make<display::Image>(snapshot);
}

void Composition::startMovement() {
    adaptBars();
    if (_phase != Phase::Moving) return;
    const Pose start =
        startPose(_transitionType, sizeOf(*_placeholder), sizeOf(*_content), sizeOf(*this))
            .value_or(Pose{});
    _placeholder->setPosition(start.position.x, start.position.y);
    _placeholder->setScale(start.scale);
    _placeholder->setAlpha(start.alpha);
    _nextStep = tween::to(*_placeholder, _transitionDuration)
                    .set(display::X, 0)
                    .set(display::Y, 0)
                    .set(display::SCALE_X, 1)
                    .set(display::SCALE_Y, 1)
                    .set(display::ALPHA, 1)
                    .delay(0.2)
                    .ease(Ease::quartOut)
                    .then(this, &Composition::complete);
}

void Composition::adaptBars() {
    if (!_navbar) return;
    updateArrow();
    setSidebar(_incoming->sideBar());
    _navbar->validate();
}

void Composition::complete() {
    if (_phase != Phase::Moving) return;
    enter(_placeholder ? Phase::Settling : Phase::Idle);
    // The picture stays up a little longer, so that draws held back by the freeze can run before
    // the component is shown.
    if (_placeholder) _nextStep = tween::delayedCall(0.1, {this, &Composition::reveal});

    const Ref<IPage> former = std::exchange(_currentPage, std::exchange(_incoming, nullptr));
    freeze(former, false);
    freeze(_currentPage, false);
    auto* scrollable = dynamic_cast<Scrollable*>(_currentPage->component());
    if (scrollable && scrollable->stage()) ostrel_internal::addToUpdateList(scrollable);
    setInputEnabled(true);

    if (!former) return;
    // Phase and page fields are settled by now, so a changePage from this callback finds the swap
    // done.
    former->deactivate();
    // The callback may have asked for this very page again, and then its component has to stay.
    if (former != _incoming && former != _currentPage) _content->removeChild(former->component());
}

void Composition::reveal() {
    enter(Phase::Idle);
    _content->removeChild(std::exchange(_placeholder, nullptr), true);
    _currentPage->component()->setVisible(true);
}

void Composition::finishChange() {
    // A step can run page callbacks that start a further change, hence the loop. From Preparing,
    // the type NONE has no start pose, so activateIncoming runs right through to complete.
    while (_phase != Phase::Idle) {
        if (_phase == Phase::Preparing) {
            _transitionType = PageTransitionType::NONE;
            activateIncoming();
        } else if (_phase == Phase::Moving) {
            adaptBars();
            complete();
        } else {
            reveal();
        }
    }
}

void Composition::abortChange() {
    enter(Phase::Idle);
    _incoming.reset();
    _content->removeChild(std::exchange(_placeholder, nullptr), true);
}

void Composition::enter(Phase phase) {
    _phase = phase;
    // A delayed call or tween of the phase just left must not fire into the new one. A new
    // _nextStep therefore has to be assigned after enter.
    if (_nextStep) std::exchange(_nextStep, nullptr)->kill();
}

void Composition::setInputEnabled(bool enabled) {
    contentContainer()->setTouchable(enabled);
    if (_navbar) _navbar->setTouchable(enabled);
}

}  // namespace ostrel
