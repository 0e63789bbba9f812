#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/gpu/Handle.h"
#include "platform/gpu/Profile.h"

#include <array>
#include <vector>

namespace gpu {
class Program;
}

namespace display {

/// What an object inherits from those around it.
struct PaintState {
    Matrix matrix{1};  ///< to the pixels of the target
    ColorTransform color;
    gpu::Blend blend = gpu::Blend::Alpha;
    Rect clip;  ///< whole pixels of the target

    PaintState clippedTo(const Rect& local) const;
};

/// Turns trees into draws: one for each run of quads with the same texture, blend and clip.
///
/// A quad also joins an earlier run when it overlaps nothing painted since, so a row of labelled
/// pictures costs one draw for the pictures and one for each label.
/// Plain quads join whatever run they fall in. Only a large one that is plain or opaque is drawn
/// by itself, because without a GPU its pixels cost far more than a draw does.
class Painter {
public:
    static Painter& get();

    /// Aims what the callback paints at a target texture, or with null at the stage. May nest.
    void drawInto(gpu::Texture* target, const Callback& paints);
    /// Paints a tree, with this transform in place of its root's own.
    void paintRoot(DisplayObject& object, const Matrix& transform);

    /// Fills the target with a premultiplied colour.
    void clear(glm::vec4 color);

    /// Lines up an unseen run of each kind, since a driver compiles its shader at the first draw.
    void warmSoon();
    /// Draws as many of those as the frame has time for.
    void warmWaiting();

    // For the objects themselves.
    void paint(DisplayObject& child, const PaintState& parent);
    void fill(const PaintState& state, const Rect& area, std::uint32_t color, double alpha = 1);
    void draw(const PaintState& state, const Rect& area, const Texture& texture,
              std::uint32_t tint = 0xFFFFFF);

private:
    enum Shading { PLAIN, TEXTURED, MIXED };

    struct Vertex {
        glm::vec4 place;       // x and y in clip space, then u and v
        glm::vec4 multiplier;  // premultiplied
        glm::vec4 offset;      // red, green and blue; the fourth is 1 where the texture is ignored
    };

    struct Piece {
        Rect area;
        glm::dvec4 color;
        const Texture* texture = nullptr;
    };

    struct Run {
        Ref<gpu::Texture> texture;
        gpu::Blend blend = gpu::Blend::Alpha;
        Rect clip;
        bool opaque = true;
        bool mixed = false;
        Rect covered;
        std::vector<Vertex> vertices;
    };

    void paintAt(DisplayObject& object, const Matrix& transform, const PaintState& parent);
    void add(const PaintState& state, const Piece& piece);
    Run& runFor(gpu::Blend blend, const Rect& clip, const gpu::Texture* pixels, const Rect& seen);
    void addVertices(Run& run, const PaintState& state, const Matrix& matrix, const Piece& piece);
    void aimAt(gpu::Texture* target);
    void flush();
    void bind(const Run& run);
    void createBuffers();
    gpu::Program& program(Shading shading);

    std::array<Run, 32> _runs;  // the first few wait to be drawn; all keep their memory
    std::size_t _waitingRuns = 0;
    std::vector<Run> _coldRuns;
    Rect _viewport;
    gpu::Handle _vertexArray;
    gpu::Handle _vertexBuffer;
    gpu::Handle _indexBuffer;
    std::array<Ref<gpu::Program>, 3> _programs;
};

}  // namespace display
