#pragma once

#include "platform/base/Ref.h"

namespace ostrel {

class Group;

/// Something that can be selected together with, or instead of, the others of its group.
class IGroupItem : public virtual Object {
public:
    virtual Group* group() const = 0;
    virtual void setGroup(Ref<Group> group) = 0;
    virtual void setSelected(bool selected) = 0;
    virtual bool selected() const = 0;
    virtual void dispose() = 0;
};

}  // namespace ostrel
