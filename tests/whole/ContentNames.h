/*
 * Lists names as plain strings, which ContentTest splits at whitespace and looks up in the baked
 * files. Line breaks and indentation count as blanks, so a list can be wrapped freely, but no name
 * can contain a blank itself. Nothing ties these lists to the code that uses the names: a name
 * that the game starts to use has to be added here as well, or these lists will not notice that
 * the content lacks it.
 */
#pragma once

#include <string_view>

/// What the game's code asks the content for by name, as words with blanks between them.
namespace whole::names {

// Each name is looked up in the atlas of every size class, so a picture added here has to be baked
// for all of them. A missing one is reported by name and size, and the search goes on, so one run
// shows all the gaps. Spelling counts to the letter: the picture is buy_smallMummy, while the text
// key further down is buy_smallmummy.
constexpr std::string_view UI_TEXTURES = R"(
    alert_panel arrow_icon big_panel bonus10_icon bonus20_icon bonus30_icon bonus_star button
    button_buy button_buy_life button_close button_red buy_camouflage buy_hourglass buy_life
    buy_plus buy_plus_small buy_scarab buy_slot buy_smallMummy buy_torch duvanta_icon flare
    foglight1 get_camouflage get_hourglass get_mummy get_protection get_torches gold1 gold2
    gold3 gold4 gold5 gold6 gold_3stars_bonus gold_icon head_icon highscore_entry_back
    highscore_panel impressum_button level_info_back level_info_border lifes loading_icon
    map_star options_close options_credits options_main options_main_selected options_musicoff
    options_musicon options_namechange options_soundoff options_soundon powerup_camouflage
    powerup_hourglass powerup_pause powerup_scarab powerup_smallMummy powerup_torch
    powerup_weight start_button target_activators target_gems timer_panel toppanel_activators
    toppanel_gems toppanel_score toppanel_time toppanel_time_bonus vantorix_icon vignette white)";

// Keys that the strings of the game data must contain. This list only proves that a key exists;
// whether it is translated is checked for every key in the game data, listed here or not. A key
// left out of this list therefore goes unnoticed only when the game data lacks it altogether. Keys
// that differ by a prefix, such as save_error and info_save_error, are separate texts and both
// need an entry.
constexpr std::string_view TEXTS = R"(
    add_power_ups added_from_stock are_you_sure attention back_to_map buy buy_camouflage
    buy_hourglass buy_life buy_scarab buy_slot buy_smallmummy buy_torch cancel context3d_error
    credits death_reason1 death_reason2 death_reason3 desc_buy_camouflage desc_buy_hourglass
    desc_buy_scarab desc_buy_smallmummy desc_buy_torch enter_name exit_opened extro_player1
    extro_player2 extro_player3 extro_tamsor1 extro_tamsor2 extro_tamsor3 extro_tamsor4 full
    game_map game_paused get_lifes goal gold_lack highscore imprint_butt imprint_url
    info_change_name info_invite info_link_error info_payment_error info_purchase_error
    info_progress_reports_unreadable info_reports_full_error info_reports_unwritable_error
    info_reports_unreadable info_save_error info_save_unreadable info_saves_unreadable
    info_shop_error information
    intro_statement1 invite invite_mail_body_android invite_mail_body_ios invite_mail_subject
    level lifes_full link_error maximum_power me my_best_result my_power_ups next nope
    not_enough_gold ok ouch1 ouch2 ouch3 ouch4 payment_error play please_wait preloader_assets1
    preloader_assets2 preloader_assets3 preloader_assets4 preloader_extro1 preloader_extro2
    preloader_extro3 preloader_extro4 preloader_level1 preloader_level2 preloader_level3
    preloader_level4 preloader_map1 preloader_map2 preloader_map3 preloader_map4 preloader_map5
    privacy_butt privacy_url purchase_error replay reports_full_error reports_unwritable_error
    resume_game save_error save_unreadable score shop_error start surrender terms_butt terms_url
    time_bonus time_bonus_activated title_change_name to_be_continued wait yep)";

