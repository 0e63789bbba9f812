/*
 * Turns a sound's table name into a library name and a volume, and hands both to SoundFX. The play
 * methods look the name up first; a miss reports missing content and yields a null channel. The
 * table, the listener and the three tracks live in one state per run, which init fills except for
 * the listener.
 */
#include "game/sound/Sound.h"

#include "framework/utils/Rnd.h"
#include "game/model/AppSettingsProxy.h"
#include "platform/runtime/MissingContent.h"
#include "platform/runtime/PerRun.h"
#include "platform/scene/Node.h"

#include <fmt/format.h>

namespace game {
namespace {

using framework::SoundFX;

struct State {
    SoundTable table;
    Weak<scene::Node> listener;
    Ref<Music> mainTheme;
    Ref<Music> menuTheme;
    Ref<Music> ingameTheme;
};

runtime::PerRun<State> state;

// The pointer leads into the table and holds until init replaces it.
const SoundDef* defOf(std::string_view name) {
    const auto found = state->table.find(name);
    if (found != state->table.end()) return &found->second;
    runtime::onMissingContent().trigger(name);
    return nullptr;
}

// The name "torch_burn" with variant 2 gives "sound_torch_burn2".
std::string libraryName(std::string_view name, int variant) {
    return fmt::format("sound_{}{}", name, variant);
}

}  // namespace

void Sound::init(SoundTable table) {
    const std::string& media = AppSettingsProxy::mediaUrl();
    state->table = std::move(table);
    state->mainTheme = make<Music>(media + "music/track01.mp3", 0.8);
    state->menuTheme = make<Music>(media + "music/track02.mp3", 0.6);
    state->ingameTheme = make<Music>(media + "music/track03.mp3", 0.25);
}

Ref<audio::Channel> Sound::play(std::string_view name, int loops) {
    const SoundDef* def = defOf(name);
    return def ? SoundFX::play(pickVariant(name, *def), def->v, loops) : nullptr;
}

Ref<audio::Channel> Sound::playId(std::string_view name, int id, int loops) {
    const SoundDef* def = defOf(name);
    return def ? SoundFX::play(libraryName(name, id), def->v, loops) : nullptr;
}

Ref<audio::Channel> Sound::playAreaSound(std::string_view name, const scene::Node& reference,
                                         int loops) {
    const SoundDef* def = defOf(name);
    if (!def || !listener()) return nullptr;
    // Height is left out, unlike in AreaSoundLoop. With r 10 and v 0.8, a distance of 4 gives a
    // volume of 0.48, and 10 or more gives no sound. The check below also keeps a radius of 0 out
    // of the division.
    const double distance =
        std::hypot(listener()->x() - reference.x(), listener()->z() - reference.z());
    if (distance >= def->r) return nullptr;
    return SoundFX::play(pickVariant(name, *def), (1 - distance / def->r) * def->v, loops);
}

scene::Node* Sound::listener() {
    return state->listener;
}

void Sound::setListener(scene::Node* node) {
    state->listener = node;
}

std::string Sound::pickVariant(std::string_view name, const SoundDef& def) {
    // The upper bound is exclusive: a count of 3 draws from 1 to 3, and a count of 0 or 1 gives
    // variant 1.
    return libraryName(name, framework::Rnd::integer(1, std::max(def.c, 1) + 1));
}

Music* Sound::mainTheme() {
    return state->mainTheme;
}

Music* Sound::menuTheme() {
    return state->menuTheme;
}

Music* Sound::ingameTheme() {
    return state->ingameTheme;
}

}  // namespace game
