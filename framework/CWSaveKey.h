/*
 * Gives the stored key strings one spelling shared by every reader and writer. A changed string
 * would no longer find the value saved under the old one, while a field can be renamed freely.
 */
#pragma once
// The keys of the player record's typed key-value stores. The misspelt ones are stored keys and
// must stay exactly as they are.
#include <string>

struct CWSaveKey {
    static inline const std::string Key_RestoreFromVersion13 = "RestoreFromVersion13";
    static inline const std::string Key_RestoreFromVersion19 = "RestoreFromVersion19";
    static inline const std::string Key_Vibrate = "Vibrate";
    static inline const std::string Key_Music = "Music";
    static inline const std::string Key_AutoColor = "AutoColor";
    static inline const std::string Key_LayerColor = "LayerColor";
    static inline const std::string Key_AgreePrivacy = "AgreePrivacy";
    static inline const std::string Key_FirstAdsGetGraph = "FirstAdsGetGraph";
    static inline const std::string Key_HintCount = "HintCount";
    // Field and stored text differ here: the key says Count, not Color.
    static inline const std::string Key_FillCurrentColor = "FillCurrentCount";
    static inline const std::string Key_DropperCount = "DropperCount";
    static inline const std::string Key_BrushCount = "BrushCount";
    static inline const std::string Key_MskID = "MskID";
    static inline const std::string Key_Token = "Token";
    static inline const std::string Key_LastLoginTime = "LastLoginTime";
    static inline const std::string Key_GuideIndex = "GuideIndex";
    static inline const std::string Key_InGameRewardID = "InGameRewardID";
    static inline const std::string Key_InGameRewardRecordTime = "InGameRewardRecordTime";
    // Does not follow the pattern of the two InGameReward keys above; search saved data for this
    // short form.
    static inline const std::string Key_InGameReward_Get_Time = "IGR_GETTIME";
    static inline const std::string Key_PlayGraph = "PlayGraph";
    static inline const std::string Key_DailyGift_Ordinary_Count = "DailyOrdinaryCount";
    // Only the date key has the letters swapped; the count key above is spelt "Ordinary".
    static inline const std::string Key_DailyGift_Ordinary_Date = "DailyOrdianryDate";
    // "Premuim" is the stored spelling in both the count and the date key.
    static inline const std::string Key_DailyGift_Premuim_Count = "DailyPremuimCount";
    static inline const std::string Key_DailyGift_Premuim_Date = "DailyPremuimDate";

    // Holds constants only, so no instance can be made.
    CWSaveKey() = delete;
};
