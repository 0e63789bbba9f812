#pragma once

#include "framework/utils/IRunnable.h"
#include "game/model/vo/LevelSettings.h"
#include "platform/base/KeyedMap.h"

#include <optional>
#include <string_view>

namespace scene {
class MeshBatch;
class Node;
}  // namespace scene

namespace game {

/// A field of soft lights over the board, the same on every visit, that may slowly turn.
class Spots final : public framework::IRunnable {
public:
    static constexpr std::string_view NAME = "spots";

    explicit Spots(scene::MeshBatch& meshBatch, bool useRotation = false);

    /// Null when the level or the device has no spots.
    static Spots* instance();

    void init(const std::optional<SpotSettings>& settings, int minX, int maxX, int minZ, int maxZ);
    /// Speeds the turning up by so many degrees a tick. All of them together add at most 5.
    void addRotationMod(const Object* key, double mod);
    void removeRotationMod(const Object* key);
    void run(double dt) override;
    void clear();
    void dispose();

private:
    Ref<scene::MeshBatch> _meshBatch;
    bool _useRotation;
    double _rotation = 0;
    KeyedMap<const Object*, double> _rotationMods;
};

}  // namespace game
