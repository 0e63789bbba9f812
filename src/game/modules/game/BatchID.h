#pragma once

namespace game {

/// The batches that every level has in its `MeshBatchManager`. Each kind of trap, treasure and
/// weight on the board adds one under its own id.
struct BatchID {
    static constexpr const char* ACTIVE = "active";
    static constexpr const char* MINERVA = "minerva";
    static constexpr const char* BIRD_BULLET = "birdBullet";
    static constexpr const char* BLOB_SHADOW = "blobShadow";
    static constexpr const char* TORCH = "torch";
    static constexpr const char* TORCH_MARKER = "torchMarker";
    static constexpr const char* DANGER_MARKER = "dangerMarker";
    static constexpr const char* TELEPORTER_BEAMS = "TeleporterBeams";
    /// Only when the render preset has spots.
    static constexpr const char* SPOTS = "spots";
};

}  // namespace game
