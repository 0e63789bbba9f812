#pragma once

#include <string>
#include <vector>

namespace framework {

struct ConsoleEvent {
    enum Type { COMMAND_ENTERED, INPUT_FOCUS_OUT, INPUT_FOCUS_IN };

    Type type;
    /// The words of the entered line.
    std::vector<std::string> command;
};

}  // namespace framework
