/*
 * Creates and deletes GL objects, one per Handle, and counts those that are alive. Construction
 * without an available context leaves the handle empty, with name 0, which the destructor passes
 * over. Kind must stay paired with the name, because it selects the matching delete call.
 */
#include "platform/gpu/Handle.h"

#include "platform/gpu/Context.h"

#include <GLES3/gl3.h>

namespace gpu {

namespace {

std::size_t live = 0;

}  // namespace

Handle::Handle(Kind kind) : _kind(kind) {
    if (!context().isAvailable()) return;
    _context = &context();
    ++live;
    switch (kind) {
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
    }
}

// Swapping hands the old object to the other handle, whose destructor deletes it. A freshly
// constructed target gives the source an empty handle.
Handle& Handle::operator=(Handle&& other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    std::swap(_context, other._context);
    return *this;
}

Handle::~Handle() {
    if (_name == 0) return;
    // An object whose context has gone is still counted off, though no GL call is made for it.
    --live;
    if (!_context) return;
    switch (_kind) {
    case Kind::Texture: glDeleteTextures(1, &_name); break;
    case Kind::Buffer: glDeleteBuffers(1, &_name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
    case Kind::Program: glDeleteProgram(_name); break;
    }
}

std::size_t liveObjects() {
    return live;
}

}  // namespace gpu
