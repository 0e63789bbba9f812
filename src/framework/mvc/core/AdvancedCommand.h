#pragma once

#include "framework/mvc/core/Mediator.h"
#include "framework/mvc/interfaces/ICommand.h"

namespace framework {

/// A command that the core holds as a mediator, so that it can go on listening after `execute`.
/// It must `dispose` itself when its work is done.
template <class BodyType = NoBody>
class AdvancedCommand : public Mediator, public ICommand<BodyType> {
public:
    static constexpr std::string_view NAME = "AdvancedCommand";

    AdvancedCommand() : Mediator(NAME, nullptr, false) { core()->registerMediator(this); }

    void execute(BodyType, Object*) override {}
};

}  // namespace framework
