/*
 * Converts tip types to names and back through one table, Names(), from which the list of types is
 * also built. A type added to the enumeration needs a row there, or AllTipTypes omits it and its
 * name can't be looked up.
 */
#include "screens/widgets/TipType.h"

#include <utility>

namespace {

const std::vector<std::pair<TipType, std::string>>& Names() {
    // Built on the first call and kept from then on, so the returned reference stays valid; the
    // rows stand in value order, which AllTipTypes passes on.
    static const std::vector<std::pair<TipType, std::string>> names = {
        {TipType::Download, "Download"},
        {TipType::BuyTokenSuccess, "BuyTokenSuccess"},
        {TipType::UnlockTheme, "UnlockTheme"},
        {TipType::DownloadFailed, "DownloadFailed"},
        {TipType::MonthReward, "MonthReward"},
        {TipType::RemoveLogo, "RemoveLogo"},
        {TipType::TokenReward, "TokenReward"},
        {TipType::VersionUpdateTips, "VersionUpdateTips"},
        {TipType::TipAutoColor, "TipAutoColor"},
        {TipType::TipLayerColor, "TipLayerColor"},
        {TipType::TipTracking, "TipTracking"},
        {TipType::ManyReward, "ManyReward"},
        {TipType::SignInSilentFailed, "SignInSilentFailed"},
        {TipType::SignOutConfirm, "SignOutConfirm"},
        {TipType::ResolveLink, "ResolveLink"},
        {TipType::NonEnoughDiamond, "NonEnoughDiamond"},
        {TipType::HintBucketTips, "HintBucketTips"},
        {TipType::DumpConfirm, "DumpConfirm"},
        {TipType::DeleteAccount, "DeleteAccount"},
    };
    return names;
}

}  // namespace

const std::vector<TipType>& AllTipTypes() {
    static const std::vector<TipType> all = [] {
        std::vector<TipType> v;
        for (const auto& [tip, name] : Names()) v.push_back(tip);
        return v;
    }();
    return all;
}

std::string TipTypeName(TipType tip) {
    for (const auto& [t, name] : Names())
        if (t == tip) return name;
    // A value without a row comes back as its number: 14 gives "14", which TipTypeFromName doesn't
    // turn back into a type.
    return std::to_string(static_cast<int>(tip));
}

std::optional<TipType> TipTypeFromName(const std::string& name) {
    for (const auto& [tip, n] : Names())
        if (n == name) return tip;
    return std::nullopt;
}
