/*
 * Joins pieces of GLSL into the vertex and fragment shader of one variant. Switches come first, as
 * the pieces below them test them with #if or size arrays by them. Each placement defines its own
 * `place`, which the shared vertex main calls; the particles' one works out position, size and
 * colour from the time and a seed, with nothing kept between frames. The filters' code is spliced
 * into the fragment main, on either side of the light.
 */
#include "platform/scene/Mesh.h"
#include "platform/scene/Shader.h"

#include <fmt/format.h>

// docs/model-format.md is the contract for all the sums in here.

namespace scene {

namespace {

// VARYING is `out` in the vertex shader and `in` in the fragment shader. The linker drops the ones
// that a variant does not read.
constexpr const char* COMMON = R"(
precision highp float;
precision highp int;
precision highp sampler2D;

VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING float vHeight;
VARYING float vFog;
VARYING vec3 vLight;
VARYING vec3 vWorld;
VARYING vec3 vNormal;

uniform vec4 uLight[3];  // ambient; colour and attenuation; position and 1 / radius
uniform vec4 uFog[2];    // colour; how the share grows with depth

vec3 unit(vec3 v) {
    return v * inversesqrt(dot(v, v) + 1e-20);
}

vec3 lightOn(vec3 world, vec3 normal) {
    vec3 towards = uLight[2].xyz - world;
    float away = length(towards) + 1e-6;
    float facing = 0.5 + 0.5 * dot(unit(normal), towards) / away;
    float reach = max(1.0 - away * uLight[2].w, 1e-9);
    return uLight[0].rgb + uLight[1].rgb * (facing * pow(reach, uLight[1].w));
}
)";

// The locations are those of `Attribute`.
constexpr const char* VERTEX_INPUTS = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
)";

// `aRows` holds three rows of a transform, each with its translation in w, and vector times matrix
// takes the dot product with each. A row of (1, 0, 0, 5) moves x from 2 to 7, while the 0 in the
// normal's w keeps the translation off it. The matrix fills locations 6 to 8.
constexpr const char* PLACE_INSTANCED = R"(
layout(location = 6) in mat3x4 aRows;

void place(out vec3 world, out vec3 normal, inout vec4 color) {
    world = vec4(aPosition, 1.0) * aRows;
    normal = vec4(aNormal, 0.0) * aRows;
}
)";

// Each joint takes three vectors of `uJoints`, so joint 5 starts at 15. The rows are blended
// before the vertex is transformed, with the weights as they come, so these should add up to 1.
// All four joints are read, even at weight 0, and need indices within the array.
constexpr const char* PLACE_SKINNED = R"(
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform vec4 uJoints[3 * MOST_JOINTS];

vec4 row(ivec4 at) {
    return uJoints[at.x] * aWeights.x + uJoints[at.y] * aWeights.y +
           uJoints[at.z] * aWeights.z + uJoints[at.w] * aWeights.w;
}

void place(out vec3 world, out vec3 normal, inout vec4 color) {
    ivec4 first = ivec4(aJoints) * 3;
    mat3x4 rows = mat3x4(row(first), row(first + 1), row(first + 2));
    world = vec4(aPosition, 1.0) * rows;
    normal = vec4(aNormal, 0.0) * rows;
}
)";

// A vertex holds its corner in x and y, and its particle's number in z.
constexpr const char* PLACE_PARTICLES = R"(
uniform mat4 uParticleTransform;
uniform vec4 uParticleColors[4];
uniform vec4 uParticles[9];
#define TIME uParticles[0].x
#define COUNT uParticles[0].y
#define LOOPS (uParticles[0].z > 0.0)
#define LAST_COLOR uParticles[0].w
#define LIFE uParticles[1].xy
#define RADIAL_SPEED uParticles[1].zw
#define SPREAD uParticles[2].xyz
#define EMIT_TIME uParticles[2].w
#define VELOCITY uParticles[3].xyz
#define DRAG uParticles[3].w
#define VELOCITY_SPREAD uParticles[4].xyz
#define SWIRL uParticles[4].w
#define GRAVITY uParticles[5].xyz
#define SPIN uParticles[5].w
#define SIZE uParticles[6].xy
#define SIZE_JITTER uParticles[6].z
#define RIGHT uParticles[7].xyz
#define UP uParticles[8].xyz

