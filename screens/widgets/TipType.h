#pragma once
// What a screen names when it shows a tip: the tip's type (values as stored) and the table of
// values the tip reads.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "data/MonthDailyData.h"
#include "screens/widgets/HolidayItems.h"
#include "screens/widgets/UHUD.h"

enum class TipType {
    Download = 0,
    BuyTokenSuccess = 4,
    UnlockTheme = 5,
    DownloadFailed = 6,
    MonthReward = 7,
    RemoveLogo = 8,
    TokenReward = 9,
    VersionUpdateTips = 10,
    TipAutoColor = 11,
    TipLayerColor = 12,
    TipTracking = 13,
    ManyReward = 15,
    SignInSilentFailed = 16,
    SignOutConfirm = 17,
    ResolveLink = 18,
    NonEnoughDiamond = 100,
    HintBucketTips = 110,
    DumpConfirm = 300,
    DeleteAccount = 400,
};

// Every tip type, in value order.
const std::vector<TipType>& AllTipTypes();
std::string TipTypeName(TipType tip);
// The type of an enumeration name ("TipAutoColor"), as settings rows name their tips.
std::optional<TipType> TipTypeFromName(const std::string& name);

// Keys: "value" (string), "reward" (int), "ads" (bool), "DMonthDaily", "ManyReward" (the
// reward list), "DoubleRewardsFlag" (int multiplier), "HUD" (the bar to fly to), "OnSettled"
// (told once when the reward list has been handed to the player).
using Hashtable =
    std::map<std::string, std::variant<int, bool, std::string, std::vector<HolidayItems>,
                                       DMonthDailyPtr, engine::Ref<UHUD>, std::function<void()>>>;

// The value under `key` when it holds a T.
template <class T>
const T* TableValue(const Hashtable& table, const std::string& key) {
    auto it = table.find(key);
    return it == table.end() ? nullptr : std::get_if<T>(&it->second);
}
