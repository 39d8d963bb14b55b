/*
 * Keeps typed key-value settings in memory, backed by one SQLite table. Construction fills values_
 * from the database, or failing that from the copy KeepCopy made, or else starts a new database.
 * From then on getters read only values_, while setters and deletes change it at once and note the
 * change in pending_ for Save to write in a single transaction. Those calls hold mutex_; opening,
 * loading and closing happen during construction and destruction without it.
 */
#include "engine/storage/Settings.h"

#include <sqlite3.h>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {
// Not owned: the destructor clears it when the current instance goes away.
Settings* gCurrent = nullptr;

// These numbers are stored in the type column, so changing one would make existing databases read
// back wrongly.
enum Type { kInt = 0, kFloat = 1, kString = 2 };

bool Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
    Log::Error(fmt::format("Settings: {} ({})", err ? err : "error", sql));
    sqlite3_free(err);
    return false;
}
}  // namespace

Settings* Settings::Current() {
    return gCurrent;
}
void Settings::SetCurrent(Settings* settings) {
    gCurrent = settings;
}

Settings::Settings(const std::filesystem::path& file) : file_(file) {
    // LoadAll needs the handle and table that Open sets up, so the order matters.
    if (Open(file) && LoadAll()) return;
    // A damaged database is kept aside for recovery, with its write-ahead log (which must not
    // be replayed into another file); the game goes on with the last good copy, else a new one.
    Close();
    SetAside(file);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file;
        side += suffix;
        SetAside(side);
    }
    // RestoreCopy writes to the original path, which is why the damaged files had to be moved
    // first.
    if (RestoreCopy()) return;
    // If even a new database fails, db_ ends up null: values still work in memory, but Save
    // returns false when there is something to write.
    if (!Open(file) || !LoadAll()) {
        Log::Error("Settings: cannot open " + file.string() + "; settings are not kept");
        Close();
    }
}

// A failed sqlite3_open can still leave a handle to release, and a failed LoadAll some rows in
// values_; both are dropped here. pending_ is left alone.
void Settings::Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    values_.clear();
}

std::filesystem::path Settings::CopyPath() const {
    std::filesystem::path copy = file_;
    copy += ".bak";
    return copy;
}

bool Settings::RestoreCopy() {
    const std::filesystem::path copy = CopyPath();
    std::error_code ec;
    if (!std::filesystem::exists(copy, ec)) return false;
    auto bytes = ReadFile(copy);
    if (bytes && WriteFileAtomic(file_, *bytes) && Open(file_) && LoadAll()) {
        Log::Warning("Settings: restored " + file_.string() + " from its last good copy " +
                     copy.string());
        return true;
    }
    Log::Error("Settings: the last good copy " + copy.string() + " does not read either");
    Close();
    // Removing the restored file lets the constructor start from an empty database, and setting
    // the copy aside keeps the next start from trying it again.
    std::filesystem::remove(file_, ec);
    SetAside(copy);
    return false;
}

// Copies what is committed in the database, not what waits in pending_, so Save has to come first
// for recent changes to be included.
bool Settings::KeepCopy() {
    std::lock_guard lock(mutex_);
    if (!db_) return false;
    // The online backup reads one consistent snapshot (the write-ahead log included) into
    // memory; the image is then written like every other file.
    sqlite3* copy = nullptr;
    bool ok = sqlite3_open(":memory:", &copy) == SQLITE_OK;
    if (ok) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
        ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        // A backup that was begun must be finished even if its step failed, so the test of ok
        // comes last.
        ok = backup && sqlite3_backup_finish(backup) == SQLITE_OK && ok;
    }
    sqlite3_int64 size = 0;
    unsigned char* image = ok ? sqlite3_serialize(copy, "main", &size, 0) : nullptr;
    if (!image && copy) Log::Error(std::string("Settings: cannot copy: ") + sqlite3_errmsg(copy));
    ok = image && WriteFileAtomic(CopyPath(), std::string_view(reinterpret_cast<char*>(image),
                                                               static_cast<size_t>(size)));
    // The image is allocated by SQLite and is freed only after the write, which reads straight
    // from it.
    sqlite3_free(image);
    sqlite3_close(copy);
    return ok;
}

Settings::~Settings() {
    // Save needs the open handle, so it runs before Close.
    Save();
    Close();
    if (gCurrent == this) gCurrent = nullptr;
}

bool Settings::Open(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) return false;
    // Waits up to 2000 ms for a lock held by another connection before giving up.
    sqlite3_busy_timeout(db_, 2000);
    // With a write-ahead log, FULL syncs the log at each commit, so a committed save survives a
    // power loss.
    return Exec(db_, "PRAGMA journal_mode=WAL;") && Exec(db_, "PRAGMA synchronous=FULL;") &&
           Exec(db_,
                "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, "
                "type INTEGER NOT NULL, ivalue INTEGER, fvalue REAL, svalue TEXT);");
}

