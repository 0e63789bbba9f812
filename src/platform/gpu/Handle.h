#pragma once

#include "platform/base/Ref.h"

namespace gpu {

/// Owns one GL name. One that outlives its context deletes nothing.
class Handle {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    Handle() = default;
    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept { *this = std::move(other); }
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    /// 0 when empty.
    operator unsigned() const { return _name; }

private:
    Kind _kind = Kind::Texture;
    unsigned _name = 0;
    Weak<Object> _context;
};

}  // namespace gpu
