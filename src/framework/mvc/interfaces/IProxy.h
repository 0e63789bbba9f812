#pragma once

#include "framework/mvc/interfaces/INotifier.h"

namespace framework {

/// A named holder of data that the core keeps.
class IProxy : public virtual INotifier {
public:
    virtual const std::string& name() const = 0;
    virtual void onRegister() = 0;
    virtual void onRemove() = 0;
    virtual void dispose() = 0;
};

}  // namespace framework
