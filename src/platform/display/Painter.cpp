/*
 * Walks display trees and gathers their quads into runs, which flush() sends to the GPU in order.
 * paintRoot() and paint() combine the inherited state with the object's own and hand it to the
 * object, which calls back with fill(), draw() or its children. add() then drops what cannot be
 * seen, picks a run and writes vertices in the clip space of the current target. Waiting runs
 * therefore belong to one target and viewport, and aimAt() flushes them before it changes either.
 */
#include "platform/display/Painter.h"

#include "platform/gpu/Context.h"
#include "platform/gpu/Program.h"
#include "platform/gpu/Texture.h"
#include "platform/runtime/PerRun.h"

#include <GLES3/gl3.h>

namespace display {

namespace {

// Four vertices each make 16384, which the 16-bit indices can address.
constexpr std::size_t QUADS_PER_DRAW = 4096;
constexpr double UNSEEN = 0.5 / 255;  // a difference in alpha that changes no pixel
constexpr double LARGE_SHARE = 0.25;  // of the target

constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec4 place;
layout(location = 1) in vec4 aMultiplier;
layout(location = 2) in vec4 aOffset;
out vec2 uv;
flat out vec4 multiplier;
flat out vec4 offset;
void main() {
    uv = place.zw;
    multiplier = aMultiplier;
    offset = aOffset;
    gl_Position = vec4(place.xy, 0.0, 1.0);
})";

constexpr const char* FRAGMENT_HEAD = R"(
precision highp float;
uniform sampler2D picture;
in vec2 uv;
flat in vec4 multiplier;
flat in vec4 offset;
out vec4 color;
void main() {)";

// Indexed by Shading, so the order must match. In the last one an offset.a of 1 lifts every texel
// to white, which lets plain quads share a run with any texture; 0 leaves the texel as it is.
constexpr const char* FRAGMENT_BODIES[] = {
    "color = multiplier;",
    "color = texture(picture, uv) * multiplier;",
    R"(vec4 texel = max(texture(picture, uv), offset.a);
       color = texel * multiplier + vec4(offset.rgb * texel.a, 0.0);)",
};

gpu::Blend blendOf(BlendMode mode, gpu::Blend inherited) {
    switch (mode) {
    case BlendMode::Normal: return gpu::Blend::Alpha;
    case BlendMode::Add: return gpu::Blend::Additive;
    case BlendMode::Multiply: return gpu::Blend::Multiply;
    case BlendMode::Screen: return gpu::Blend::Screen;
    case BlendMode::Erase: return gpu::Blend::Erase;
    case BlendMode::Auto: break;
    }
    return inherited;
}

/// Puts a picture that is neither scaled nor turned on whole pixels, where it stays crisp.
Matrix snapped(Matrix matrix, const Rect& area, const Rect& texels) {
    // How far the drawn size is from the texture's own, in pixels. Beyond a hundredth the picture
    // counts as scaled and stays where it is.
    const Point stretch{matrix[0].x * area.width - texels.width,
                        matrix[1].y * area.height - texels.height};
    if (matrix[0].y != 0 || matrix[1].x != 0 || glm::length(stretch) > 0.01) return matrix;
    const Point corner = transformed(matrix, Point{area.x, area.y});
    // A corner at 10.3 moves to 10 and one at 10.6 to 11, so the shift is at most half a pixel
    // each way.
    matrix[2] += glm::dvec3{glm::floor(corner + 0.5) - corner, 0};
    return matrix;
}

runtime::PerRun<Painter> thePainter;

}  // namespace

PaintState PaintState::clippedTo(const Rect& local) const {
    const Rect box = transformed(matrix, local);
    // The edges are rounded, not the size, so boxes that share an edge still meet. An extent from
    // 1.4 to 3.6 becomes 1 to 4, which is 3 wide.
    const Point least = glm::floor(Point{box.x, box.y} + 0.5);
    const Point size = glm::floor(Point{box.right(), box.bottom()} + 0.5) - least;
    PaintState clipped = *this;
    clipped.clip = clip.intersection({least.x, least.y, size.x, size.y});
    return clipped;
}

