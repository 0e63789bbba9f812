#pragma once

#include "framework/mvc/core/Notifier.h"
#include "framework/mvc/interfaces/IProxy.h"

namespace framework {

/// Registered by a subclass's constructor, `core()->registerProxy(this)`, by the start-up chain,
/// or by both.
class Proxy : public Notifier, public virtual IProxy {
public:
    static constexpr std::string_view NAME = "Proxy";

    explicit Proxy(std::string_view name = NAME, Object* initialData = nullptr,
                   bool isSingleton = true);

    /// The proxy of any class that last became a singleton. Subclasses keep an `instance` of their
    /// own.
    static Proxy* instance();

    const std::string& name() const final { return _name; }
    bool isSingleton() const { return _isSingleton; }
    void setIsSingleton(bool isSingleton);

    void onRegister() override {}
    void onRemove() override {}
    void dispose() override {}

    Ref<Object> data;

private:
    std::string _name;
    bool _isSingleton = false;
};

}  // namespace framework
