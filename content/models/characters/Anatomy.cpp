/*
 * Holds the parts and gestures that the characters share, and the recipes that turn a sculpted
 * figure into a model. The add functions place shapes on a Figure, mostly by asking frontOf() for
 * the surface of the head, while the stance functions fill in a Stance for one moment of a clip.
 * turnable() and miniature() bring a finished node to the board's scale. The recipe constructors
 * only register a job; the figure is built, and its contact sheets are drawn if wanted, when that
 * job runs.
 */
#include "content/models/characters/Anatomy.h"

#include "bake/model/ContactSheet.h"
#include "bake/model/ModelRecipe.h"

namespace content::characters {
namespace {

constexpr const char* SCULPTING_KIT = "tools/bake/sculpt";

/// A row for each clip, seen from the game's camera and then from the side.
bake::Picture clipSheet(const Model& model, const std::vector<Clip>& clips) {
    std::vector<bake::Picture> shots;
    for (const Clip& clip : clips) {
        for (int i = 0; i < 10; ++i) {
            const bool isSideways = i >= 6;
            // The last frame is left out, and the side views fall between the others. For a clip
            // from 0 to 36 the game's camera sees frames 0, 6, 12, 18, 24 and 30, and the side
            // view 4.5, 13.5, 22.5 and 31.5.
            const float share = isSideways ? (i - 5.5f) / 4 : i / 6.0f;
            shots.push_back(
                bake::portrait(model, {.size = 190,
                                       .yaw = isSideways ? 100.0f : 160.0f,
                                       .pitch = isSideways ? 15 : 47.5f,
                                       .frame = glm::mix<float>(clip.first, clip.last, share)}));
        }
    }
    // The 10 has to match the number of shots in the inner loop, or the rows no longer line up
    // with the clips.
    return bake::grid(shots, 10);
}

bake::Picture likenessSheet(const Model& model, float frame) {
    std::vector<bake::Picture> shots;
    for (const vec2 view : {vec2{170, 10}, vec2{180, 47.5f}, vec2{100, 47.5f}, vec2{10, 47.5f}})
        shots.push_back(
            bake::portrait(model, {.size = 480, .yaw = view.x, .pitch = view.y, .frame = frame}));
    return bake::grid(shots, 4);
}

/// One portrait for each texture in the figure's stack.
bake::Picture looksSheet(Model model, float frame) {
    // A reference into this function's own copy of the model. The loop swaps the whole material
    // for a new one instead of editing it.
    bake::MaterialRef& material = model.find("mesh").surfaces.front().material;
    // Copied, because the loop replaces the material that owns the list it is walking through.
    const std::vector<bake::Filter> filters = material->filters;
    std::vector<bake::Picture> shots;
    for (const bake::Filter& filter : filters) {
        if (filter.type != bake::Filter::Type::texture) continue;
        material = bake::material({.filters = {bake::textureFilter(filter.image)}});
        shots.push_back(bake::portrait(model, {.size = 480, .pitch = 30, .frame = frame}));
    }
    return bake::grid(shots, 4);
}

}  // namespace

// Walks from the front of the bounding box backwards in steps of 0.002 until the shape's field is
// no longer positive, so the point found lies at most about one step below the surface. If `place`
// misses the shape, the walk ends at the back of the box. A negative `proud` sinks the point into
// the shape.
vec3 frontOf(const Shape& shape, vec2 place, float proud) {
    vec3 point{place, shape.bounds().high.z};
    while (shape(point) > 0 && point.z > shape.bounds().low.z)
        point.z -= 0.002f;
    return point + vec3{0, 0, proud};
}

void addEye(Figure& figure, const Eye& eye) {
    const float side = eye.centre.x < 0 ? -1 : 1;
    const float depth = 0.46f * eye.radii.x;
    // The further an eye is from the middle, the more it turns to follow the curve of the head: at
    // x = 0.118 it is 16.5 degrees.
    const vec3 outwards{0, eye.centre.x * 140, 0};
    Shape white = egg(eye.centre, {eye.radii, depth});

    // The pupil shifts towards the nose by 0.16 of the eye's radius. Its front reaches 0.56 + 0.58
    // = 1.14 times the depth of the white, so it stands out instead of being buried.
    const vec3 at = eye.centre + vec3{-0.16f * side * eye.radii.x, 0, 0.56f * depth};
    const vec2 size = eye.radii * eye.pupil;
    Shape pupil = egg(at, {size, 0.58f * depth}).turned(outwards, eye.centre);
    // The lid's edge passes half a radius above the centre. With a scowl of 0.5 it drops by 0.5
    // for each unit towards the nose.
    if (eye.scowl > 0) {
        const vec3 lid = eye.centre + vec3{0, 0.5f * eye.radii.y, 0};
        white = white.cut(lid, {-side * eye.scowl, 1, 0});
        pupil = pupil.cut(lid, {-side * eye.scowl, 1, 0});
    }

    // Taken from the finished pupil, not from `at`, because the turn has moved it. The paint is
    // projected from the front and has to land on its middle.
    const vec2 middle = (pupil.bounds().low + pupil.bounds().high) / 2.0f;
    const Coat iris =
        Coat{eye.iris, eye.white.finish}
            .with(fromFront(egg({middle, 0}, {size * 0.62f, 1}), -1), INK)
            .with(fromFront(ball({middle + size * 0.36f, 0}, 0.3f * size.x), -1), 0xffffff, 0.002f);
    figure.add({white.turned(outwards, eye.centre), eye.white, {EYES}, 1.7f});
    figure.add({pupil, iris, {PUPILS}, 2});
}

// Adds two separate eyes where addPair() would mirror one. The shift to the nose depends on the
// sign of x and comes out right on both sides, while the highlight stays towards +x in both.
void addEyes(Figure& figure, Eye right) {
    addEye(figure, right);
    right.centre.x *= -1;
    addEye(figure, right);
}

void addBrows(Figure& figure, const Shape& head, vec2 inner, vec2 outer, float thickness,
              const Coat& coat) {
    // The middle of the brow is raised by 0.018 to make an arch. All three points must lie over
    // the head, or frontOf() runs through to its back.
    const vec2 arch = (inner + outer) / 2.0f + vec2{0, 0.018f};
    figure.addPair({chain({{frontOf(head, inner, 0.008f), thickness},
                           {frontOf(head, arch, 0.012f), thickness},
                           {frontOf(head, outer, 0.008f), 0.6f * thickness}}),
                    coat,
                    {BROWS}});
}

void addSmile(Figure& figure, const Shape& head, vec2 size, std::uint32_t lips) {
    const float top = figure.skeleton.mouth.y;
    // The opening spans from 1.6 * size.y above the mouth joint to size.y below it. The upper
    // lip's egg touches the joint from above and is taken away, so only the part below is left.
    // Being 1.5 times as wide, it also makes the corners curl up.
    const Shape opening = egg({0, top + 0.3f * size.y, 0.3f}, {size.x, 1.3f * size.y, 0.6f});
    const Shape upperLip = egg({0, top + size.y, 0.3f}, {1.5f * size.x, size.y, 0.8f});
    // A shell from 0.02 below the head's surface to 0.012 above it, which makes the mouth follow
    // the face.
    const Shape patch = head.grown(0.012f).without(head.grown(-0.02f), 0);
    const Coat inside =
        Coat{0x5a1420}
            .with(upperLip.grown(0.32f * size.y), 0xffffff, 0.002f)
            .with(fromFront(ball({0, top - 1.3f * size.y, 0}, 0.65f * size.y)), 0xf0606a)
            .with(outline(opening, 0.016f), lips, 0.002f);
    figure.add(
        {patch.within(opening, 0.004f).without(upperLip, 0.004f).cut({0, 0, 0.1f}, {0, 0, -1}),
         inside,
         {MOUTH},
         2});
}

// The hand is modelled about the origin, with the fingers along +x, and scaled before it is moved,
// so that `size` does not shift the wrist. As `curl` goes from 0 to 1 the fingertips draw back
// from x = 2.3 to 1.4, just under the knuckles at 1.45.
Shape hand(vec3 wrist, float size, float curl) {
    std::vector<Shape> parts{egg({0.7f, 0, 0}, {0.9f, 0.62f, 0.85f}),
                             rod({0.5f, -0.1f, 0.5f}, {0.95f, -0.4f, 1.15f - 0.3f * curl}, 0.33f)};
    for (const float across : {-0.55f, 0.0f, 0.55f}) {
        const vec3 knuckle{1.45f, 0, across};
        const vec3 tip =
            glm::mix(vec3{2.3f, -0.3f, 1.45f * across}, vec3{1.4f, -0.6f, across}, curl);
        parts.push_back(rod(knuckle, tip, 0.33f, 0.28f));
    }
    return blend(0.15f, std::move(parts)).scaled(vec3{size}).moved(wrist);
}

Coat jewelled(vec3 centre, float rowWidth) {
    // Captures by value, since the coat is evaluated after this function has returned.
    const auto rows = [=](vec3 p) {
        constexpr std::array STONES{LAPIS, TURQUOISE, CARNELIAN};
        // The whole part of `row` picks the stone and the fraction draws the gold between rows.
        // With a row width of 0.066, a point at 0.231 gives 3.5: the middle of a row, and 3 % 3
        // makes it lapis. The sine splits a row into 22 beads, as its absolute value peaks twice
        // in each of 11 waves.
        const float row = glm::distance(p, centre) / rowWidth;
        const float bead = std::abs(std::sin(11 * std::atan2(p.x - centre.x, p.z - centre.z)));
        const float stone =
            during(glm::fract(row), 0.15f, 0.85f, 0.08f) * glm::smoothstep(0.1f, 0.3f, bead);
        return glm::mix(rgb(GOLD), rgb(STONES[static_cast<std::size_t>(row) % 3]), stone);
    };
    return {rows, Finish::gloss};
}

// `moment` is where the blink starts, not its middle. Callers add the result to what the eyes
// already do, so several blinks can be summed.
float blinkAt(float time, float moment, float length) {
    return during(time, moment, moment + length, 0.4f * length);
}

// Replaces both hands, so adjustments to them must come after this call. One arm goes forwards by
// as much as the other goes back.
void swingArms(Stance& stance, vec3 middle, vec3 swing, float phase) {
    stance.hands = {middle + swing * wave(phase), onSide(LEFT, middle - swing * wave(phase))};
}

Stance brawl(Stance stance, const Skeleton& skeleton, float time) {
    // The fists are given in arm's lengths from the shoulder, and the kicks in hip heights, so
    // that the brawl fits a figure of any size.
    const float arm = skeleton.wrist.x - skeleton.shoulder.x;
    for (const int side : {RIGHT, LEFT}) {
        const float lag = side == RIGHT ? 0 : 0.5f;
        const float punch = glm::smoothstep(-0.3f, 0.9f, wave(time, 4, lag));
        const vec3 fist = glm::mix(vec3{0.5f, 0.1f, 0.3f},
                                   vec3{0.2f, 0.4f + 0.5f * wave(time, 1, lag), 1.4f}, punch);
        stance.hands[side] = onSide(side, skeleton.shoulder + fist * arm);
        // Only the positive half of the wave lifts the boot; for the rest of the time it stays on
        // the ground.
        const float kick = std::max(wave(time, 2, lag + 0.15f), 0.0f);
        stance.feet[side] = onSide(side, vec3{0.25f, 0.6f, 0.7f} * skeleton.hip.y * kick);
        stance.ankles[side].x = -60 * kick;
    }
    stance.travel = {0.14f * wave(time), 0.2f * std::abs(wave(time, 2)), 0.14f * wave(time, 2)};
    stance.tumble = {12 * wave(time, 2, 0.3f), 0, 18 * wave(time, 1, 0.1f)};
    stance.chest.y = -28 * wave(time, 4, -0.05f);
    // Added where most of the others are assigned, so the tilt of the head in the incoming stance
    // survives.
    stance.head += vec3{10 * wave(time, 3), 20 * wave(time, 4, 0.1f), 12 * wave(time, 2)};
    stance.stretch = 0.08f * wave(time, 4);
    stance.blink = 0.35f + 0.55f * wave(time, 3);
    stance.gape = 0.7f + 0.6f * wave(time, 2);
    stance.hatLift = 0.1f + 0.1f * wave(time, 4, 0.2f);
    stance.hat.z = 14 * wave(time, 3);
    stance.tail = {30, 40 * wave(time, 4, 0.2f), 0};
    return stance;
}

Stance lowered(Stance stance) {
    stance.travel.y -= 0.1f;
    return stance;
}

// The scale sits on the parent to outlast that reset. It applies to anything else that is hung
// under "rotation" too.
Model turnable(Node mesh) {
    Model model;
    // The game resets the transform of "mesh".
    model.add("rotation", {.scale = vec3{BOARD_SCALE}}).add(std::move(mesh), {});
    return model;
}

Node miniature(Figure figure, const Stance& stance) {
    Node node = Cast{std::move(figure), ON_THE_MAP}.still(stance);
    // Scales the vertices themselves, so the node needs no transform for it. Only the first
    // surface is scaled.
    node.surfaces.front().mesh.scale(BOARD_SCALE);
    return node;
}

CharacterRecipe::CharacterRecipe(const std::string& name,
                                 std::function<Model(const std::vector<Clip>&)> build,
                                 std::vector<Clip> (*clips)()) {
    // Holds copies of the name and the builder, because the job runs after the constructor has
    // ended. clips() too is called only then.
    const auto run = [name, build = std::move(build), clips](Job& job) {
        const std::vector<Clip> all = clips();
        Model model = build(all);
        if (job.wantsSheets) {
            // The list of clips must contain one named "idle". The looks are taken at the start of
            // the last clip instead, so the list's order matters too.
            const Clip& idle = *std::ranges::find(all, "idle", &Clip::name);
            job.sheets[name + ".png"] = likenessSheet(model, static_cast<float>(idle.first)).png();
            job.sheets[name + "-looks.png"] =
                looksSheet(model, static_cast<float>(all.back().first)).png();
            job.sheets[name + "-clips.png"] = clipSheet(model, all).png();
        }
        return model;
    };
    // This object is gone at the end of the statement; its constructor does the registering.
    bake::ModelRecipe{name, run, {SCULPTING_KIT}};
}

StatueRecipe::StatueRecipe(const std::string& name, std::function<Node()> build) {
    const auto run = [build = std::move(build)](Job&) { return Model{.children = {build()}}; };
    bake::ModelRecipe{name, run, {SCULPTING_KIT}};
}

}  // namespace content::characters
