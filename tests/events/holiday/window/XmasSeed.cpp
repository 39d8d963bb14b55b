// Seeds a data folder for the event's window test: twelve built-in pictures completed on 10
// December (Asia/Shanghai) with their painted snapshots. Prints their ids.
#include <cstdio>
#include <ctime>
#include <memory>

#include "data/DataManager.h"
#include "engine/core/Clocks.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/app/SeedFolder.h"
#include "tests/events/holiday/SeasonSnapshot.h"

// Exit codes: 2 for a missing argument, 1 for a short catalogue or a failed write, 0 when all is
// saved.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: xmas_seed DATA_DIR\n");
        return 2;
    }
    auto engine = OpenSeedFolder(argv[1]);
    // The loop below indexes the first twelve entries, so a shorter catalogue is refused here.
    if (!DataManager::CData || DataManager::CData->ListAllData.size() < 12) {
        std::fprintf(stderr, "xmas_seed: no catalogue\n");
        return 1;
    }
    for (int k = 0; k < 12; ++k) {
        const std::string id = DataManager::CData->ListAllData[k]->GraphID;
        auto g = DataManager::CreateGraphData(id);
        g->CompletePercent = 1;
        // The index is the minute, giving distinct times in order from 20:00 to 20:11.
        g->completionTimestamp = engine::WallClock::FromLocal(2025, 12, 10, 20, k, 0);
        auto png = SeasonSnapshotPng(id, k);
        // A failed write returns before SaveAll below, so the completed records are not saved by
        // it without their snapshots.
        if (!engine::WriteFileAtomic(engine::Paths::Current().data / (id + "c.png"),
                                     {reinterpret_cast<const char*>(png.data()), png.size()}))
            return 1;
        std::printf("%s\n", id.c_str());
    }
    DataManager::SaveAll();
    engine->Prefs().Save();
    return 0;
}
