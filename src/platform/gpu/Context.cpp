/*
 * Keeps the GL state that drawing shares: the target, the blend and depth state, the scissor and
 * the linked programs. `beginFrame` chooses where the stage is drawn and clears it, draws follow,
 * and `endFrame` scales the stage into the window if their sizes differ. `fills` decides whether
 * clears and counted draws reach the GPU; draws are counted either way. State is cached, so a
 * change to it made past `setState` would go unnoticed.
 */
#include "platform/gpu/Context.h"

#include "platform/base/Numbers.h"
#include "platform/gpu/Program.h"
#include "platform/gpu/Texture.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timer.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace gpu {

namespace {

runtime::PerRun<Context> theContext;

constexpr double SPARE_MILLISECONDS = 2;
/// The compiler holds 6 MB, and takes a while to come back. Shaders come in bursts.
constexpr int COMPILER_KEPT_FRAMES = 30;

struct Limits {
    int textureSize;
    int vertexUniforms;
};

// By Profile.
constexpr std::array<Limits, 3> NEEDED{{{4096, 512}, {2048, 512}, {2048, 256}}};

// By Blend.
constexpr std::array<std::pair<GLenum, GLenum>, 6> FACTORS{{
    {GL_ONE, GL_ZERO},
    {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ONE, GL_ONE},
    {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ONE, GL_ONE_MINUS_SRC_COLOR},
    {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA},
}};

// By DepthTest.
constexpr std::array<GLenum, 3> DEPTH_TESTS{GL_LEQUAL, GL_ALWAYS, GL_NEVER};

int limit(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

void enable(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

glm::ivec2 stageSize() {
    return {runtime::stage().width(), runtime::stage().height()};
}

bool isHeadless() {
    return runtime::Runtime::current()->options().headless;
}

// A profile that the options refuse is turned down whatever the device can do. The profile's value
// indexes `NEEDED`, so the two must keep the same order.
bool supports(Profile profile) {
    const auto& refused = runtime::Runtime::current()->options().refusedProfiles;
    const Limits& needed = NEEDED[static_cast<int>(profile)];
    return std::ranges::find(refused, profile) == refused.end() &&
           limit(GL_MAX_TEXTURE_SIZE) >= needed.textureSize &&
           limit(GL_MAX_VERTEX_UNIFORM_VECTORS) >= needed.vertexUniforms;
}

}  // namespace

Context& context() {
    return *theContext;
}

Context::Context() = default;
Context::~Context() = default;

void Context::setAvailable(const std::string& failure) {
    _available = failure.empty();
    _failure = failure;
}

// The answer comes from a timer, so a caller can still connect its listeners after asking.
// Availability is read when the timer fires, and `_profile` is set before `onCreated` so that
// listeners find it.
void Context::request(Profile profile) {
    runtime::Timer::after(0, {this, [this, profile] {
                                  if (!_available) return onError.trigger(_failure);
                                  if (!supports(profile)) {
                                      return onError.trigger("the GPU falls short of the profile");
                                  }
                                  _profile = profile;
                                  onCreated.trigger();
                              }});
}

void Context::reportLost() {
    if (_profile) onCreated.trigger();
}

// What the profile promises, not what the device can do: one that takes 8192 still gives 4096 at
// most.
int Context::maxTextureSize() const {
    return NEEDED[static_cast<int>(_profile.value_or(Profile::Extended))].textureSize;
}

void Context::setTarget(Texture* target) {
    // Recorded even without GL, so that `targetSize` answers the same.
    _target = target;
    if (!_available) return;
    const Texture* drawn = target ? target : _scaledStage.get();
    // Binds for reading as well as drawing, which `readStage` and `endFrame` rely on.
    glBindFramebuffer(GL_FRAMEBUFFER, drawn ? static_cast<GLuint>(drawn->_framebuffer) : 0);
    glViewport(0, 0, targetSize().x, targetSize().y);
    glDisable(GL_SCISSOR_TEST);
}

glm::ivec2 Context::targetSize() const {
    return _target ? glm::ivec2{_target->width(), _target->height()} : stageSize();
}

void Context::clear(glm::vec4 color) {
    if (!fills()) return;
    // `glClear` obeys the depth mask, so depth would stay as it was without this. The caller's
    // state is replaced and must be set again before a draw.
    setState({.depthWrite = true});
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Context::setState(const DrawState& state) {
    if (!_available || state == _state) return;
    _state = state;
    const auto [source, destination] = FACTORS[static_cast<int>(state.blend)];
    enable(GL_BLEND, state.blend != Blend::Opaque);
    glBlendFunc(source, destination);
    // GL writes no depth while the test is off, so writing with `Always` needs it on too.
    enable(GL_DEPTH_TEST, state.depthTest != DepthTest::Always || state.depthWrite);
    glDepthFunc(DEPTH_TESTS[static_cast<int>(state.depthTest)]);
    glDepthMask(state.depthWrite);
    enable(GL_CULL_FACE, state.cullBackFaces);
}

void Context::setScissor(const std::optional<Rect>& box) {
    if (!_available) return;
    enable(GL_SCISSOR_TEST, box.has_value());
    if (!box) return;
    // Edges are rounded, not sizes, so that adjoining boxes meet: x 10.4 and width 5.2 give 10 to
    // 16. GL rejects negative sizes, hence the `max`.
    const int left = roundHalfUp(box->x);
    const int low = roundHalfUp(box->y);
    glScissor(left, low, std::max(roundHalfUp(box->right()) - left, 0),
              std::max(roundHalfUp(box->bottom()) - low, 0));
}

Program& Context::program(const std::string& vertexSource, const std::string& fragmentSource) {
    // The NUL keeps pairs apart that would join to the same text, such as "ab" with "c" and "a"
    // with "bc".
    Ref<Program>& program = _programs[vertexSource + '\0' + fragmentSource];
    if (!program) {
        program = make<Program>(vertexSource, fragmentSource);
        _compilerFramesLeft = COMPILER_KEPT_FRAMES;
    }
    return *program;
}

void Context::draw(int first, int count, bool wideIndices, int instances) {
    // Cleared even when nothing is drawn, since the list covers only textures bound since the last
    // call.
    _boundKinds.clear();
    if (count <= 0 || instances <= 0) return;
    ++_stats.draws;
    _stats.triangles += count / 3 * instances;
    if (!fills()) return;
    // A byte offset into the bound index buffer, passed as a pointer because GL wants one: index 6
    // is byte 12, or 24 with wide indices.
    const std::size_t offset = first * (wideIndices ? sizeof(GLuint) : sizeof(GLushort));
    glDrawElementsInstanced(GL_TRIANGLES, count, wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                            reinterpret_cast<const void*>(offset), instances);
}

// A software GPU works out vertices on this thread, and its other threads fill no pixel before a
// flush. Each flush in flight costs it about a megabyte, hence so few.
void Context::drawInPortions(int count) {
    constexpr int largeCount = 3 * 6000;
    constexpr int portions = 3;
    if (count < largeCount || !fills()) return draw(0, count, true);

    // Whole triangles, rounded up so that no fourth piece is left over: 18000 indices give a step
    // of 6003 and pieces of 6003, 6003 and 5994. Each counts as a draw.
    const int step = 3 * (count / 3 / portions + 1);
    for (int first = 0; first < count; first += step) {
        draw(first, std::min(step, count - first), true);
        glFlush();
    }
}

void Context::rehearse(bool wideIndices, bool forTargets) {
    const std::string kinds = std::exchange(_boundKinds, {});
    if (!_available || !_state || (isHeadless() && !_fillPixels)) return;
    // Everything that tells one rehearsal from another. The program is asked of GL, so it must be
    // in use by now.
    const std::string look =
        fmt::format("{} {} {} {} {}", limit(GL_CURRENT_PROGRAM), static_cast<int>(_state->blend),
                    static_cast<int>(_state->depthTest), _state->depthWrite, kinds);
    if (!_rehearsed.insert(look).second) return;
    _hasPrepared = true;

    const GLenum type = wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
    glDrawElementsInstanced(GL_TRIANGLES, 3, type, nullptr, 1);
    if (!forTargets) return;
    if (!_rehearsalTarget) {
        // Making a texture can change the 2D binding, which the caller's own draw still needs.
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        _rehearsalTarget =
            make<Texture>(1, 1, nullptr, TextureOptions{.target = true, .depth = true});
        glBindTexture(GL_TEXTURE_2D, bound);
    }
    // A software GPU compiles a shader again for each pixel format that it writes.
    const Ref<Texture> former = _target;
    setTarget(_rehearsalTarget);
    glDrawElementsInstanced(GL_TRIANGLES, 3, type, nullptr, 1);
    setTarget(former);
}

// Until something has been prepared the answer is yes, however late the frame, so waiting work
// gets on by at least one piece a frame.
bool Context::hasTimeToSpare() const {
    return isHeadless() || !_hasPrepared ||
           runtime::clock().elapsed() - _frameBegan < SPARE_MILLISECONDS;
}

void Context::beginFrame(glm::ivec2 windowSize, bool fillPixels) {
    _frameBegan = runtime::clock().elapsed();
    _hasPrepared = false;
    _windowSize = windowSize;
    _fillPixels = fillPixels;
    if (windowSize == stageSize()) {
        _scaledStage.reset();
    } else if (!_scaledStage) {
        _scaledStage = make<Texture>(stageSize().x, stageSize().y, nullptr,
                                     TextureOptions{.target = true, .depth = true});
    }
    // Must follow the lines above: it binds `_scaledStage` if there is one, and `clear` asks
    // `_fillPixels`.
    setTarget(nullptr);
    clear({0, 0, 0, 1});
}

std::vector<std::uint8_t> Context::readStage() {
    const glm::ivec2 size = stageSize();
    const std::ptrdiff_t row = std::ptrdiff_t{4} * size.x;
    std::vector<std::uint8_t> pixels(row * size.y);
    if (!_available) return pixels;
    setTarget(nullptr);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL hands over the bottom row first, so rows are swapped end for end: of five, 0 with 4 and 1
    // with 3, while the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) {
        const auto upper = pixels.begin() + y * row;
        std::swap_ranges(upper, upper + row, pixels.end() - (y + 1) * row);
    }
    // Blending can leave any alpha on the stage, but the picture is meant to be opaque.
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4)
        pixels[alpha] = 0xFF;
    return pixels;
}

void Context::endFrame() {
    _lastStats = std::exchange(_stats, {});
    if (_compilerFramesLeft > 0 && --_compilerFramesLeft == 0 && _available)
        glReleaseShaderCompiler();
    // Leaves the scaled stage bound for reading, and ends a scissor that would crop the copy. Only
    // the drawing side is then turned to the window, whose bars the clear paints black.
    setTarget(nullptr);
    if (!_scaledStage || !fills()) return;

    const Rect area = fit(_windowSize);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    clear({0, 0, 0, 1});
    glBlitFramebuffer(0, 0, stageSize().x, stageSize().y, roundHalfUp(area.x), roundHalfUp(area.y),
                      roundHalfUp(area.right()), roundHalfUp(area.bottom()), GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
}

// The smaller scale wins, so the whole stage shows, centred: 800 by 600 in a window of 1600 by 900
// is scaled by 1.5 to 1200 by 900, with 200 free on either side.
Rect Context::fit(glm::ivec2 windowSize) {
    const Point room{windowSize};
    const Point scales = room / Point{stageSize()};
    const Point size = Point{stageSize()} * std::min(scales.x, scales.y);
    return {(room.x - size.x) / 2, (room.y - size.y) / 2, size.x, size.y};
}

}  // namespace gpu
