/*
 * Declares the way to the game's sound effects and music, together with the names that callers
 * pass to it. A name is looked up in the table given to init, so init must run before the first
 * effect. An effect comes back as a channel that may be null, so a caller that wants to stop or
 * fade it has to test it first. Area sounds also need setListener to have named a living node. The
 * music is reached through the three theme getters; init makes the tracks but does not start them.
 */
#pragma once

#include "framework/sound/SoundFX.h"
#include "game/sound/Music.h"
#include "game/sound/SoundTable.h"

#include <string_view>

namespace scene {
// A forward declaration is enough, since nodes appear here only as pointers and references.
class Node;
}

namespace game {

/// Plays the game's effects by name, as the sound table describes them, and holds the music.
/// A name that the table lacks is silent and gives no channel.
class Sound {
public:
    // These constants are keys of the sound table, without the "sound_" prefix and the variant
    // number that the library's names carry. With a count of 2 in the table, this one plays
    // "sound_torch_burn1" or "sound_torch_burn2". A key changed here must change in the table too,
    // or the sound falls silent.
    static constexpr std::string_view TORCH_BURN = "torch_burn";
    static constexpr std::string_view TORCH_USE = "torch_use";
    static constexpr std::string_view BANDAGES_USE = "bandages_use";
    static constexpr std::string_view MUMMY_THICK_BURN = "mummy_thick_burn";
    static constexpr std::string_view MUMMY_THICK_DIE = "mummy_thick_die";
    static constexpr std::string_view MUMMY_THIN_DETECT = "mummy_thin_detect";
    static constexpr std::string_view MUMMY_THIN_DIE = "mummy_thin_die";
    static constexpr std::string_view ANUBIS_DETECT = "anubis_detect";
    static constexpr std::string_view TRAP_BIRD = "trap_bird";
    static constexpr std::string_view TRAP_SPIKES_HIT_PLAYER = "trap_spikes_hit_player";
    static constexpr std::string_view TRAP_SPIKES_OUT = "trap_spikes_out";
    static constexpr std::string_view TRAP_SPIKES_IN = "trap_spikes_in";
    static constexpr std::string_view PICKUP_WEIGHT = "pickup_weight";
    static constexpr std::string_view STONEDOOR_CLOSE = "stonedoor_close";
    static constexpr std::string_view STONEDOOR_OPEN = "stonedoor_open";
    static constexpr std::string_view TRIGGER_ACTIVATE = "trigger_activate";
    static constexpr std::string_view ROLLING_STONE = "rolling_stone";
    static constexpr std::string_view TELEPORTER = "teleporter";
    static constexpr std::string_view TELEPORTER_FLY = "teleporter_fly";
    static constexpr std::string_view TRAMPOLIN = "trampolin";
    static constexpr std::string_view LIFE_LOST = "life_lost";
    static constexpr std::string_view RECEIVE_STAR = "receive_star";
    static constexpr std::string_view COUNT_SCORE = "count_score";
    // An entry of its own and not a variant of COUNT_SCORE, so it has its own volume and variant
    // count.
    static constexpr std::string_view COUNT_SCORE_ALT = "count_score_alt";
    static constexpr std::string_view EXIT_ENTER = "exit_enter";
    static constexpr std::string_view PICKUP_TREASURE_CHEST = "pickup_treasure_chest";
    static constexpr std::string_view PICKUP_SCARAB = "pickup_scarab";
    static constexpr std::string_view PICKUP_DIAMOND = "pickup_diamond";
    static constexpr std::string_view PICKUP_COIN = "pickup_coin";
    static constexpr std::string_view EXIT_OPEN = "exit_open";
    static constexpr std::string_view ACTIVATOR = "activator";
    static constexpr std::string_view START_GAME = "start_game";
    static constexpr std::string_view PUNCH = "punch";
    static constexpr std::string_view FIVE_SECONDS_WARNING = "5_second_warning";
    static constexpr std::string_view STEAL_SCORE = "steal_score";
    // This and the next two share one key, so they sound alike, and a change to that table entry
    // alters all three. To part them, give one a new key and add an entry for it to the table.
    static constexpr std::string_view WOODEN_BLANK = "wooden_planket";
    static constexpr std::string_view ENTER_WOODEN_BLANK = "wooden_planket";
    static constexpr std::string_view TORCH_HIT_GROUND = "wooden_planket";
    static constexpr std::string_view MUMMY_THICK_BABBLE = "mummy_thick_babble";
    static constexpr std::string_view MUMMY_THIN_BURN = "mummy_thin_burn";
    static constexpr std::string_view TIME_OVER = "time_over";
    static constexpr std::string_view TIME_REMINDER = "time_reminder";
    static constexpr std::string_view MENU_NAVIGATION = "menu_navigation";
    static constexpr std::string_view FEMALE_LAUGH = "female_laugh";
    static constexpr std::string_view FALL_DOWN = "falldown";
    static constexpr std::string_view JUMP = "jump";
    static constexpr std::string_view PANEL_MOVE = "panel_move";
    // The digit belongs to the key, and the variant number is added after it: variant 1 of this
    // sound is "sound_step11". STEP1 and STEP2 are thus two table entries, each with its own
    // variants.
    static constexpr std::string_view STEP1 = "step1";
    static constexpr std::string_view STEP2 = "step2";
    static constexpr std::string_view EVA_STEP1 = "fstep1";
    static constexpr std::string_view EVA_STEP2 = "fstep2";
    static constexpr std::string_view MUMMY_STEP1 = "mstep1";
    static constexpr std::string_view MUMMY_STEP2 = "mstep2";
    static constexpr std::string_view POWER_UP_ENDED = "powerup_ended";
    static constexpr std::string_view PROTECTION = "protection";
    static constexpr std::string_view SMALL_MUMMY_WHISTLE = "small_mummy_whistle";
    static constexpr std::string_view SCRATCHING = "scratching";
    // The key does not follow the constant's name, so look for the value in the table.
    static constexpr std::string_view NEW_LEVEL = "enter_exit_alt";
    static constexpr std::string_view MAP_FOG_MOVE = "map_fog_move";
    static constexpr std::string_view SELECT_LEVEL = "select_level";
    static constexpr std::string_view EVA_OUCH = "eva_ouch";
    static constexpr std::string_view FALLING_SCREAM = "falling_scream";
    static constexpr std::string_view PLAYER_OUCH = "player_ouch";
    static constexpr std::string_view PLAYER_HIT_BALL = "player_hit_ball";
    static constexpr std::string_view PLAYER_HIT_ELECTRO = "electro";
    static constexpr std::string_view PLAYER_AUTSCH = "player_au";
    static constexpr std::string_view MUMMY_THIN_QUESTION = "mummy_thin_question";
    static constexpr std::string_view MUMMY_THIN_LAUGH = "mummy_thin_laugh";
    static constexpr std::string_view MUMMY_EXPLODE = "mummy_thick_explode";

