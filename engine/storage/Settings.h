#pragma once
// Stored settings: a persistent store of int, float and string values by key, kept in one
// SQLite database in the data folder. A change is visible at once; Flush (run by the frame
// loop at the end of every frame that changed something) makes it durable. A last good copy of
// the database ("<file>.bak", renewed by KeepCopy) takes its place when the database does not
// open or read.
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

class Settings {
  public:
    explicit Settings(const std::filesystem::path& databaseFile);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    // A key stored with another type reads as the default.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const;
    // The stored value as text whatever its type (a number in decimal), or nothing when the key
    // is absent; `isString` tells whether it is stored as a string.
    std::optional<std::string> GetAnyAsText(const std::string& key, bool* isString = nullptr) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes pending changes now; false (with a log line) when the database refused them,
    // in which case they stay pending for the next try.
    bool Save();
    bool Dirty() const;
    // Writes the committed store to the last good copy (atomically, beside the database);
    // false, with a log line, when it could not be written.
    bool KeepCopy();
    std::filesystem::path CopyPath() const;

    // The store of the running engine.
    static Settings* Current();
    static void SetCurrent(Settings* settings);

  private:
    using Value = std::variant<int, float, std::string>;
    void Set(const std::string& key, Value value);
    bool Open(const std::filesystem::path& file);
    bool LoadAll();
    void Close();
    bool RestoreCopy();

    mutable std::mutex mutex_;
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value> values_;
    std::map<std::string, std::optional<Value>> pending_;  // nullopt: delete
    bool pendingDeleteAll_ = false;
};

}  // namespace engine
