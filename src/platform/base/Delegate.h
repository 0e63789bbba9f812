#pragma once

#include "platform/base/Ref.h"

#include <array>
#include <cstring>
#include <tuple>
#include <type_traits>

inline namespace base {

template <class Signature>
class Delegate;

/// A callback that can be compared, and so removed or cancelled by value.
///
///     {this, &Door::open}             equal to any other of the same object and function
///     {this, [this, n] { hit(n); }}   equal only to its copies
///     &function, or a bare lambda     has no owner
///
/// The owner is held weakly: once it is gone a call does nothing. During a call it is kept alive.
/// The function may take all of the arguments or none of them; its result is dropped when `Result`
/// is void.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
    template <class F, class... Bound>
    static constexpr bool accepts =
        std::is_invocable_v<F, Bound..., Args...> || std::is_invocable_v<F, Bound...>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Owner, class Class, class Method>
        requires std::is_function_v<Method> && accepts<Method Class::*, Class*>
    Delegate(const Owner& owner, Method Class::* method) {
        auto* object = &*owner;
        own(object);
        _target = const_cast<Class*>(static_cast<const Class*>(object));
        store(method);
        _call = [](const Delegate& self, Args... args) -> Result {
            return invoke(self.load<Method Class::*>(),
                          std::tuple{static_cast<Class*>(self._target)},
                          std::forward<Args>(args)...);
        };
    }

    template <class F>
        requires(!std::same_as<F, Delegate> && !std::is_member_pointer_v<F> && accepts<F&>)
    Delegate(F function) {
        if constexpr (std::is_pointer_v<F>) {
            store(function);
            _call = [](const Delegate& self, Args... args) -> Result {
                return invoke(self.load<F>(), std::tuple{}, std::forward<Args>(args)...);
            };
        } else {
            const auto closure = make<Closure<F>>(std::move(function));
            _closure = closure;
            _target = &closure->function;
            _call = [](const Delegate& self, Args... args) -> Result {
                return invoke(*static_cast<F*>(self._target), std::tuple{},
                              std::forward<Args>(args)...);
            };
        }
    }

    template <class Owner, class F>
        requires std::is_class_v<F> && accepts<F&>
    Delegate(const Owner& owner, F function) : Delegate(std::move(function)) {
        own(&*owner);
    }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        // The call may overwrite or destroy this delegate.
        const Ref<const Object> owner = _owner.lock();
        const Ref<Object> closure = _closure;
        return _call(*this, std::forward<Args>(args)...);
    }

    /// False when empty, or when the owner is gone.
    explicit operator bool() const { return _call && (!_owned || _owner); }
    const Object* owner() const { return _owner; }

    bool operator==(const Delegate& other) const {
        return _target == other._target && _function == other._function && owner() == other.owner();
    }

private:
    template <class F>
    struct Closure final : Object {
        explicit Closure(F f) : function(std::move(f)) {}
        F function;
    };

    template <class F, class... Bound>
    static Result invoke(F&& function, [[maybe_unused]] std::tuple<Bound...> bound,
                         [[maybe_unused]] Args... args) {
        if constexpr (std::is_invocable_v<F, Bound..., Args...>) {
            return static_cast<Result>(
                std::invoke(function, std::get<Bound>(bound)..., std::forward<Args>(args)...));
        } else {
            return static_cast<Result>(std::invoke(function, std::get<Bound>(bound)...));
        }
    }

    void own(const Object* owner) {
        _owner = owner;
        _owned = true;
    }
    template <class Pointer>
    void store(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof _function);
        std::memcpy(_function.data(), static_cast<const void*>(&pointer), sizeof pointer);
    }
    template <class Pointer>
    Pointer load() const {
        Pointer pointer;
        std::memcpy(static_cast<void*>(&pointer), _function.data(), sizeof pointer);
        return pointer;
    }

    Result (*_call)(const Delegate&, Args...) = nullptr;
    void* _target = nullptr;
    std::array<std::size_t, 2> _function{};
    Weak<const Object> _owner;
    Ref<Object> _closure;
    bool _owned = false;
};

using Callback = Delegate<void()>;

/// A delegate that keeps its owner alive. Scheduled work holds one of these until it ends.
template <class Signature>
class Scheduled : public Delegate<Signature> {
public:
    Scheduled() = default;
    Scheduled(Delegate<Signature> delegate)
        : Delegate<Signature>(std::move(delegate)), _kept(this->owner()) {}

private:
    Ref<const Object> _kept;
};

}  // namespace base