// Three numbers from -1 to 1.
vec3 dice(uint seed) {
    seed = (seed ^ seed >> 16) * 0x9E3779B1u + 0x7F4A7C15u;
    seed = (seed ^ seed >> 15) * 0x2C9277B5u;
    seed = (seed ^ seed >> 13) * 0x9E3779B1u;
    seed ^= seed >> 16;
    return vec3(ivec3(uvec3(seed, seed >> 10, seed >> 20) & 1023u)) / 511.5 - 1.0;
}

vec2 turned(vec2 v, float angle) {
    return v * cos(angle) + vec2(v.y, -v.x) * sin(angle);
}

void place(out vec3 world, out vec3 normal, inout vec4 color) {
    uint seed = uint(aPosition.z) * 8u;
    float life = mix(LIFE.x, LIFE.y, dice(seed).x * 0.5 + 0.5);
    float turn = aPosition.z / COUNT;
    float t = LOOPS ? TIME + turn * life : TIME - turn * EMIT_TIME;
    float rebirths = LOOPS ? floor(t / life) : 0.0;
    t -= rebirths * life;
    seed += uint(abs(rebirths)) << 15;
    bool alive = t >= 0.0 && t < life;
    t = clamp(t, 0.0, life);

    vec3 own = dice(seed + 1u);
    vec3 velocity = VELOCITY + VELOCITY_SPREAD * dice(seed + 2u) +
        unit(dice(seed + 3u)) * mix(RADIAL_SPEED.x, RADIAL_SPEED.y, own.x * 0.5 + 0.5);
    float travel = DRAG > 0.001 ? (1.0 - exp(-DRAG * t)) / DRAG : t;
    vec3 centre = SPREAD * dice(seed + 4u) + velocity * travel + GRAVITY * (t * t * 0.5);
    centre.xz = turned(centre.xz, SWIRL * t);

    float age = t / life;
    float size = alive ? mix(SIZE.x, SIZE.y, age) * (1.0 + own.y * SIZE_JITTER) : 0.0;
    vec2 corner = turned(aPosition.xy, own.z * SPIN * (t + 1.0)) * size;
    world = (uParticleTransform * vec4(centre, 1.0)).xyz + RIGHT * corner.x + UP * corner.y;
    normal = cross(UP, RIGHT);

    vec4 shares = max(1.0 - abs(age * LAST_COLOR - vec4(0.0, 1.0, 2.0, 3.0)), 0.0);
    color = uParticleColors[0] * shares.x + uParticleColors[1] * shares.y +
            uParticleColors[2] * shares.z + uParticleColors[3] * shares.w;
}
)";

// Follows a placement, whose `place` fills in the world position and normal and may replace the
// colour. The fog's share is linear in w: with 0.025 and -0.25 in `uFog[1]`, a w of 30 gives 0.5.
// It is clamped only in the fragment shader, because clamping at the corners would bend the slope
// across a large triangle.
constexpr const char* VERTEX_MAIN = R"(
uniform mat4 uViewProjection;
uniform vec4 uTint;

void main() {
    vec4 color = aColor;
    place(vWorld, vNormal, color);
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
    vUv = aUv;
    vHeight = vWorld.y;
    vFog = gl_Position.w * uFog[1].x + uFog[1].y;
    vLight = lightOn(vWorld, vNormal);
    vColor = color * uTint;
#if LIGHT_FIRST
    vColor.rgb *= vLight;
#endif
}
)";

