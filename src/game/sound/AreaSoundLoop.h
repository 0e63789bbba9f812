#pragma once

#include "framework/utils/IRunnable.h"
#include "game/sound/SoundTable.h"

#include <optional>
#include <string_view>

namespace audio {
class Channel;
class Sound;
}  // namespace audio
namespace scene {
class Node;
}

namespace game {

struct ModuleRequest;

/// An endless sound at a node of the level, whose volume follows its distance from
/// `Sound::listener`. Its owner disposes it; a plain return to the map does so too.
class AreaSoundLoop final : public framework::IRunnable {
public:
    /// `def` replaces the sound table's entry. The node is held weakly.
    AreaSoundLoop(std::string_view name, scene::Node& reference,
                  std::optional<SoundDef> def = std::nullopt);

    static void init(SoundTable table);
    /// A change is heard on the next frame.
    static double masterVolume();
    static void setMasterVolume(double volume);

    void start();
    void stop();
    void dispose();
    void run(double dt) override;

    /// Null while out of earshot.
    audio::Channel* channel() const { return _channel; }

private:
    void onActivateModule(const ModuleRequest& request);
    void silence();

    Weak<scene::Node> _reference;
    SoundDef _def;
    Ref<audio::Sound> _sound;
    Ref<audio::Channel> _channel;
};

}  // namespace game