Painter& Painter::get() {
    return *thePainter;
}

void Painter::drawInto(gpu::Texture* target, const Callback& paints) {
    const Ref<gpu::Texture> former = gpu::context().target();
    // Nested draws into the same target go on filling the waiting runs. Null is always aimed anew,
    // which also reads the stage's size again.
    if (target && target == former) return paints();

    aimAt(target);
    try {
        paints();
    } catch (...) {
        // Aiming back flushes first, so what was painted before the exception still lands in its
        // own target.
        aimAt(former);
        throw;
    }
    aimAt(former);
}

void Painter::aimAt(gpu::Texture* target) {
    // The waiting vertices were computed for the old size and orientation, and bind() asks the
    // context for its target, so they must be drawn before the switch.
    flush();
    gpu::context().setTarget(target);
    const Point size = gpu::context().targetSize();
    _viewport = {0, 0, size.x, size.y};
}

void Painter::clear(glm::vec4 color) {
    flush();
    // A scissor left by an earlier run would limit the clear.
    gpu::context().setScissor({});
    gpu::context().clear(color);
}

void Painter::paintRoot(DisplayObject& object, const Matrix& transform) {
    if (object.visible()) paintAt(object, transform, {.clip = _viewport});
}

void Painter::paint(DisplayObject& child, const PaintState& parent) {
    if (child.visible()) paintAt(child, child.transform(), parent);
}

void Painter::paintAt(DisplayObject& object, const Matrix& transform, const PaintState& parent) {
    const ColorTransform& own = object._colorTransform;
    // The object's own transform applies first, then the parent's. With a parent multiplier of 0.5
    // and offset of 10, an own offset of 20 becomes 0.5 * 20 + 10 = 20.
    const ColorTransform color{parent.color.multiplier * own.multiplier,
                               parent.color.multiplier * own.offset + parent.color.offset};
    // Children multiply their alpha into this one, so the whole subtree is skipped.
    if (color.multiplier.a < UNSEEN) return;
    object.paint(*this, {parent.matrix * transform, color,
                         blendOf(object.blendMode(), parent.blend), parent.clip});
}

void Painter::fill(const PaintState& state, const Rect& area, std::uint32_t color, double alpha) {
    add(state, {area, {unpackColor(color), alpha}});
}

void Painter::draw(const PaintState& state, const Rect& area, const Texture& texture,
                   std::uint32_t tint) {
    if (!texture.pixels()) return;
    // A white texture adds nothing to the tint, and without it the quad can join a run of any
    // texture.
    const bool plain = texture.content() == Texture::Content::White;
    add(state, {area, {unpackColor(tint), 1}, plain ? nullptr : &texture});
}

void Painter::add(const PaintState& state, const Piece& piece) {
    const Texture* texture = piece.texture;
    const Matrix matrix =
        texture ? snapped(state.matrix, piece.area, texture->region()) : state.matrix;
    const Rect box = transformed(matrix, piece.area);
    const Rect seen = box.intersection(state.clip);
    const double alpha = piece.color.a * state.color.multiplier.a;
    // Besides the transparent and the clipped, this drops boxes whose coordinates are infinite or
    // not numbers.
    if (alpha < UNSEEN || seen.empty() || !std::isfinite(box.right() + box.bottom())) return;

    gpu::Texture* pixels = texture ? texture->pixels() : nullptr;
    // Such a quad replaces what is below it, so a run made only of these can be drawn with
    // blending off.
    const bool opaque = alpha > 1 - UNSEEN && state.blend == gpu::Blend::Alpha &&
                        (!texture || texture->content() == Texture::Content::Opaque);
    const bool alone = (opaque || !texture) &&
                       seen.width * seen.height >= LARGE_SHARE * _viewport.width * _viewport.height;
    // Flushing before and after gives the quad a run to itself. It then keeps the cheap plain
    // shader, or goes without blending, whatever its neighbours need.
    if (alone) flush();

    // On the stage, to add is to blend while hiding nothing, so the two share runs and shaders.
    const bool adds = state.blend == gpu::Blend::Additive && !gpu::context().target();
    Run& run = runFor(adds ? gpu::Blend::Alpha : state.blend, state.clip, pixels, seen);
    // A run that began with plain quads takes the first texture that joins it.
    if (pixels) run.texture = pixels;
    // One translucent quad is enough to make the whole run blend.
    run.opaque &= opaque;
    run.mixed |= !pixels || Vec3{state.color.offset} != Vec3{0};
    run.covered = run.covered.united(seen);
    addVertices(run, state, matrix, piece);
    // These are the four vertices just added. With premultiplied colours an alpha of 0 keeps all
    // of what lies below, so the blend becomes a sum.
    for (Vertex& vertex : std::span{run.vertices}.last(adds ? 4 : 0))
        vertex.multiplier.a = 0;
    if (alone) flush();
}