constexpr const char* FRAGMENT_HEAD = R"(
#if TEXTURES
uniform sampler2D uTextures[TEXTURES];
#endif
#if SLOTS
uniform vec4 uFilters[SLOTS];
#endif
uniform vec4 uCover;  // how much of the frame it hides, and how much of that the fog takes
out vec4 pixel;

vec3 blended(vec3 c, vec4 gain, vec4 bias, float share) {
    vec3 over = c * gain.rgb + bias.rgb;
    return mix(c, max(over, over * bias.w), gain.w * share);
}

#if BUMPY
uniform sampler2D uNormalMap;

// The directions of u and v come from how they change across the screen, so models need no
// tangents.
vec3 bentNormal() {
    vec3 normal = unit(vNormal);
    vec2 acrossUv = dFdx(vUv);
    vec2 upUv = dFdy(vUv);
    vec3 a = cross(dFdy(vWorld), normal);
    vec3 b = cross(normal, dFdx(vWorld));
    float side = sign(dot(dFdx(vWorld), a));
    vec3 alongU = unit(a * acrossUv.x + b * upUv.x) * side;
    vec3 alongV = unit(a * acrossUv.y + b * upUv.y) * side;
    return mat3(alongU, alongV, normal) * (texture(uNormalMap, vUv).xyz * 2.0 - 1.0);
}
#endif

void main() {
    vec4 c = vColor;
    vec4 t;
)";

// Applies the light here unless the vertex colour already has it. In `lightOn`, a surface turned
// to the light takes all of it, one side-on half and one turned away almost none. Halfway to the
// radius, an attenuation of 2 leaves 0.5 squared, a quarter.
constexpr const char* FRAGMENT_LIGHT = R"(
#if BUMPY
    c.rgb *= lightOn(vWorld, bentNormal());
#elif !LIGHT_FIRST
    c.rgb *= vLight;
#endif
)";

// Fog comes after the filters, so it covers their result too. A pixel that is not opaque leaves
// multiplied by its alpha: colour 0.8 with alpha 0.5 and cover 1 gives 0.4 and 0.5, while cover 0
// gives the same colour with alpha 0. The colour is capped at 1 before that product.
constexpr const char* FRAGMENT_END = R"(
    float cover = uCover.x;
#if FOGGED
    float fog = clamp(vFog, 0.0, 1.0);
    c.rgb = mix(c.rgb, uFog[0].rgb, fog);
    cover -= uCover.y * fog;
#endif
#if OPAQUE
    pixel = vec4(c.rgb, 1.0);
#else
    pixel = vec4(min(c.rgb, 1.0), cover) * c.a;
#endif
}
)";

// Indexed by `Placement`, so the order must be that of its enumerators.
constexpr std::array PLACE{PLACE_INSTANCED, PLACE_SKINNED, PLACE_PARTICLES};

}  // namespace

ShaderSource::ShaderSource(ShaderVariant variant, const FilterCode& code) {
    // Both shaders get the same switches and so agree on which of them applies the light. A bumpy
    // variant turns LIGHT_FIRST off, or it would be lit twice. The `:d` prints a bool as 0 or 1,
    // which #if can test.
    const std::string switches = fmt::format(
        "#define OPAQUE {:d}\n#define FOGGED {:d}\n#define BUMPY {:d}\n"
        "#define LIGHT_FIRST {:d}\n#define TEXTURES {}\n#define SLOTS {}\n"
        "#define MOST_JOINTS {}\n",
        variant.opaque, variant.fogged, variant.bumpy, code.lightFirst && !variant.bumpy,
        code.textures, code.slots, Mesh::MOST_JOINTS);
    // COMMON begins with a line break, which ends the #define before it.
    vertex = switches + "#define VARYING out" + COMMON + VERTEX_INPUTS +
             PLACE[static_cast<std::size_t>(variant.placement)] + VERTEX_MAIN;
    fragment = switches + "#define VARYING in" + COMMON + FRAGMENT_HEAD + code.beforeLight +
               FRAGMENT_LIGHT + code.afterLight + FRAGMENT_END;
}

}  // namespace scene
