/*
 * Gives the platform's keyed map a second name in this namespace.
 */
#pragma once

#include "platform/base/KeyedMap.h"

namespace ostrel {

template <class Key, class Value>
using AdvancedDictionary = KeyedMap<Key, Value>;

}  // namespace ostrel
