/*
 * Loads and saves named configuration tables, keeping each as a binary file in the data folder and
 * moving older forms into it. Load tries the binary file, then a JSON file, then a stored setting;
 * what it finds in an older place is written with Save, and the old copy is deleted only if that
 * succeeded. Both templates take a codec, which supplies the table type and its conversions, so
 * the catalogue and plain text follow the same path.
 */
#include "data/ConfigFileManager.h"

#include <fmt/format.h>

#include "data/CatalogueStream.h"
#include "data/LocalStore.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/serialization/Json.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "framework/StringHelper.h"

namespace fs = std::filesystem;
using LocalStore::Prefs;

namespace {

// Save and Load need four things from a codec: Table, Encode, Decode with an error text, and
// FromJson, which serves both older sources.
struct CatalogueCodec {
    using Table = MainGraphData;
    static std::string Encode(const Table& t) { return CatalogueStream::Encode(t); }
    static std::optional<Table> Decode(const std::string& bytes, std::string* error) {
        return CatalogueStream::Decode(bytes, error);
    }
    static std::optional<Table> FromJson(const std::string& text) {
        return MainGraphData::FromJson(text);
    }
};

// The theme and daily tables travel as their JSON text; an older source is taken when it is
// JSON at all, and its text is handed on unchanged.
struct TextCodec {
    using Table = std::string;
    static std::string Encode(const Table& t) { return engine::nrbf::WriteStringStream(t); }
    static std::optional<Table> Decode(const std::string& bytes, std::string* error) {
        auto text = engine::nrbf::ReadStringStream(bytes, error);
        // Applies only to text that was read, so a failed read keeps whatever reason the reader
        // gave.
        if (text && !Torvesk::StringHelper::IsUtf8(*text)) {
            if (error) *error = "the text is not UTF-8";
            return std::nullopt;
        }
        return text;
    }
    static std::optional<Table> FromJson(const std::string& text) {
        // The parsed value is thrown away; parsing serves only as the test.
        if (!engine::ParseJson(text)) return std::nullopt;
        return text;
    }
};

template <class Codec>
bool Save(const std::string& configName, const typename Codec::Table& table) {
    std::string bytes = Codec::Encode(table);
    const char* error = nullptr;
    // An empty result counts as a failed encoding, so it never replaces a file that is already
    // there.
    if (bytes.empty())
        error = "the table could not be encoded";
    else if (!engine::WriteFileAtomic(ConfigFileManager::BinaryPath(configName), bytes))
        error = "the file could not be written";
    if (!error) return true;
    engine::Log::Error(fmt::format("保存二进制文件 {} 失败: {}", configName, error));
    return false;
}

void MovedFromKeyNotice(const std::string& prefsKey) {
    engine::Log::Info(fmt::format("在存储设置的键 {} 下发现旧版数据，正在迁移到文件...", prefsKey));
}

// A binary file settles the outcome, readable or not, whereas an unreadable JSON file lets the
// search go on to the stored setting. A failed migration still returns the table and leaves the
// old copy, so the next load can try again.
template <class Codec>
std::optional<typename Codec::Table> Load(const std::string& configName,
                                          const std::string& prefsKey,
                                          ConfigFileManager::LoadReport* report) {
    using Table = typename Codec::Table;
    // Reset first, so a report reused from an earlier call carries nothing over.
    if (report) *report = {};
    // With an error code these filesystem calls report failure without throwing; a path that
    // cannot be examined counts as absent.
    std::error_code ec;

    const fs::path binary = ConfigFileManager::BinaryPath(configName);
    if (fs::exists(binary, ec)) {
        engine::Log::Info("从二进制路径读取 " + binary.string());
        std::string error;
        std::optional<Table> table;
        auto bytes = engine::ReadFile(binary);
        if (bytes)
            table = Codec::Decode(*bytes, &error);
        else
            error = "the file could not be read";
        if (table) return table;
        // The older sources are stale once a binary file exists: they are not tried.
        engine::Log::Error(fmt::format("反序列化文件 {} 失败: {}", configName, error));
        // Only content that was read and would not decode gets this treatment; a file that could
        // not be read at all is left alone.
        if (bytes) LocalStore::KeepUnreadable(binary);
        if (report) report->binaryUnreadable = true;
        return std::nullopt;
    }

    const fs::path json = ConfigFileManager::JsonPath(configName);
    if (fs::exists(json, ec)) {
        std::optional<Table> table;
        auto text = engine::ReadFile(json);
        if (text) table = Codec::FromJson(*text);
        if (table) {
            engine::Log::Info("检测到旧版 JSON 文件，正在迁移到二进制...");
            // The older file goes only once its content is safely in the binary one.
            if (Save<Codec>(configName, *table)) fs::remove(json, ec);
            return table;
        }
        engine::Log::Error(
            fmt::format("读取文件 {} 失败: {}", configName,
                        text ? "not a readable table" : "the file could not be read"));
        if (text) LocalStore::KeepUnreadable(json);
    }

    // An empty key means that there is no stored setting to look in.
    if (prefsKey.empty() || !Prefs().HasKey(prefsKey)) return std::nullopt;
    const std::string value = Prefs().GetString(prefsKey);
    if (value.empty()) return std::nullopt;
    std::optional<Table> table = Codec::FromJson(value);
    if (!table) {
        engine::Log::Error(
            fmt::format("stored \"{}\" is not a readable table; left as it is", prefsKey));
        return std::nullopt;
    }
    MovedFromKeyNotice(prefsKey);
    if (Save<Codec>(configName, *table)) {
        Prefs().DeleteKey(prefsKey);
        Prefs().Save();
    }
    return table;
}

}  // namespace