Painter::Run& Painter::runFor(gpu::Blend blend, const Rect& clip, const gpu::Texture* pixels,
                              const Rect& seen) {
    // Searches from the newest run back. Joining an older run draws the quad before all later
    // ones, so the search ends at the first unsuitable run whose covered box it overlaps.
    // Overlapping the run that it joins is harmless, as quads within a run keep their order.
    for (std::size_t i = _waitingRuns; i-- > 0;) {
        Run& run = _runs[i];
        if (run.blend == blend && run.clip == clip &&
            (!pixels || !run.texture || pixels == run.texture) &&
            run.vertices.size() < QUADS_PER_DRAW * 4) {
            return run;
        }
        if (run.covered.intersects(seen)) break;
    }

    // With every slot waiting, all are drawn and the first is used again.
    if (_waitingRuns == _runs.size()) flush();
    Run& run = _runs[_waitingRuns++];
    // The vertex list was emptied by flush() but is moved along to keep its memory.
    run = {.blend = blend, .clip = clip, .covered = seen, .vertices = std::move(run.vertices)};
    return run;
}

void Painter::addVertices(Run& run, const PaintState& state, const Matrix& matrix,
                          const Piece& piece) {
    const glm::dvec4 color = piece.color * state.color.multiplier;
    Vec3 multiplier{color};
    // Offsets count in steps of 1/255, while the shader works from 0 to 1.
    Vec3 offset = Vec3{state.color.offset} / 255.0;
    Rect uv;
    if (piece.texture) {
        const Rect& region = piece.texture->region();
        const Point whole{piece.texture->pixels()->width(), piece.texture->pixels()->height()};
        uv = {region.x / whole.x, region.y / whole.y, region.width / whole.x,
              region.height / whole.y};
    } else {
        // The plain shader outputs the multiplier alone, so the offset is folded into it: 0.5 with
        // an offset of 51 gives 0.7. The offset is then zeroed, or the mixed shader would add it
        // twice.
        multiplier = glm::clamp(multiplier + std::exchange(offset, Vec3{0}), 0.0, 1.0);
    }

    // A target texture is filled upside down, which leaves its top row first like any other's.
    const Point flip{1, gpu::context().target() ? 1 : -1};
    const Point size{_viewport.width, _viewport.height};
    const Rect& area = piece.area;
    for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        const Point local{area.x + corner.x * area.width, area.y + corner.y * area.height};
        // Pixels become -1 to 1: on a stage 800 wide, x = 200 gives -0.5. The flip puts y = 0 at
        // the top of the stage, where clip space has 1.
        const Point place = (transformed(matrix, local) / size * 2.0 - 1.0) * flip;
        run.vertices.push_back({{place, uv.x + corner.x * uv.width, uv.y + corner.y * uv.height},
                                {multiplier * color.a, color.a},
                                {offset * color.a, piece.texture ? 0 : 1}});
    }
}

void Painter::flush() {
    // The count is reset before drawing. Without a usable context the runs are emptied undrawn.
    for (Run& run : std::span{_runs}.first(std::exchange(_waitingRuns, 0))) {
        if (gpu::context().isAvailable()) {
            bind(run);
            gpu::context().draw(0, static_cast<int>(run.vertices.size() / 4 * 6));
            glBindVertexArray(0);
        }
        // A slot that is not waiting must not keep a texture alive.
        run.texture.reset();
        run.vertices.clear();
    }
}

