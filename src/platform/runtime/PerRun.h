#pragma once

#include <memory>

namespace runtime {

namespace detail {
void atEndOfRun(void (*forget)(void*), void* slot);
}

/// Destroys the value of every PerRun, newest first. The Runtime does this as it ends.
void endRun();

/// Static state that lasts for one run of the game: made on first use, and made anew after the
/// Runtime has ended. This is what lets tests start the whole game again and again in one process.
///
///     static inline runtime::PerRun<Weak<Player>> _instance;
///     *_instance = this;
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() {
        if (!_value) {
            _value = new T();
            detail::atEndOfRun(&forget, this);
        }
        return *_value;
    }
    T* operator->() { return &**this; }

private:
    static void forget(void* slot) {
        const std::unique_ptr<T> value{static_cast<PerRun*>(slot)->_value};
        static_cast<PerRun*>(slot)->_value = nullptr;
    }

    T* _value = nullptr;
};

}  // namespace runtime
