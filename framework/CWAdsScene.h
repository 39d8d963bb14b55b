#pragma once
// The ad placement names handed to the ads service; they also reach analytics, so they stay
// exactly as the service knows them even where they differ from the field names.
#include <string>

struct CWAdsScene {
    static inline const std::string Reward_DailyGift = "Reward_DailyGift";
    static inline const std::string Reward_ManyRewardDouble = "ManyRewardDouble";
    static inline const std::string Reward_UnlockGraph = "UnlockGraph";
    static inline const std::string Reward_ToolAdsGetDoubleReward = "ToolAdsGetDoubleReward";
    static inline const std::string Reward_RemoveLogo = "RemoveLog";
    static inline const std::string Reward_ToolAdsGetReward = "ToolAdsGetReward";
    static inline const std::string Reward_ShopGetDiamond = "ShopGetDimond";
    static inline const std::string Interstitial_GamePauseResume = "GamePauseResume";
    static inline const std::string Interstitial_GraphBack = "GraphBack";
    static inline const std::string Interstitial_PlayGraph = "PlayGraph";
    static inline const std::string Interstitial_CompleteColor = "CompleteColor";

    CWAdsScene() = delete;
};
