#pragma once
// The app tests that tap the home grid start past this release's update notes, which a first
// start shows over the home screen: the deployment setting turns them off while this lives.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/Config.h"

class NoUpdateNotes {
  public:
    NoUpdateNotes() {
        const auto file = std::filesystem::temp_directory_path() /
                          ("tessera-no-notes-" + std::to_string(::getpid()) + ".json");
        std::ofstream(file) << R"({"UpdateNotesVersion": 0})";
        engine::Config::SetCurrent(engine::Config::Load(file));
        std::filesystem::remove(file);
    }
    ~NoUpdateNotes() { engine::Config::SetCurrent(engine::Config()); }
    NoUpdateNotes(const NoUpdateNotes&) = delete;
    NoUpdateNotes& operator=(const NoUpdateNotes&) = delete;
};