// Keys of the sound table, written without the "sound_" prefix and the variant number that the
// sound libraries use. For jump, the libraries are asked for sound_jump1 and, if the table gives
// it more variants, sound_jump2 and so on. A digit at the end, as in fstep1, belongs to the key,
// so its first variant is sound_fstep11. A sound that also needs a radius has to stand in
// AREA_SOUNDS as well as here.
constexpr std::string_view TABLE_SOUNDS = R"(
    5_second_warning activator anubis_detect bandages_use chicken count_score count_score_alt
    electro enter_exit_alt eva_ouch exit_enter exit_loop exit_open falldown falling_scream
    female_laugh fstep1 fstep2 hm jump jumppad_turn life_lost map_fog_move menu_navigation
    mstep1 mstep2 mummy_thick_babble mummy_thick_burn mummy_thick_explode mummy_thin_burn
    mummy_thin_detect mummy_thin_die mummy_thin_laugh mummy_thin_question panel_move pickup_coin
    pickup_diamond pickup_scarab pickup_treasure_chest pickup_weight player_au player_hit_ball
    player_ouch powerup_ended protection punch receive_star rolling_stone scratching
    select_level small_mummy_whistle start_game steal_score step1 step2 stonedoor_close
    stonedoor_open teleporter teleporter_fly time_over time_reminder torch_burn torch_use
    trampolin trap_bird trap_spikes_hit_player trap_spikes_in trap_spikes_out trigger_activate
    wooden_planket)";

/// Those of the table that need a radius.
constexpr std::string_view AREA_SOUNDS = R"(
    anubis_detect eva_ouch exit_loop falldown female_laugh fstep1 fstep2 jumppad_turn mstep1
    mstep2 mummy_thick_babble mummy_thick_burn mummy_thick_explode mummy_thin_burn
    mummy_thin_detect mummy_thin_laugh mummy_thin_question rolling_stone scratching step1 step2
    stonedoor_close stonedoor_open teleporter torch_burn torch_use trap_bird
    trap_spikes_hit_player trap_spikes_in trap_spikes_out)";

/// Played without the table.
constexpr std::string_view LIBRARY_SOUNDS = R"(
    sound_3stars sound_ambient1 sound_ambient10 sound_ambient11 sound_ambient12 sound_ambient13
    sound_ambient2 sound_ambient3 sound_ambient4 sound_ambient5 sound_ambient6 sound_ambient7
    sound_ambient8 sound_ambient9 sound_extro_logo sound_haha sound_menu_navigation1
    sound_rolling_stone1 sound_rumble sound_time_critical sound_torch_burn1 sound_trampolin4
    sound_wind sound_wooden_planket1 sound_wooden_planket3 sound_wooden_planket4)";

/// The entries of a bundle, each with its nodes after slashes.
constexpr std::string_view MODELS = R"(
    active/active area_light/mesh ball/mesh bat/mesh birdtrap/mesh blobshadow/mesh blocker/mesh
    board/mesh camera/camera_pivot/main_camera dangermarker/mesh eva/gem_pivot/mesh/rotation
    eva_beam/mesh eva_map/mesh exit_glow/Particles/Plane heartsparticles jumppad/mesh laser/mesh
    map_fog/mesh mummy_burn mummy_die mummy_fight npc0/mesh npc0_map/mesh npc1/mesh
    npc1_map/mesh npc2 npc2_map/mesh pfeil/active/mesh
    player/Bone_torch/Bone_weight/mesh/rotation player_rolled pointlight/light
    sand_props2/mesh1/mesh2 smallmummy spiketrap/mesh spots/mesh teleport_planes/mesh
    teleporter_glow/active teleporterparticle torch0/ref torchmarker/mesh torchparticle
    torchplane/mesh trapdoor/mesh treasure0/mesh treasure1/mesh treasure2/mesh treasure3/mesh
    weight0/mesh weight0_1/mesh)";

/// Those that have a material "mat".
constexpr std::string_view MODELS_WITH_MAT = R"(
    area_light eva exit_glow map_fog npc0 npc1 npc2 player sand_props2 teleport_planes models
    models2 models3)";

/// In each of the three model sets.
constexpr std::string_view BOARD_PIECES = R"(
    pillar1 pillar2 pillar3 scenery0 scenery2 scenery3 tile0 tile1 tile10 tile11 tile12 tile13
    tile14 tile15 tile17 tile18 tile2 tile20 tile21 tile22 tile23 tile26 tile27 tile3 tile32
    tile33 tile35 tile4 tile5 tile6 tile7 tile8 tile9)";

// Looked up directly in the start scene of each platform. Unlike in MODELS, a slash does not
// separate nodes here: source/player_startscreen_2.zqmx is one name and is passed on whole, with
// its folder and ending.
constexpr std::string_view START_SCENE = R"(
    Camera Light camera_pivot mummy palm player source/player_startscreen_2.zqmx
    source/startscreen_retake3.zqmx)";

// Looked up in the end scene of each platform in the same way as the start scene. Two of them must
// meet more than this list says: the test also wants haha to be particles and player to have a
// long enough animation, so renaming either means changing the test too.
constexpr std::string_view END_SCENE = R"(
    Camera Light camera_pivot endscene_tile haha player player_end shadow tamsor text)";

}  // namespace whole::names
