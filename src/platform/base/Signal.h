#pragma once

#include "platform/base/Delegate.h"

#include <algorithm>
#include <vector>

inline namespace base {

/// The listeners of one kind of event, held weakly and called in the order they were added.
///
/// A listener may add and remove listeners, trigger again, or dispose or destroy the signal. One
/// that is removed is not called any more; one that is added waits for the next trigger. An owner
/// that touches itself after `trigger` should first take a `Ref` to itself.
template <class... Args>
class Signal {
public:
    using Listener = Delegate<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        dispose();
        if (_state) _state->pipe.reset();
    }

    /// Adding the same listener twice adds it once.
    void add(Listener listener) { state().append(state().listeners, std::move(listener)); }
    /// For the next trigger only, after the regular listeners. One that is added while those that
    /// wait for one trigger are being called is dropped with them.
    void once(Listener listener) { state().append(state().once, std::move(listener)); }

    /// Takes the listener from the regular ones, or else from those that wait for one trigger.
    void remove(const Listener& listener) {
        if (_state && !blank(_state->listeners, listener)) blank(_state->once, listener);
    }

    /// Removes every listener that belongs to an object.
    void removeAllOf(const Object* owner) {
        if (!_state) return;
        for (auto* list : {&_state->listeners, &_state->once}) {
            for (Listener& listener : *list) {
                if (listener.owner() == owner) listener = nullptr;
            }
        }
    }

    /// Every trigger goes to `other` first. Null ends that. Pipes must not form a ring.
    void pipe(Signal* other) { state().pipe = other ? &other->state() : nullptr; }
    void pipe(Signal& other) { pipe(&other); }

    void trigger(Args... args) {
        if (_state) _state->trigger(args...);
    }

    /// Drops all listeners. The pipe stays.
    void dispose() {
        if (!_state) return;
        std::ranges::fill(_state->listeners, Listener{});
        std::ranges::fill(_state->once, Listener{});
    }

    std::size_t size() const {
        if (!_state) return 0;
        const auto alive = [](const Listener& listener) { return static_cast<bool>(listener); };
        return std::ranges::count_if(_state->listeners, alive) +
               std::ranges::count_if(_state->once, alive);
    }

    /// A flag for the owner's use; `trigger` does not look at it.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

private:
    using List = std::vector<Listener>;

    // Counted, so that it outlives a signal that one of its own listeners destroys. Listeners are
    // blanked in place, and the lists close up only while no trigger walks them.
    struct State final : Object {
        struct Walk {
            explicit Walk(State& walked) : state(&walked) { ++state->walks; }
            ~Walk() {
                --state->walks;
                state->closeUp();
            }
            Ref<State> state;
        };

        void append(List& list, Listener listener) {
            closeUp();
            if (listener && std::ranges::find(list, listener) == list.end()) {
                list.push_back(std::move(listener));
            }
        }

        void trigger(Args... args) {
            const Walk walk{*this};
            if (pipe) pipe->trigger(args...);
            for (std::size_t i = 0, n = listeners.size(); i < n; ++i)
                listeners[i](args...);
            for (std::size_t i = 0, n = once.size(); i < n; ++i) {
                std::exchange(once[i], nullptr)(args...);
            }
            std::ranges::fill(once, Listener{});
        }

        void closeUp() {
            if (walks > 0) return;
            const auto gone = [](const Listener& listener) { return !listener; };
            std::erase_if(listeners, gone);
            std::erase_if(once, gone);
        }

        List listeners;
        List once;
        Weak<State> pipe;
        int walks = 0;
    };

    static bool blank(List& list, const Listener& listener) {
        const auto found = std::ranges::find(list, listener);
        if (found == list.end()) return false;
        *found = nullptr;
        return true;
    }

    State& state() {
        if (!_state) _state = make<State>();
        return *_state;
    }

    Ref<State> _state;
    bool _enabled = true;
};

}  // namespace base
