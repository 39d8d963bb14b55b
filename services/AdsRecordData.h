#pragma once
// The ads' stored record ("AdsData"): whether the app's first start is still to be recorded.
#include <optional>
#include <string>

struct AdsRecordData {
    bool NewUse = true;

    // The stored text: pretty-printed JSON with the one member.
    std::string ToJson() const;
    // None when the text is not such a record.
    static std::optional<AdsRecordData> FromJson(const std::string& text);
};
