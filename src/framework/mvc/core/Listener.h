#pragma once

#include "platform/base/Delegate.h"

#include <concepts>
#include <utility>
#include <variant>

namespace framework {

/// A listener as the core keeps it, whatever the type of its body.
class Subscription : public virtual Object {
public:
    virtual void call(const void* body, Object* sender) const = 0;
    virtual bool equals(const Subscription& other) const = 0;
    /// False once the listening object is gone.
    virtual bool alive() const = 0;
};

/// Written like a delegate, as `{this, &Hud::onScore}`. The function takes nothing, the body, or
/// the body and the `Object*` that sent it. Its owner is held weakly.
template <class Body>
class Listener {
    using Plain = Delegate<void(const Body&)>;
    using WithSender = Delegate<void(const Body&, Object*)>;
    using Target = std::variant<Plain, WithSender>;

public:
    template <class... Parts>
        requires std::constructible_from<Plain, Parts...>
    Listener(Parts... parts) : _subscription(make<Typed>(Plain(std::move(parts)...))) {}

    template <class... Parts>
        requires(!std::constructible_from<Plain, Parts...> &&
                 std::constructible_from<WithSender, Parts...>)
    Listener(Parts... parts) : _subscription(make<Typed>(WithSender(std::move(parts)...))) {}

    const Ref<Subscription>& subscription() const { return _subscription; }

private:
    class Typed final : public Subscription {
    public:
        explicit Typed(Target target) : _target(std::move(target)) {}

        void call(const void* body, Object* sender) const override {
            const Body& typed = *static_cast<const Body*>(body);
            if (const auto* plain = std::get_if<Plain>(&_target)) return (*plain)(typed);
            std::get<WithSender>(_target)(typed, sender);
        }
        bool equals(const Subscription& other) const override {
            const auto* typed = dynamic_cast<const Typed*>(&other);
            return typed && typed->_target == _target;
        }
        bool alive() const override {
            return std::visit([](const auto& target) { return bool(target); }, _target);
        }

    private:
        Target _target;
    };

    Ref<Subscription> _subscription;
};

}  // namespace framework
