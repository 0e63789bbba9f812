#include "platform/base/Ref.h"

#include <limits>

inline namespace base {

Object::~Object() {
    --_live;
    if (!_anchor) return;
    _anchor->object = nullptr;
    dropAnchor(_anchor);
}

void Object::destroy() const {
    // From here on every Weak reads as null, and a Ref made by a destructor cannot delete twice.
    if (_anchor) _anchor->object = nullptr;
    _references = std::numeric_limits<int>::max() / 2;
    delete this;
}

Object::Anchor* Object::shareAnchor() const {
    if (!_anchor) _anchor = new Anchor{this, 1};
    ++_anchor->users;
    return _anchor;
}

void Object::dropAnchor(Anchor* anchor) {
    if (--anchor->users == 0) delete anchor;
}

}  // namespace base
