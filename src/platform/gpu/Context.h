#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Signal.h"
#include "platform/gpu/Profile.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace gpu {

class Program;
class Texture;

struct DrawState {
    Blend blend = Blend::Opaque;
    DepthTest depthTest = DepthTest::Always;
    bool depthWrite = false;
    bool cullBackFaces = false;  ///< front faces wind anticlockwise on the screen

    bool operator==(const DrawState&) const = default;
};

struct Stats {
    int draws = 0;
    int triangles = 0;
};

/// The one OpenGL ES 3.0 context, shared by the 3D scene and the 2D layers. Only platform code
/// draws; it makes its own GL calls for vertex arrays and uniforms, and goes through this for the
/// target, the state and the draws themselves.
class Context final : public virtual Object {
public:
    Context();
    ~Context() override;

    /// Asks for a profile. A later frame brings `onCreated`, or `onError` when the device's limits
    /// fall short of it.
    void request(Profile profile);
    /// The profile that was granted.
    std::optional<Profile> profile() const { return _profile; }
    int maxTextureSize() const;

    /// Also comes again after the context was lost, when every GPU object is void.
    Signal<> onCreated;
    Signal<const std::string&> onError;
    void reportLost();

    /// Draws into a texture made as a target, or with null onto the stage. Sets the viewport and
    /// ends any scissor. Row 0 of a target texture is the bottom of what was drawn.
    void setTarget(Texture* target);
    Texture* target() const { return _target; }
    glm::ivec2 targetSize() const;
    /// Colour and depth.
    void clear(glm::vec4 color);
    void setState(const DrawState& state);
    /// In GL's window coordinates: y runs up.
    void setScissor(const std::optional<Rect>& box);

    /// Compiled and linked once for each distinct pair of sources, which carry no #version line.
    Program& program(const std::string& vertexSource, const std::string& fragmentSource);
    std::size_t programCount() const { return _programs.size(); }

    /// Triangles from the bound vertex array. `first` and `count` are in indices.
    void draw(int first, int count, bool wideIndices = false, int instances = 1);
    /// One instance with wide indices. A large one is handed over piece by piece, so that its
    /// pixels are filled while the rest of the frame is prepared.
    void drawInPortions(int count);
    /// Has the driver compile what the present program, state and textures need, by drawing one
    /// triangle that is not counted and that the caller keeps out of sight. What has been rehearsed
    /// before is skipped. With `forTargets`, it is also done for drawing into a texture.
    void rehearse(bool wideIndices, bool forTargets);
    /// False once this frame has spent its share on new textures and rehearsals, so that the rest
    /// had better wait for the next. Always true where no window waits for the frame.
    bool hasTimeToSpare() const;

    /// Of the last whole frame.
    const Stats& stats() const { return _lastStats; }

    // The frame loop's side. Unless `fillPixels`, nothing aimed at the stage reaches the GPU.
    void beginFrame(glm::ivec2 windowSize, bool fillPixels);
    std::vector<std::uint8_t> readStage();
    void endFrame();
    /// False when the machine gave us no GL at all.
    bool isAvailable() const { return _available; }
    void setAvailable(const std::string& failure);
    /// Where the stage lies in a window of another size, from the top left.
    static Rect fit(glm::ivec2 windowSize);

private:
    friend class Texture;

    bool fills() const { return _available && (_fillPixels || _target); }

    std::optional<Profile> _profile;
    bool _available = false;
    std::string _failure = "no window";
    bool _fillPixels = false;
    glm::ivec2 _windowSize{0};
    Ref<Texture> _target;
    Ref<Texture> _scaledStage;
    Ref<Texture> _rehearsalTarget;
    std::optional<DrawState> _state;
    std::map<std::string, Ref<Program>> _programs;
    std::string _boundKinds;  // the `samplingKind` of each texture bound since the last draw
    std::set<std::string> _rehearsed;
    double _frameBegan = 0;
    bool _hasPrepared = false;  // anything, in this frame
    int _compilerFramesLeft = 0;
    Stats _stats;
    Stats _lastStats;
};

Context& context();

/// Textures, buffers and programs that exist on the GPU, for finding leaks.
std::size_t liveObjects();

}  // namespace gpu
