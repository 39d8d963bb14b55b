#pragma once
// Text ids and localisation terms that the screens name in code (the tables name the rest:
// achievement titles, theme names, setting titles). Both built-in language tables hold every
// one of them in English and in Chinese.
#include <string>
#include <vector>

namespace TextIds {

// "m<month>": the month's name; "m<month>l": its long name on the today card.
inline std::string Month(int month) {
    return "m" + std::to_string(month);
}
inline std::string MonthLong(int month) {
    return Month(month) + "l";
}

inline const std::string text_monthReward = "text_monthReward";  // {0}: the month's name
inline const std::string Dayint = "Dayint";                      // {0}: the day number
inline const std::string Synchronizing = "Synchronizing";

inline const std::vector<std::string>& Fixed() {
    static const std::vector<std::string> ids = {
        text_monthReward, Dayint, Synchronizing,
        // Tips: the TipType names and the tip texts.
        "TokenReward", "tip_reward_title", "tip_no_ads", "tip_not_enough", "tip_saved",
        "toast_save_finish",
        // Buttons.
        "btn_ok", "btn_cancel", "btn_claim", "btn_claim_double", "btn_watch", "btn_continue",
        "btn_restart", "btn_delete", "btn_share", "btn_download", "btn_buy", "btn_close",
        "btn_free",
        // The daily gift.
        "gift_title", "gift_claimed", "gift_tomorrow", "gift_premium",
        // Dialogs.
        "dialog_restart", "dialog_delete", "dialog_update", "dialog_unlock_theme",
        // Settings.
        "set_title", "set_sound", "set_vibrate", "set_autocolor", "set_layercolor", "set_restore",
        "set_rate", "set_privacy", "set_terms", "set_contact", "set_version",
        // Tools and home tabs.
        "tool_hint", "tool_bucket", "tool_dropper", "tool_brush", "tab_library", "tab_daily",
        "tab_themes", "tab_mywork", "tab_shop", "tab_inprogress", "tab_complete", "mywork_empty",
        // The painting tutorial's bubbles.
        "guide_choose_color", "guide_zoom", "guide_paint",
        // The painting screen's HUD.
        "btn_back",
        // The first run and the picture overlay.
        "guide_title", "guide_subtitle", "privacy_title", "privacy_text", "privacy_agree",
        "privacy_refuse", "loading_picture", "badge_ad",
        // The picture card.
        "card_unlock", "card_remove_logo", "card_congrats", "card_replay",
        // Small rewards while painting.
        "reward_video_badge", "ladder_title", "ladder_watch", "ladder_next", "ladder_complete"};
    return ids;
}

// The local sign-in prompt.
inline const std::string sign_in_as = "sign_in_as";  // {0}: the account
inline const std::string btn_sign_in = "btn_sign_in";

// The shared dialogs and the tip frames.
inline const std::vector<std::string>& Dialogs() {
    static const std::vector<std::string> ids = {
        "tip_no_network",      "tip_buy_token_success", "tip_unlock_theme",
        "tip_download_failed", "tip_remove_logo",       "tip_version_force",
        "btn_update",          "TipTracking",           "btn_allow",
        "btn_not_now",         "tip_many_reward_title", "tip_sign_in_failed",
        "tip_sign_out",        "btn_sign_out",          "tip_resolve_link",
        "btn_more_diamond",    "tip_pick_colour",       "tip_dump_confirm",
        "tip_delete_account",  "month_not_complete"};
    return ids;
}

// The Christmas tree's progress widgets.
inline const std::string christmas_tree_progress = "christmas_tree_progress";
inline const std::string christmas_tree_expand = "christmas_tree_expand";

// The account row, the settings page, the achievements page and the home dialogs.
inline const std::vector<std::string>& Account() {
    static const std::vector<std::string> ids = {
        "sign_row_hint",      "btn_delete_account", "sign_panel_text", "sign_with_account",
        "sign_last_sync",     "set_user_id",        "set_pattern",     "notes_title",
        "notes_1_a",          "notes_1_b",          "notes_1_c",       "notes_1_d",
        "rate_title",         "rate_text",          "btn_rate",        "achv_page_title",
        "text_sumachievment", "achv_done"};
    return ids;
}

// The theme list and the theme buy pop-up.
inline const std::vector<std::string>& Themes() {
    static const std::vector<std::string> ids = {"theme_locked",       "theme_unlocked",
                                                 "theme_empty_locked", "theme_empty_open",
                                                 "theme_buy",          "theme_buy_hint"};
    return ids;
}

// The theme page's copy of the theme list's switch.
inline const std::vector<std::string>& ThemePage() {
    static const std::vector<std::string> ids = {"themepage_locked", "themepage_open", "btn_buy",
                                                 "tab_themes"};
    return ids;
}

// The shop page, its packs and the theme advert.
inline const std::vector<std::string>& Shop() {
    static const std::vector<std::string> ids = {"Hint",
                                                 "Bucket",
                                                 "Dropper",
                                                 "Brush",
                                                 "shop_gift",
                                                 "shop_gift_starter",
                                                 "shop_gift_painter",
                                                 "pp_theme_tap"};
    return ids;
}

// The daily tab, the calendar and the month page.
inline const std::vector<std::string>& Daily() {
    static const std::vector<std::string> ids = {
        "tab_daily", "calendar_title", "btn_back", "btn_close", "Sun.", "Mon.",
        "Tue.",      "Wed.",           "Thu.",     "Fri.",      "Sat."};
    return ids;
}

// The Christmas event: the home's button, its pop-up and the showcase's controls.
inline const std::string xmas_button_title = "xmas_button_title";
inline const std::string xmas_days_left = "xmas_days_left";    // {0}: whole days
inline const std::string xmas_hours_left = "xmas_hours_left";  // {0}: hours
inline const std::string xmas_ended = "xmas_ended";
inline const std::string xmas_popup_title = "xmas_popup_title";
inline const std::string xmas_popup_text = "xmas_popup_text";
inline const std::string xmas_continue = "xmas_continue";
inline const std::string xmas_closed = "xmas_closed";
inline const std::string xmas_toast_locked = "xmas_toast_locked";  // {0}: the goal
inline const std::string xmas_reward_title = "xmas_reward_title";
inline const std::string xmas_reward_text = "xmas_reward_text";
inline const std::string xmas_reward_ok = "xmas_reward_ok";
inline const std::vector<std::string>& Christmas() {
    static const std::vector<std::string> ids = {
        xmas_button_title, xmas_days_left,    xmas_hours_left,  xmas_ended,
        xmas_popup_title,  xmas_popup_text,   xmas_continue,    xmas_closed,
        xmas_toast_locked, xmas_reward_title, xmas_reward_text, xmas_reward_ok};
    return ids;
}

}  // namespace TextIds
