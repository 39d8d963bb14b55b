/*
 * Gives senders and listeners one shared spelling of each name, as static inline strings, so the
 * header can be included in many sources and still define one object per name. The text decides
 * what matches, not the identifier: giving two constants the same text would make them one name to
 * whatever compares them. Each text below is distinct, and a new one has to keep it so.
 */
#pragma once
// The names of the bus events, and the keys that travel inside value tables (never dispatched).
// Names are compared as exact, case-sensitive strings.
#include <string>

struct MsgEvent {
    static inline const std::string Msg_ReflashAllUI = "0000000";
    // Begins with the full text of Msg_ReflashAllUI, so a prefix match would mix the two up.
    static inline const std::string MsgReflashTopBanner = "0000000topbanner";
    // Leading zeros count, because these are strings: "000001" and "1" are different names.
    static inline const std::string Msg_UpdateItem = "000001";
    static inline const std::string Msg_ReflashItem = "100001";
    static inline const std::string Msg_UMainGridScroll = "000003";
    static inline const std::string Msg_ReflashDot = "000011";
    static inline const std::string Msg_ReflashHint = "000002";
    static inline const std::string Msg_ReflashTool = "000333";
    static inline const std::string Msg_ReflashAutoChangeColor = "500001";
    static inline const std::string Msg_ShowDaily = "000005";
    static inline const std::string Msg_ClosedDaily = "000004";
    static inline const std::string Msg_ReflashDaily = "000006";
    static inline const std::string Msg_UpdateMonthDailyUI = "81";
    static inline const std::string Msg_UpdateMonthDailyPerMonthValue = "82";
    static inline const std::string Msg_ReflashMSK = "91";
    static inline const std::string Msg_SelectCategory = "301";
    static inline const std::string Msg_UnSelectCategory = "302";
    static inline const std::string Msg_SortCategory = "303";
    static inline const std::string Msg_Guide = "4000";
    static inline const std::string Msg_TokenChange = "5000";
    static inline const std::string Msg_TokenRewardInGamePabel = "5001";
    static inline const std::string Msg_ThemeUnlock = "6000";
    static inline const std::string Msg_CompleteThemeGraph = "6001";
    static inline const std::string Msg_ReflashFontAssets = "7001";
    static inline const std::string Msg_ReflashAchievement = "8001";
    static inline const std::string Msg_StopBannerAutoRoll = "90001";
    static inline const std::string Msg_ContinueBannerAutoRoll = "90002";
    static inline const std::string Msg_ReflashRemoveLogo = "RemoveLogo";
    static inline const std::string Msg_ManyReward = "ManyReward";
    static inline const std::string Msg_DailyGiftReflash = "DailyGiftReflash";
    static inline const std::string Key_DoubleRewardsFlag = "DoubleRewardsFlag";
    static inline const std::string Key_RemoteFetchComplete = "RemoteFetchComplete";
    static inline const std::string Key_FirebaseInit = "FirebaseInit";
    // The text differs from the identifier here, so look for both when tracing its use.
    static inline const std::string Key_InGameRewardCountDownComplete = "0xIGCDC";
    static inline const std::string KeyShowCalendar = "ShowCalendar";

    // The members are all static, so an object would hold nothing; trying to create one fails to
    // compile.
    MsgEvent() = delete;
};