    // The members are static and their state is kept per run in the source file, so there is
    // nothing to construct.
    Sound() = delete;

    /// Also makes the three tracks, so the settings must have been read.
    static void init(SoundTable table);

    /// A random variant. `loops` is the play count, from 0 (once too) to `audio::ENDLESS`.
    static Ref<audio::Channel> play(std::string_view name, int loops = 0);
    /// The variant `id`, counted from 1.
    static Ref<audio::Channel> playId(std::string_view name, int id, int loops = 0);
    /// Quieter the further `reference` lies from the listener on the ground, and silent from the
    /// sound's radius on.
    static Ref<audio::Channel> playAreaSound(std::string_view name, const scene::Node& reference,
                                             int loops = 1);

    /// The node that hears area sounds and loops: the player's. It is held weakly, and without one
    /// they are silent.
    static scene::Node* listener();
    // Call it again when the player's node is replaced. After a null, playAreaSound returns no
    // channel, and running loops go silent the next time they run.
    static void setListener(scene::Node* node);

    /// The library's name for a random variant of the sound.
    static std::string pickVariant(std::string_view name, const SoundDef& def);

    /// Null before `init`.
    static Music* mainTheme();
    // The tracks get their own volumes in init: 0.6 for this one, 0.8 for the main theme and 0.25
    // for the one in the game. The master volume of Music is multiplied in when they play.
    static Music* menuTheme();
    static Music* ingameTheme();
};

}  // namespace game
