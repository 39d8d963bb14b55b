/*
 * Collects breadcrumbs in memory, mirrors them to a file on request and removes that file once the
 * start has passed. AddDumpContext opens the dump by itself through InitDump, so callers need no
 * set-up beyond Flag_Enable. Files left by other runs are handed to Uploader by UpdateDumpFile.
 */
#include "framework/CWDump.h"

#include <filesystem>
#include <random>

#include <fmt/format.h>

#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace fs = std::filesystem;

namespace {
std::string NowText() {
    auto now = engine::Engine::Get().Wall().UnixNow();
    std::tm tm = engine::WallClock::Local(now);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", tm.tm_year + 1900, tm.tm_mon + 1,
                       tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

// Rewrites the whole file from FileContext each time, so the file holds the complete text up to
// the latest breadcrumb.
void WriteDump() {
    engine::WriteFileAtomic(CWDump::FilePath, CWDump::FileContext);
}
}  // namespace

void CWDump::InitDump() {
    if (!Flag_Enable || flag_init) return;
    flag_init = true;
    std::random_device rd;
    FileName = fmt::format("{}Dump.dump", std::uniform_int_distribution<int>(0, 9999)(rd));
    FilePath = (engine::Paths::Current().data / FileName).string();
    const auto& device = engine::Device::Current();
    FileContext = device.uniqueIdentifier + " " + NowText() + "\n" + device.model + " " +
                  device.name + " " + device.type + "\n";
    // The empty file appears even with Flag_WriteFile off; the header built above reaches the disk
    // only with the first WriteDump.
    engine::WriteFileAtomic(FilePath, "");
    engine::Log::Info(" InitDump ");
    engine::Log::Info("InitDump path " + FilePath);
}

void CWDump::AddDumpContext(const std::string& text) {
    if (!Flag_Enable) return;
    InitDump();
    std::string line = text + " " + fmt::format("{}", engine::Time::realtimeSinceStartup());
    FileContext += line + "\n";
    if (Flag_Log) engine::Log::Info(line);
    if (Flag_WriteFile) WriteDump();
}

void CWDump::PassDump() {
    if (!Flag_Enable) return;
    // The breadcrumb goes first because it may write the file. A breadcrumb added after the
    // removal creates the file again when Flag_WriteFile is on.
    AddDumpContext("Pass Dump " + FileName);
    if (flag_Pass_DeleteFile) {
        std::error_code ec;
        fs::remove(FilePath, ec);
    }
}

void CWDump::UpdateDumpFile() {
    if (!Flag_Enable || !Flag_UpdateDumpFile) return;
    // Paths are gathered before anything is deleted, so the folder does not change under the
    // iterator.
    std::vector<fs::path> dumps;
    std::error_code ec;
    // Stepped with an error code: a folder that fails mid-listing must not throw here.
    fs::directory_iterator it(engine::Paths::Current().data, ec), end;
    for (; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".dump") dumps.push_back(it->path());
    engine::Log::Info(fmt::format("Dump UpdateDumpFile Start {}", dumps.size()));
    for (auto& file : dumps) {
        // This run's own dump is still in use and is not sent.
        if (file.filename() == FileName) continue;
        auto content = engine::ReadFile(file);
        if (!content) continue;
        // The time in the id is that of the upload; the dump's own start time is in its header.
        std::string id = engine::Device::Current().uniqueIdentifier + " " + NowText();
        // Without a working upload the file stays for the next start.
        if (!Uploader || !Uploader(id, *content)) continue;
        fs::remove(file, ec);
    }
}

void CWDump::Log(const std::string& text) {
    if (!Flag_Enable) return;
    engine::Log::Info("Dump:<color=red>" + text + "</color>");
}
