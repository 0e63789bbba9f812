#pragma once

#include <string>

namespace display {
class TextField;
}

namespace ostrel {

struct StringUtils {
    /// Appends `endString`, of three characters, to the field's text, and cuts up to 20 characters
    /// before it until the text fits `maxWidth` pixels. Returns the result. Below 20 pixels that is
    /// `endString` alone, and the field is left as it is.
    static std::string cropString(display::TextField& textfield, int maxWidth,
                                  const std::string& endString);
};

}  // namespace ostrel
