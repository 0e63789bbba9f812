#pragma once

#include "framework/mvc/interfaces/INotifier.h"

namespace framework {

template <class BodyType = NoBody>
class ICommand : public virtual INotifier {
public:
    using Body = BodyType;

    /// `sender` may be null.
    virtual void execute(Body body, Object* sender) = 0;
};

}  // namespace framework
