// Gives a data folder in a player's standing: past the tutorial, the privacy terms agreed,
// today's gift taken, 500 tokens, and one picture started (its first region ids filled; ids it
// lacks are dropped when it opens). The completed pictures come from the game's own auto-play
// before this runs.
#include <cstdio>
#include <memory>

#include "data/DataManager.h"
#include "engine/storage/Settings.h"
#include "tests/app/SeedFolder.h"

namespace {
constexpr const char* kStarted = "builtin_owl";
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: progress_seed DATA_DIR\n");
        return 2;
    }
    auto engine = OpenSeedFolder(argv[1]);
    if (!DataManager::gameData || DataManager::GetGraphDataLength() == 0) {
        std::fprintf(stderr, "progress_seed: the folder holds no pictures\n");
        return 1;
    }
    auto started = DataManager::CreateGraphData(kStarted);
    for (int id = 0; id < 30; ++id) started->AddBlockID(id);
    started->CompletePercent = 0.4f;
    if (!DataManager::SaveSinglePainting(started)) return 1;
    DataManager::SetGuide(100);
    DataManager::AgreePrivacy();
    DataManager::SetToken(500);
    DataManager::DailyGiftGet(DailyGiftType::Ordinary);
    DataManager::SaveAll();
    engine->Prefs().Save();
    std::printf("progress_seed: %d pictures, %d completed, %d tokens\n",
                DataManager::GetGraphDataLength(), DataManager::GetCompleteGraphCount(),
                DataManager::GetToken());
    return 0;
}
