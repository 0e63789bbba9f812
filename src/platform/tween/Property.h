/*
 * Erases a getter and setter, or one data member, into two plain function pointers over `void*`,
 * so that tracks on unlike classes and number types fit one list.
 */
#pragma once

#include "platform/base/Numbers.h"

#include <functional>
#include <type_traits>

namespace tween {

/// A number of a `T` that a tween can move. Make one with `property` or `field`.
template <class T>
struct Property {
    double (*get)(void* object);
    void (*set)(void* object, double value);
};

namespace detail {

// Needs no body: it is named only inside `decltype`, to deduce the class from a member pointer.
template <class Class, class Member>
Class classOf(Member Class::*);

template <auto Get, auto Set>
struct Access {
    using Class = decltype(classOf(Set));
    using Number = std::remove_cvref_t<std::invoke_result_t<decltype(Get), Class&>>;

    // `object` must point at exactly a `Class`, because a cast from `void*` adjusts nothing for a
    // base. Builder::track converts the target before it erases the type.
    static double get(void* object) { return std::invoke(Get, *static_cast<Class*>(object)); }
    static void set(void* object, double value) {
        const auto number = static_cast<Number>(std::is_integral_v<Number> ? toInt(value) : value);
        if constexpr (std::is_member_object_pointer_v<decltype(Set)>) {
            static_cast<Class*>(object)->*Set = number;
        } else {
            (static_cast<Class*>(object)->*Set)(number);
        }
    }
};

}  // namespace detail

/// `tween::property<&Shaker::strength, &Shaker::setStrength>`
template <auto Get, auto Set>
inline constexpr Property<typename detail::Access<Get, Set>::Class> property{
    &detail::Access<Get, Set>::get, &detail::Access<Get, Set>::set};

/// `tween::field<&Overlay::_red>`
template <auto Field>
inline constexpr auto field = property<Field, Field>;

}  // namespace tween