bool Settings::LoadAll() {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, ivalue, fvalue, svalue FROM settings;", -1,
                           &stmt, nullptr) != SQLITE_OK) {
        Log::Error(std::string("Settings: cannot read: ") + sqlite3_errmsg(db_));
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        switch (sqlite3_column_int(stmt, 1)) {
            case kInt:
                values_[key] = sqlite3_column_int(stmt, 2);
                break;
            case kFloat:
                values_[key] = static_cast<float>(sqlite3_column_double(stmt, 3));
                break;
            // Any other type number is read as text too. The byte count is asked for after the
            // text, and keeps strings with embedded zero bytes whole.
            default: {
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 4));
                int len = sqlite3_column_bytes(stmt, 4);
                values_[key] = std::string(text ? text : "", static_cast<size_t>(len));
            }
        }
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        // Half a store read would look like a first start: treat it as damaged.
        Log::Error(std::string("Settings: read failed: ") + sqlite3_errstr(rc));
        return false;
    }
    return true;
}

void Settings::Set(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    // Copy first, move second: the other way round would store an emptied value. Setting a key to
    // 3 and then 5 before a Save leaves one pending entry, 5.
    values_[key] = value;
    pending_[key] = std::move(value);
}

void Settings::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void Settings::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void Settings::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

int Settings::GetInt(const std::string& key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // No conversion between types: a key stored as float 2.0 gives the default here.
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

float Settings::GetFloat(const std::string& key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

std::optional<std::string> Settings::GetAnyAsText(const std::string& key, bool* isString) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (isString) *isString = std::holds_alternative<std::string>(it->second);
    return std::visit(
        [](const auto& v) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                return v;
            else
                return fmt::format("{}", v);
        },
        it->second);
}

bool Settings::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.count(key) > 0;
}

void Settings::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    values_.erase(key);
    // An empty optional marks a deletion, which Save turns into a DELETE for that key.
    pending_[key] = std::nullopt;
}

void Settings::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    // Earlier changes no longer matter once the table is to be emptied; later ones collect in
    // pending_ and are written after the DELETE.
    pending_.clear();
    pendingDeleteAll_ = true;
}

bool Settings::Dirty() const {
    std::lock_guard lock(mutex_);
    return pendingDeleteAll_ || !pending_.empty();
}

bool Settings::Save() {
    std::lock_guard lock(mutex_);
    if (!pendingDeleteAll_ && pending_.empty()) return true;
    if (!db_) return false;
    // IMMEDIATE takes the write lock up front, so a busy database shows here, before anything has
    // changed.
    if (!Exec(db_, "BEGIN IMMEDIATE;")) return false;
    bool ok = !pendingDeleteAll_ || Exec(db_, "DELETE FROM settings;");
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    ok = ok &&
         sqlite3_prepare_v2(db_,
                            "INSERT OR REPLACE INTO settings(key, type, ivalue, fvalue, svalue) "
                            "VALUES(?1, ?2, ?3, ?4, ?5);",
                            -1, &put, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?1;", -1, &del, nullptr) ==
             SQLITE_OK;
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* stmt = value ? put : del;
        sqlite3_reset(stmt);
        // Cleared parameters are NULL, so no column carries over from the row before: an int 5 is
        // stored as type 0 and ivalue 5, with fvalue and svalue NULL.
        sqlite3_clear_bindings(stmt);
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value) {
            if (auto* i = std::get_if<int>(&*value)) {
                sqlite3_bind_int(stmt, 2, kInt);
                sqlite3_bind_int(stmt, 3, *i);
            } else if (auto* f = std::get_if<float>(&*value)) {
                sqlite3_bind_int(stmt, 2, kFloat);
                sqlite3_bind_double(stmt, 4, *f);
            } else {
                auto& s = std::get<std::string>(*value);
                sqlite3_bind_int(stmt, 2, kString);
                sqlite3_bind_text(stmt, 5, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
        }
        ok = sqlite3_step(stmt) == SQLITE_DONE;
    }
    // Logged before the finalize calls, since sqlite3_errmsg describes the most recent call on the
    // connection.
    if (!ok) Log::Error(std::string("Settings: save failed: ") + sqlite3_errmsg(db_));
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (ok && Exec(db_, "COMMIT;")) {
        // Pending changes are forgotten only after the commit; after a rollback they stay, and the
        // next Save tries them all again.
        pending_.clear();
        pendingDeleteAll_ = false;
        return true;
    }
    Exec(db_, "ROLLBACK;");
    return false;
}

}  // namespace engine
