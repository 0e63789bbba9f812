#pragma once

#include "platform/base/Bytes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fuzz {

/// A reader of bytes that come from outside. Whatever they are, it must take them or refuse them:
/// a crash, or an exception that leaves `read`, is a finding.
class Target {
public:
    virtual ~Target() = default;

    /// False when the input was refused.
    virtual bool read(ByteView input) = 0;
    /// Sound inputs, for the fuzzer to start from.
    virtual std::vector<Bytes> seeds() = 0;
};

/// By the name of their folder in corpus/. Only one may exist at a time.
const std::map<std::string, std::unique_ptr<Target> (*)()>& targets();

}  // namespace fuzz
