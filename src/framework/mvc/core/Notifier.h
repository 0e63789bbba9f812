#pragma once

#include "framework/mvc/interfaces/INotifier.h"

namespace framework {

/// The base of mediators, proxies and commands.
class Notifier : public virtual INotifier {
public:
    /// Makes the command and runs it at once, with this object as the sender.
    template <class Command>
    void executeCommand(typename Command::Body body = {}) {
        core()->template executeCommand<Command>(std::move(body), this);
    }
};

}  // namespace framework