void Painter::warmSoon() {
    if (!gpu::context().isAvailable()) return;
    const auto add = [this](Ref<gpu::Texture> texture, gpu::Blend blend, bool mixed) {
        // The opaque flag is off so that bind() uses the blend given here.
        _coldRuns.push_back({.texture = std::move(texture),
                             .blend = blend,
                             .opaque = false,
                             .mixed = mixed,
                             .vertices = std::vector<Vertex>(4)});
    };
    for (const gpu::Blend blend : {gpu::Blend::Opaque, gpu::Blend::Alpha, gpu::Blend::Multiply}) {
        add(nullptr, blend, false);
        for (const bool mixed : {false, true})
            add(make<gpu::Texture>(3, 3, nullptr), blend, mixed);
    }
    // A software GPU has code of its own for a side that is a power of two, as any text's may be.
    for (const glm::ivec2 size : {glm::ivec2{2, 2}, {2, 3}, {3, 2}}) {
        for (const bool mixed : {false, true})
            add(make<gpu::Texture>(size.x, size.y, nullptr), gpu::Blend::Alpha, mixed);
    }
}

void Painter::warmWaiting() {
    while (!_coldRuns.empty() && gpu::context().hasTimeToSpare()) {
        // The viewport may have changed since the run was lined up; a clip equal to it means no
        // scissor.
        _coldRuns.back().clip = _viewport;
        bind(_coldRuns.back());
        gpu::context().rehearse(false, false);
        glBindVertexArray(0);
        _coldRuns.pop_back();
    }
}

void Painter::bind(const Run& run) {
    gpu::Context& context = gpu::context();
    // The buffers are made at first use, when there is a context to make them in.
    if (!_vertexArray) createBuffers();
    program(!run.texture ? PLAIN : run.mixed ? MIXED : TEXTURED).use();
    if (run.texture) run.texture->bind();
    context.setState({.blend = run.opaque ? gpu::Blend::Opaque : run.blend});

    Rect scissor = run.clip;
    // GL counts the scissor from the bottom of the stage: with a height of 600, a clip from 10 to
    // 110 starts at 490. Target textures are filled upside down and need no change.
    if (!context.target()) scissor.y = _viewport.height - scissor.bottom();
    context.setScissor(scissor == _viewport ? std::nullopt : std::optional(scissor));

    glBindVertexArray(_vertexArray);
    // The vertex array does not record this binding, so the upload has to set it itself.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(run.vertices.size() * sizeof(Vertex)),
                 run.vertices.data(), GL_STREAM_DRAW);
}

void Painter::createBuffers() {
    _vertexArray = gpu::Handle{gpu::Handle::Kind::VertexArray};
    _vertexBuffer = gpu::Handle{gpu::Handle::Kind::Buffer};
    _indexBuffer = gpu::Handle{gpu::Handle::Kind::Buffer};

    std::vector<std::uint16_t> indices;
    indices.reserve(QUADS_PER_DRAW * 6);
    for (std::size_t quad = 0; quad < QUADS_PER_DRAW; ++quad) {
        // Two triangles over the corners in the order that addVertices() writes them: top left,
        // top right, bottom left, bottom right. The second quad gets 4, 6, 5, 5, 6, 7.
        for (const int corner : {0, 2, 1, 1, 2, 3})
            indices.push_back(quad * 4 + corner);
    }
    // The vertex array records the index buffer and the attribute layout, so it must be bound
    // before both.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2),
                 indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Three attributes of four floats, at bytes 0, 16 and 32, match the members of Vertex and the
    // locations in the shader.
    for (GLuint attribute = 0; attribute < 3; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(attribute * sizeof(glm::vec4)));
    }
}

gpu::Program& Painter::program(Shading shading) {
    Ref<gpu::Program>& program = _programs[shading];
    if (!program) {
        // The head leaves main() open, and the last brace closes it after the body.
        program = &gpu::context().program(VERTEX_SHADER, std::string(FRAGMENT_HEAD) +
                                                             FRAGMENT_BODIES[shading] + "}");
    }
    return *program;
}

}  // namespace display
