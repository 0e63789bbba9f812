#pragma once

#include <string>
#include <vector>

namespace game {

/// What a class of devices can afford to draw.
struct RenderFeatures {
    /// The fog texture with lights cut into it, in place of the vignette; and lights on more than
    /// the player. `Globals::setRenderFeatures` switches both off.
    bool hasDynamicFogOverlay = false;
    bool hasDynamicFogOverlayMultipleLights = false;

    bool hasPointLight = false;
    bool hasNormalMaps = false;
    bool hasGroundFog = false;
    bool hasStandardParticles = false;
    bool hasInstancedParticles = false;
    bool hasPrettyPillars = false;
    bool hasSpots = false;
    bool hasSpotsRotation = false;
    bool hasAreaLights = false;

    bool hasMapAreaLights = false;
    bool hasMapAnimations = false;
    bool hasMapRotations = false;
    bool hasMapNPCs = false;
    bool hasSandDunes = false;
    /// A miniature on the map leaves out what lies more cells than this from its centre.
    int mapMaxThumbDimension = 0;

    bool hasBats = false;
    int maxBats = 0;

    /// The quality word in the name of the model bundle.
    std::string qualityType;
    double fps = 60;
};

/// One entry of the game data's list of presets.
struct RenderPreset {
    std::vector<std::string> devices;
    RenderFeatures preset;
};

}  // namespace game