fs::path ConfigFileManager::BasePath() {
    return engine::Paths::Current().data;
}

fs::path ConfigFileManager::BinaryPath(const std::string& configName) {
    return BasePath() / (configName + ".bin");
}

fs::path ConfigFileManager::JsonPath(const std::string& configName) {
    return BasePath() / (configName + ".json");
}

// A full path, not a bare name. If it is passed as configName and the data folder is absolute,
// joining with operator/ drops the left side, so BinaryPath gives MainGraphData.json.bin in that
// folder.
std::string ConfigFileManager::CatalogueConfigName() {
    return (BasePath() / "MainGraphData.json").string();
}

std::optional<MainGraphData> ConfigFileManager::LoadCatalogue(const std::string& configName,
                                                              const std::string& prefsKey,
                                                              LoadReport* report) {
    return Load<CatalogueCodec>(configName, prefsKey, report);
}

bool ConfigFileManager::SaveCatalogue(const std::string& configName, const MainGraphData& data) {
    return Save<CatalogueCodec>(configName, data);
}

// Text from the binary file is checked only as UTF-8; text from an older source has to parse as
// JSON instead.
std::optional<std::string> ConfigFileManager::LoadText(const std::string& configName,
                                                       const std::string& prefsKey,
                                                       LoadReport* report) {
    return Load<TextCodec>(configName, prefsKey, report);
}

bool ConfigFileManager::SaveText(const std::string& configName, const std::string& text) {
    return Save<TextCodec>(configName, text);
}

// Returns the file's text unparsed, so the caller has to deal with malformed JSON. Once the file
// exists, a failed read ends the call and the stored setting is not consulted.
std::optional<std::string> ConfigFileManager::LoadConfig_Json(const std::string& configName,
                                                              const std::string& prefsKey) {
    std::error_code ec;
    const fs::path json = JsonPath(configName);
    if (fs::exists(json, ec)) {
        engine::Log::Info("从新路径读取 " + json.string());
        if (auto text = engine::ReadFile(json)) return text;
        engine::Log::Error(
            fmt::format("读取文件 {} 失败: {}", configName, "the file could not be read"));
        return std::nullopt;
    }
    if (prefsKey.empty() || !Prefs().HasKey(prefsKey)) return std::nullopt;
    std::string value = Prefs().GetString(prefsKey);
    if (value.empty()) return std::nullopt;
    MovedFromKeyNotice(prefsKey);
    if (SaveText(configName, value)) {
        Prefs().DeleteKey(prefsKey);
        Prefs().Save();
    }
    return value;
}

bool ConfigFileManager::SaveConfig_Json(const std::string& configName, const std::string& text) {
    if (engine::WriteFileAtomic(JsonPath(configName), text)) return true;
    engine::Log::Error(
        fmt::format("保存文件 {} 失败: {}", configName, "the file could not be written"));
    return false;
}

// A file that does not exist is no error, and other failures end in ec without an exception.
void ConfigFileManager::DeleteConfig(const std::string& configName) {
    std::error_code ec;
    fs::remove(JsonPath(configName), ec);
}
