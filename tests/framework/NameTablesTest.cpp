/*
 * Pins the string values behind three tables of named constants: save keys, ad scene names and
 * event names. The first test spells out values that cannot be guessed from the field names. The
 * second puts the event names into a set to show that no two are alike, then pins a few of them
 * literally. Nothing is run besides the comparisons, so a failure here means that a constant's
 * text has changed.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/CWAdsScene.h"
#include "framework/CWSaveKey.h"
#include "framework/MsgEvent.h"

// The literals are written out on purpose, because a stored value is found again only under the
// exact string it was saved with. Respelling "FillCurrentCount" to match Key_FillCurrentColor
// would make the lookup miss what was written before.
TEST(NameTables, StoredKeysThatDifferFromTheirFieldNames) {
    EXPECT_EQ(CWSaveKey::Key_FillCurrentColor, "FillCurrentCount");
    EXPECT_EQ(CWSaveKey::Key_InGameReward_Get_Time, "IGR_GETTIME");
    EXPECT_EQ(CWSaveKey::Key_DailyGift_Ordinary_Date, "DailyOrdianryDate");
    EXPECT_EQ(CWSaveKey::Key_DailyGift_Premuim_Count, "DailyPremuimCount");
    EXPECT_EQ(CWAdsScene::Reward_RemoveLogo, "RemoveLog");
    EXPECT_EQ(CWAdsScene::Reward_ShopGetDiamond, "ShopGetDimond");
    EXPECT_EQ(CWAdsScene::Reward_ManyRewardDouble, "ManyRewardDouble");
    // Compares two constants with each other instead of with a literal, so the shared text may
    // change, but only in both tables together.
    EXPECT_EQ(CWAdsScene::Interstitial_PlayGraph, CWSaveKey::Key_PlayGraph);
}

// The list is kept by hand: a new event is covered only once it is added here.
TEST(NameTables, EveryEventHasItsOwnName) {
    // Two events under one name would reach each other's listeners.
    const std::vector<std::string> names{MsgEvent::Msg_ReflashAllUI,
                                         MsgEvent::MsgReflashTopBanner,
                                         MsgEvent::Msg_UpdateItem,
                                         MsgEvent::Msg_ReflashItem,
                                         MsgEvent::Msg_UMainGridScroll,
                                         MsgEvent::Msg_ReflashDot,
                                         MsgEvent::Msg_ReflashHint,
                                         MsgEvent::Msg_ReflashTool,
                                         MsgEvent::Msg_ReflashAutoChangeColor,
                                         MsgEvent::Msg_ShowDaily,
                                         MsgEvent::Msg_ClosedDaily,
                                         MsgEvent::Msg_ReflashDaily,
                                         MsgEvent::Msg_UpdateMonthDailyUI,
                                         MsgEvent::Msg_UpdateMonthDailyPerMonthValue,
                                         MsgEvent::Msg_ReflashMSK,
                                         MsgEvent::Msg_SelectCategory,
                                         MsgEvent::Msg_UnSelectCategory,
                                         MsgEvent::Msg_SortCategory,
                                         MsgEvent::Msg_Guide,
                                         MsgEvent::Msg_TokenChange,
                                         MsgEvent::Msg_TokenRewardInGamePabel,
                                         MsgEvent::Msg_ThemeUnlock,
                                         MsgEvent::Msg_CompleteThemeGraph,
                                         MsgEvent::Msg_ReflashFontAssets,
                                         MsgEvent::Msg_ReflashAchievement,
                                         MsgEvent::Msg_StopBannerAutoRoll,
                                         MsgEvent::Msg_ContinueBannerAutoRoll,
                                         MsgEvent::Msg_ReflashRemoveLogo,
                                         MsgEvent::Msg_ManyReward,
                                         MsgEvent::Msg_DailyGiftReflash,
                                         MsgEvent::Key_DoubleRewardsFlag,
                                         MsgEvent::Key_RemoteFetchComplete,
                                         MsgEvent::Key_FirebaseInit,
                                         MsgEvent::Key_InGameRewardCountDownComplete,
                                         MsgEvent::KeyShowCalendar};
    // A set drops duplicates, so the sizes agree only when all names differ. With 35 names listed,
    // one repeated value would leave 34 in the set and fail the test.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    // This value is also the beginning of the next one. They still count as two names, because the
    // set compares whole strings.
    EXPECT_EQ(MsgEvent::Msg_ReflashAllUI, "0000000");
    EXPECT_EQ(MsgEvent::MsgReflashTopBanner, "0000000topbanner");
    EXPECT_EQ(MsgEvent::Key_InGameRewardCountDownComplete, "0xIGCDC");
}
