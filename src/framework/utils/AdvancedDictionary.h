#pragma once

#include "platform/base/KeyedMap.h"

namespace framework {

template <class Key, class Value>
using AdvancedDictionary = KeyedMap<Key, Value>;

}  // namespace framework
