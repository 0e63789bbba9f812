/*
 * Gives KeyedMap a second name in this namespace; both names mean the same type.
 */
#pragma once

#include "platform/base/KeyedMap.h"

namespace ostrelui3d {

template <class Key, class Value>
using AdvancedDictionary = KeyedMap<Key, Value>;

}  // namespace ostrelui3d
