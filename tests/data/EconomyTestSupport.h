#pragma once
// Small fixtures of the economy tests: a fixed time zone, a folder of built-in tables made by
// the test, bus and cloud-hook recorders.
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "data/AchievementConfigure.h"
#include "data/DataManager.h"
#include "engine/storage/Paths.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ScopedTimeZone.h"
#include "framework/CWNotificationDelegateCenter.h"

using TzScope = engine::test::ScopedTimeZone;

// Built-in resources from a folder the test fills; the game's own folder comes back after it.
// Make it after the engine: starting an engine sets the resource folder again.
class ResourceScope {
  public:
    ResourceScope() : previous_(engine::Paths::Current()) {
        engine::Paths paths = previous_;
        paths.resources = dir_.path();
        engine::Paths::SetCurrent(paths);
    }
    ~ResourceScope() { engine::Paths::SetCurrent(previous_); }
    // Writes "<path>.csv" with each row ended by CR LF.
    void Table(const std::string& path, const std::vector<std::string>& rows) {
        auto file = dir_.path() / (path + ".csv");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        for (auto& row : rows) out << row << "\r\n";
    }

  private:
    engine::test::TempDir dir_;
    engine::Paths previous_;
};

// Counts the dispatches of some bus events while it lives.
class EventCounter {
  public:
    explicit EventCounter(std::vector<std::string> names) : names_(std::move(names)) {
        counts_.assign(names_.size(), 0);
        for (size_t i = 0; i < names_.size(); ++i)
            Torvesk::CWNotificationDelegateCenter::addEventListener(
                names_[i],
                Torvesk::CWOnNotificationDelegate(
                    nullptr,
                    "EventCounter" + std::to_string(reinterpret_cast<std::uintptr_t>(this)),
                    [this, i](const Torvesk::Notification&) { ++counts_[i]; }));
    }
    ~EventCounter() {
        for (auto& name : names_) Torvesk::CWNotificationDelegateCenter::removeEventListener(name);
    }
    int Count(const std::string& name) const {
        for (size_t i = 0; i < names_.size(); ++i)
            if (names_[i] == name) return counts_[i];
        return -1;
    }

  private:
    std::vector<std::string> names_;
    std::vector<int> counts_;
};

// Records the reasons the upload hook is called with while it lives.
class UploadRecorder {
  public:
    UploadRecorder() {
        DataManager::UploadUserData = [this](const std::string& reason) {
            reasons.push_back(reason);
        };
    }
    ~UploadRecorder() { DataManager::UploadUserData = nullptr; }
    std::vector<std::string> reasons;
};

// The game's own achievement table, read as at start-up, and emptied again afterwards.
class BuiltInAchievements {
  public:
    BuiltInAchievements() {
        AchievmentConfigureManager::ListData.clear();
        AchievmentConfigureManager::LoadAchievementConfigure();
    }
    ~BuiltInAchievements() { AchievmentConfigureManager::ListData.clear(); }
};
