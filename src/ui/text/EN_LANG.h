/*
 * Gives the interface's text keys C++ names, so that a caller uses a constant while the literal
 * stands in one place. Single keys are character arrays fixed at compile time. Keys that repeat
 * for a track or a number are put together by the helpers in Detail and stored as std::string
 * arrays when the program starts. The order of kTracks ties the track lists together: index 3 is
 * the same track in the titles, descriptions and unlock texts, and LEVEL4_TODO holds its tasks.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

/// Text keys by name. Each field that ends in _FLURRY is an English name for analytics, not a key.
namespace TQ_SnowboardGame::UI::EN_LANG {

// Riders

inline constexpr char ZOEY_TITLE[] = "char_selection_zoey_title";
// A plain literal, so it is the same whatever language the player uses. Putting translated text
// here would split one rider into several names in the analytics.
inline constexpr char ZOEY_TITLE_FLURRY[] = "ZOEY";
// These constants are char arrays, so == between two of them compares addresses. Compare the
// contents through std::string_view or std::string.
inline constexpr char ZOEY_BIO[] = "char_selection_zoey_bio";
inline constexpr char DARRYL_TITLE[] = "char_selection_darryl_title";
inline constexpr char DARRYL_TITLE_FLURRY[] = "DARRYL";
inline constexpr char DARRYL_BIO[] = "char_selection_darryl_bio";
inline constexpr char LUCAS_TITLE[] = "char_selection_lucas_title";
inline constexpr char LUCAS_TITLE_FLURRY[] = "LUCAS";
inline constexpr char LUCAS_BIO[] = "char_selection_lucas_bio";
inline constexpr char RACHEL_TITLE[] = "char_selection_rachel_title";
inline constexpr char RACHEL_TITLE_FLURRY[] = "RACHEL";
inline constexpr char RACHEL_BIO[] = "char_selection_rachel_bio";
inline constexpr char TYLER_TITLE[] = "char_selection_tyler_title";
inline constexpr char TYLER_TITLE_FLURRY[] = "TYLER";
inline constexpr char TYLER_BIO[] = "char_selection_tyler_bio";
// The spellings differ for this rider: FED in the constants, frederico in the keys and FRED for
// analytics. A search for one of them misses the others.
inline constexpr char FED_TITLE[] = "char_selection_frederico_title";
inline constexpr char FED_TITLE_FLURRY[] = "FRED";
inline constexpr char FED_BIO[] = "char_selection_frederico_bio";
inline constexpr char JOYCE_TITLE[] = "char_selection_joyce_title";
inline constexpr char JOYCE_TITLE_FLURRY[] = "JOYCE";
inline constexpr char JOYCE_BIO[] = "char_selection_joyce_bio";
inline constexpr char VICKY_TITLE[] = "char_selection_vicky_title";
inline constexpr char VICKY_TITLE_FLURRY[] = "VICKY";
inline constexpr char VICKY_BIO[] = "char_selection_vicky_bio";
inline constexpr char VEV_TITLE[] = "char_selection_vevudira_title";
inline constexpr char VEV_TITLE_FLURRY[] = "VEVUDIRA";
inline constexpr char VEV_BIO[] = "char_selection_vevudira_bio";

// Outfits

inline constexpr char OUTFIT_1A_TITLE[] = "char_selection_outfit_1A_title";
// The keys carry the outfit's number and letter, as in 3A, but the analytics names do not. That
// SOUND SYSTEM belongs to 3A is therefore recorded only by the constant's name, so keep each pair
// together when outfits change.
inline constexpr char OUTFIT_1A_TITLE_FLURRY[] = "FIRST LIGHT";
inline constexpr char OUTFIT_1B_TITLE[] = "char_selection_outfit_1B_title";
inline constexpr char OUTFIT_1B_TITLE_FLURRY[] = "LUMBERJACK";
inline constexpr char OUTFIT_2A_TITLE[] = "char_selection_outfit_2A_title";
inline constexpr char OUTFIT_2A_TITLE_FLURRY[] = "LAGOON";
inline constexpr char OUTFIT_2B_TITLE[] = "char_selection_outfit_2B_title";
inline constexpr char OUTFIT_2B_TITLE_FLURRY[] = "SUNNY SIDE";
inline constexpr char OUTFIT_3A_TITLE[] = "char_selection_outfit_3A_title";
inline constexpr char OUTFIT_3A_TITLE_FLURRY[] = "SOUND SYSTEM";
inline constexpr char OUTFIT_3B_TITLE[] = "char_selection_outfit_3B_title";
inline constexpr char OUTFIT_3B_TITLE_FLURRY[] = "ROYAL SLASH";
inline constexpr char OUTFIT_4A_TITLE[] = "char_selection_outfit_4A_title";
inline constexpr char OUTFIT_4A_TITLE_FLURRY[] = "PODIUM RED";
inline constexpr char OUTFIT_4B_TITLE[] = "char_selection_outfit_4B_title";
inline constexpr char OUTFIT_4B_TITLE_FLURRY[] = "MINT TRAIL";
inline constexpr char OUTFIT_5A_TITLE[] = "char_selection_outfit_5A_title";
inline constexpr char OUTFIT_5A_TITLE_FLURRY[] = "BLUE BOLT";
inline constexpr char OUTFIT_5B_TITLE[] = "char_selection_outfit_5B_title";
inline constexpr char OUTFIT_5B_TITLE_FLURRY[] = "WHITEOUT";
inline constexpr char OUTFIT_6A_TITLE[] = "char_selection_outfit_6A_title";
inline constexpr char OUTFIT_6A_TITLE_FLURRY[] = "BUBBLEGUM";
inline constexpr char OUTFIT_6B_TITLE[] = "char_selection_outfit_6B_title";
inline constexpr char OUTFIT_6B_TITLE_FLURRY[] = "NIGHT SHIFT";
inline constexpr char OUTFIT_7A_TITLE[] = "char_selection_outfit_7A_title";
inline constexpr char OUTFIT_7A_TITLE_FLURRY[] = "STORM CAMO";
inline constexpr char OUTFIT_7B_TITLE[] = "char_selection_outfit_7B_title";
inline constexpr char OUTFIT_7B_TITLE_FLURRY[] = "HAZARD";
inline constexpr char OUTFIT_8A_TITLE[] = "char_selection_outfit_8A_title";
inline constexpr char OUTFIT_8A_TITLE_FLURRY[] = "PLUM PUFFER";
inline constexpr char OUTFIT_8B_TITLE[] = "char_selection_outfit_8B_title";
inline constexpr char OUTFIT_8B_TITLE_FLURRY[] = "CORAL CHECK";
inline constexpr char OUTFIT_9A_TITLE[] = "char_selection_outfit_9A_title";
inline constexpr char OUTFIT_9A_TITLE_FLURRY[] = "AURORA";
inline constexpr char OUTFIT_9B_TITLE[] = "char_selection_outfit_9B_title";
inline constexpr char OUTFIT_9B_TITLE_FLURRY[] = "GLACIER GHOST";

// Lists

namespace Detail {

// A track's position here is its index in each list built below, so a name inserted in the middle
// shifts all tracks after it. The names are pasted into keys as they stand: another spelling of
// ski_ressort, for example, would yield other keys in all those lists. Being constexpr, the table
// is ready before the start-up code below reads it.
inline constexpr std::array<std::string_view, 8> kTracks = {"military_base", "ghost_town",  "newyork", "trainstation",
                                                            "campus",        "ski_ressort", "mall",    "beach"};

// Joins prefix, track name and suffix for each track in table order: "mm_location_" and "_text"
// give "mm_location_ghost_town_text" at index 1. The 8 has to agree with the length of kTracks,
// because the loop is bounded by the result: a longer result would read past the table, a shorter
// one would drop tracks.
inline std::array<std::string, 8> ForEachTrack(std::string_view prefix, std::string_view suffix) {
    std::array<std::string, 8> keys;
    for (std::size_t track = 0; track < keys.size(); ++track)
        keys[track].append(prefix).append(kTracks[track]).append(suffix);
    return keys;
}

/// The stem followed by 1, 2 and so on.
template <std::size_t Count>
std::array<std::string, Count> Numbered(const std::string& stem) {
    // Count has to be written at the call, since no argument lets the compiler deduce it.
    std::array<std::string, Count> keys;
    // The array counts from 0 but the keys from 1, so Numbered<5> puts the key ending in 1 at
    // index 0 and the one ending in 5 at index 4. Numbers are not padded: 10 comes after 9, not
    // after 09.
    for (std::size_t index = 0; index < Count; ++index)
        keys[index] = stem + std::to_string(index + 1);
    return keys;
}

// `track` counts from 0 and has to be below 8, as the table's [] does no range check. TasksOf(1)
// gives "track_select_ghost_town_task1" up to "track_select_ghost_town_task5".
inline std::array<std::string, 5> TasksOf(std::size_t track) {
    return Numbered<5>("track_select_" + std::string(kTracks[track]) + "_task");
}

} // namespace Detail

// Filled at program start and not at compile time, because the elements are std::string objects.
// Index 2 holds "mm_location_newyork_text".
inline const auto LEVEL_MM_TITLE = Detail::ForEachTrack("mm_location_", "_text");
inline const auto LEVEL_LB_TITLE = Detail::ForEachTrack("leaderboards_", "");
// Shares its prefix with the tasks and LEVEL_HOWTO, so only the ending keeps them apart: for the
// last track "track_select_beach_desc", "track_select_beach_unlock" and
// "track_select_beach_task1".
inline const auto LEVEL_INFO = Detail::ForEachTrack("track_select_", "_desc");
// The constant's number is one more than the track's index: LEVEL1_TODO takes 0 and LEVEL8_TODO
// takes 7. Reordering kTracks changes which tasks each of these holds.
inline const auto LEVEL1_TODO = Detail::TasksOf(0);
inline const auto LEVEL2_TODO = Detail::TasksOf(1);
inline const auto LEVEL3_TODO = Detail::TasksOf(2);
inline const auto LEVEL4_TODO = Detail::TasksOf(3);
inline const auto LEVEL5_TODO = Detail::TasksOf(4);
inline const auto LEVEL6_TODO = Detail::TasksOf(5);
inline const auto LEVEL7_TODO = Detail::TasksOf(6);
inline const auto LEVEL8_TODO = Detail::TasksOf(7);
inline const auto LEVEL_HOWTO = Detail::ForEachTrack("track_select_", "_unlock");
// Runs from "loading_tips1" at index 0 to "loading_tips29" at index 28. A further tip is reachable
// through this list only once the count is raised with it.
inline const auto TIPS_STRING = Detail::Numbered<29>("loading_tips");
// Views of literals, so this list needs no work at start-up, unlike the ones above.
inline constexpr std::array<std::string_view, 5> ACHIEVEMENT_INFO = {"Minimum_Score", "Secret_Area", "Special_Trick",
                                                                     "Find_All_HiddenItems", "Minimum_ComboScore"};

// Popup titles and texts

inline constexpr char RETURN_TEXT[] = "popup_return_title";
inline constexpr char ERASE_TITLE[] = "popup_erase_title";
inline constexpr char RESET_TITLE[] = "popup_reset_title";
// Here the key's ending, not the constant's, tells a title from a text: ACHIEVEMENT_TEXT and its
// neighbours named _TEXT stand for _title keys.
inline constexpr char ACHIEVEMENT_TEXT[] = "popup_achievements_title";
inline constexpr char HOWTO_TEXT[] = "popup_how_to_title";
inline constexpr char ITEM_PURCHASE_TITLE[] = "popup_item_purchase_title";
inline constexpr char PURCHASE_TITLE[] = "popup_purchase_title";
inline constexpr char MM_CONNECTION_TITLE[] = "popup_mm_connection_title";
inline constexpr char MM_SESSION_TITLE[] = "popup_mm_session_settings_title";
inline constexpr char COMBO_TEXT[] = "popup_combo_title";
inline constexpr char CAREER_TEXT[] = "popup_career_title";
inline constexpr char LOCK_TEXT[] = "popup_lock_title";
inline constexpr char WARNING_TEXT[] = "popup_warning_title";
// The first "title" in the key is part of the popup's name and the second is the ending shared by
// this group, just as in the profile detail key below.
inline constexpr char PROFILE_TITLE_TEXT[] = "popup_profile_title_title";
inline constexpr char PROFILE_DETAIL_TEXT[] = "popup_profile_detail_title";
inline constexpr char HELP_TEXT[] = "popup_help_title";
inline constexpr char SUCCESSFUL_TEXT[] = "popup_sucessful_title";
inline constexpr char FAILED_TEXT[] = "popup_failed_title";
inline constexpr char CONFIRM_TITLE[] = "popup_confirm_title";
inline constexpr char LB_TITLE[] = "popup_lb_title";
inline constexpr char BEST_COMBO_TEXT[] = "popup_best_combo_title";
// The key turns the words round, career_total, and is separate from the one behind CAREER_TEXT.
inline constexpr char TOTAL_CAREER_TEXT[] = "popup_career_total_title";
inline constexpr char TIPS_TITLE[] = "popup_tips_title";
inline constexpr char TUTORIAL_TITLE[] = "popup_tutorial_title";
inline constexpr char IMPORTANT_TITLE[] = "popup_important_title";
inline constexpr char OPTION_TITLE[] = "popup_options_title";
// From here on the keys end in _text.
inline constexpr char ARE_YOU_SURE[] = "popup_are_you_text";
inline constexpr char NOT_VALID_NAME[] = "popup_not_valid_text";
inline constexpr char OPTION_CANCEL[] = "popup_option_cancel_text";
inline constexpr char CHARACTER_LOCKED[] = "popup_character_locked_text";
inline constexpr char EMPTY_EXP[] = "popup_empty_exp_text";
inline constexpr char OPEN_URL[] = "popup_open_url_text";
inline constexpr char NEW_PROFILE[] = "popup_new_profile_text";
inline constexpr char CONNECTING_WAIT[] = "popup_connecting_wait_text";
inline constexpr char EMAIL_WARNING[] = "popup_email_wrong_text";
inline constexpr char RESET_DATA[] = "popup_reset_data_text";
inline constexpr char LOCKED_INFO[] = "popup_locked_info_text";
inline constexpr char QUALITY_WARNING[] = "popup_quality_warning_text";
// A post has separate keys for success and failure, for FB_ and TW_ alike, so the caller has to
// choose by result.
inline constexpr char FB_POST_DONE[] = "popup_fb_post_done_text";
inline constexpr char TW_POST_DONE[] = "popup_tw_post_done_text";
inline constexpr char EMAIL_SENT[] = "popup_email_sent_text";
inline constexpr char FB_POST_FAILED[] = "popup_fb_post_failed_text";
inline constexpr char TW_POST_FAILED[] = "popup_tw_post_failed_text";
// A separate key from CONNECTION_ERROR and CONNECTING_WAIT, so the three can be worded
// differently.
inline constexpr char UNABLE_TO_CONNECT[] = "popup_unable_to_connect_text";
inline constexpr char UPGRADING_INFO[] = "popup_upgrade_info_text";
inline constexpr char ONPURCHASE_ITEM[] = "popup_on_purchase_item_text";
inline constexpr char AUTO_SUBMIT[] = "popup_auto_submit_text";
inline constexpr char TUTORIAL_INFO[] = "popup_tutorial_info_text";
inline constexpr char IN_APP_ERROR[] = "popup_inapp_error_text";
inline constexpr char QUIT_APP[] = "popup_quit_app_text";
inline constexpr char CONNECTION_ERROR[] = "popup_connection_error_text";
inline constexpr char INTERNET_PERMISSION[] = "popup_internet_permission_text";

} // namespace TQ_SnowboardGame::UI::EN_LANG
