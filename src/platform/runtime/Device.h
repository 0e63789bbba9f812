#pragma once

#include <string_view>

/// What follows from the `DeviceFacts`.
namespace runtime {

/// Whether the operating system's name holds this lower-case word, in any case.
bool osContains(std::string_view word);
bool isIOS();

/// The density to lay out for: `given`, or for -1 the device's. A desktop counts as a phone.
double screenDensity(double given = -1);

}  // namespace runtime
