#pragma once

#include "framework/mvc/core/Notifier.h"
#include "framework/mvc/interfaces/IMediator.h"

namespace framework {

/// A subclass registers itself in its constructor, `core()->registerMediator(this)`, and the core
/// then owns it until `dispose`.
class Mediator : public Notifier, public virtual IMediator {
public:
    static constexpr std::string_view NAME = "Mediator";

    /// One that is not a single instance gets a running id, which is appended to its name.
    explicit Mediator(std::string_view name = NAME, Object* viewComponent = nullptr,
                      bool isSingleInstance = true);

    const std::string& name() const final { return _name; }
    int id() const final { return _id; }
    Object* viewComponent() const final { return _viewComponent; }
    bool isSingleInstance() const { return _isSingleInstance; }

    void removeAllNotificationListeners() final;
    void onRegister() override {}
    void onRemove() override {}
    /// Stops listening and leaves the core. That may release the last reference, so an override
    /// calls this last.
    void dispose() override;

private:
    void subscribe(std::string_view name, const Ref<Subscription>& subscription) final;
    void unsubscribe(std::string_view name, const Subscription& subscription) final;

    std::string _name;
    Ref<Object> _viewComponent;
    int _id = 0;
    bool _isSingleInstance;
    ostrel::AdvancedDictionary<std::string_view, Ref<Subscription>> _listeners;
};

}  // namespace framework
