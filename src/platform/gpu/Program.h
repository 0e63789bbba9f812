#pragma once

#include "platform/gpu/Handle.h"

#include <string>

namespace gpu {

/// A linked pair of shaders. Get one from `Context::program`.
class Program final : public virtual Object {
public:
    /// Throws with the compiler's log.
    Program(const std::string& vertexSource, const std::string& fragmentSource);

    void use() const;
    /// -1 for a uniform that the program lacks. Look it up once, not on every draw.
    int uniform(const char* name) const;

private:
    Handle _program;
};

}  // namespace gpu
