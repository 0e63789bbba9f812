#pragma once

#include "bake/model/FaceAtlas.h"
#include "bake/model/Render.h"
#include "content/models/characters/Anatomy.h"

/// What the start scene, the end scene and the curtain's stills share.
namespace content::scenes {

using bake::FaceAtlas;
using bake::Job;
using bake::Mesh;
using bake::Model;
using bake::Node;
using bake::Picture;
using bake::rgb;
using bake::rgba;
using bake::Transform;
using bake::sculpt::Cast;
using bake::sculpt::during;
using bake::sculpt::LEFT;
using bake::sculpt::RIGHT;
using bake::sculpt::Stance;
using bake::sculpt::wave;
using bake::sculpt::wobble;
using glm::vec2;
using glm::vec3;
using glm::vec4;

/// Everything that a scene may be made of, for a step's `sources`.
std::vector<std::string> sceneSources();

/// At a yaw of 180 degrees a figure faces the camera.
Transform placed(vec3 position, float yaw = 0, float scale = 1);

/// The node "shadow": a soft dark spot on the ground.
Node shadow(float radius, float darkness = 0.55f);
/// An upright round glow, added to what lies behind it.
Node halo(float radius, vec4 color);
/// The board's fire, with a halo.
Node flames(float width, float height);

/// The side of a building: `columns` by `rows` blocks of one size, centred on x = 0 and standing
/// on y = 0. `faceOfRow` names their faces from the bottom row up.
Mesh blockWall(FaceAtlas& atlas, int columns, vec3 blockSize,
               const std::vector<std::string>& faceOfRow);
/// A column with a lotus capital.
Mesh column(FaceAtlas& atlas, float radius, float height);
/// Coins poured out on the ground.
Mesh goldHeap(FaceAtlas& atlas, float radius, int seed);

/// The camera "Camera" under "camera_pivot", which stands at what it looks at.
void addCamera(Model& scene, vec3 target, float pitch, float distance, float zoom);

/// Writes "media/NAME_desktop.qmx" and its twins for the phones.
void publish(Job& job, const std::string& name, const std::map<std::string, Model>& entries);

/// The view through "Camera" on a wide screen and on a tablet, side by side.
Picture framings(const Model& scene, bake::Shot shot);

}  // namespace content::scenes
