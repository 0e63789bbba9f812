/*
 * Hooks into the stage's frame event. Each tick that is not paused advances the frame count,
 * updates the listed elements, and then runs the delayed calls that are due.
 */
#include "ostrel/util/Updater.h"

#include "ostrel/element/Element.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/System.h"

namespace ostrel {

namespace {

// Shared by the updaters of a run: each one that ticks adds to it.
runtime::PerRun<int> ticks;

}  // namespace

Updater::Updater() {
    runtime::stage().onEnterFrame.add({this, &Updater::tick});
}

void Updater::dispose() {
    runtime::stage().onEnterFrame.removeAllOf(this);
    _updateList.clear();
    _delayedCalls.clear();
}

int Updater::frame() {
    return *ticks;
}

Element* Updater::addToUpdateList(Element* element) {
    if (std::ranges::count(_updateList, element, &Ref<Element>::get) == 0)
        _updateList.emplace_back(element);
    return element;
}

Element* Updater::removeFromUpdateList(Element* element) {
    std::erase(_updateList, element);
    return element;
}

void Updater::addDelayedCall(double seconds, Method method, std::any params) {
    // Kept as a point in time in milliseconds: 1.5 seconds from 2000 is 3500.
    DelayedCall call{std::move(method), std::move(params), toInt(runtime::now() + seconds * 1000),
                     frame()};
    // Asks through `call`, since `method` has been moved from. The new call is not in the list
    // yet, so only an older one goes.
    removeDelayedCall(call.method);
    _delayedCalls.push_back(std::move(call));
}

void Updater::removeDelayedCall(const Method& method) {
    std::erase_if(_delayedCalls, [&](const DelayedCall& call) { return method == call.method; });
}

void Updater::tick() {
    if (_paused) return;
    ++*ticks;
    for (std::size_t i = 0; i < _updateList.size();) {
        // The reference keeps the element alive if its update takes it off the list.
        const Ref<Element> element = _updateList[i];
        element->update(1);
        // When it has left the list, the next one stands in its place.
        if (i < _updateList.size() && _updateList[i] == element) ++i;
    }
    runDueCalls();
}

// A call may add and remove others, so the search starts anew after each.
void Updater::runDueCalls() {
    const auto isDue = [now = runtime::now()](const DelayedCall& call) {
        // A call added during this tick waits for a later one. Without that, a call that adds
        // itself again with a negative delay would keep the loop below running for ever.
        return now > call.time && call.addedInFrame != frame();
    };
    while (true) {
        const auto due = std::ranges::find_if(_delayedCalls, isDue);
        if (due == _delayedCalls.end()) return;
        // Taken out before it runs, because the method may change the list and so invalidate the
        // iterator.
        const DelayedCall call = std::move(*due);
        _delayedCalls.erase(due);
        call.method(call.params);
    }
}

}  // namespace ostrel
