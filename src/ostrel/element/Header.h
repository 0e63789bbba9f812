#pragma once

#include "ostrel/element/Text.h"

namespace ostrel {

/// A black title bar as wide as its parent.
class Header : public Element {
public:
    Header();

    Text* label() const { return _label; }

private:
    Ref<Text> _label = make<Text>();
};

}  // namespace ostrel
