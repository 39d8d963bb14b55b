/*
 * Writes the ads record as indented JSON and reads it back, giving none for text that isn't a JSON
 * object.
 */
#include "services/AdsRecordData.h"

#include "engine/serialization/Json.h"

std::string AdsRecordData::ToJson() const {
    engine::Json json = {{"NewUse", NewUse}};
    return json.dump(4);
}

std::optional<AdsRecordData> AdsRecordData::FromJson(const std::string& text) {
    auto json = engine::ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    AdsRecordData record;
    // A missing member keeps the default, so {} reads as a new record; an unreadable one rejects
    // the whole text.
    if (json->contains("NewUse") && !engine::JsonRead(*json, "NewUse", record.NewUse))
        return std::nullopt;
    return record;
}
