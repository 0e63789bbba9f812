#pragma once

#include "framework/mvc/core/Notifier.h"
#include "framework/mvc/interfaces/ICommand.h"

namespace framework {

/// A unit of work that is made for one run and dropped afterwards.
///
///     class Greet final : public Command<std::string> {
///     public:
///         void execute(std::string name, Object* sender) override;
///     };
///     executeCommand<Greet>("Eva");
template <class BodyType = NoBody>
class Command : public Notifier, public ICommand<BodyType> {
public:
    void execute(BodyType, Object*) override {}
};

}  // namespace framework
