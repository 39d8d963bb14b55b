// The clip files among the built-in resources load, with the clips their graphics play and
// keys only on the parts those graphics have.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/anim/ClipSet.h"
#include "engine/log/Log.h"
#include "engine/storage/Paths.h"

using namespace engine;

namespace {

struct ClipFile {
    std::string path;
    std::vector<std::string> clips;  // in name order
    std::set<std::string> parts;
};

TEST(ClipResources, EveryClipFileLoadsWithTheClipsAndPartsOfItsGraphic) {
    const std::vector<ClipFile> files{
        {"Anim/LogoBrush", {"idle", "in"}, {"Brush"}},
        {"Anim/DrawLineFinger", {"draw"}, {"Finger"}},
        {"Anim/CompleteAnimation",
         {"idle", "in", "init"},
         {"Badge", "StarLeft", "StarRight", "StarTop"}},
    };
    std::set<std::string> listed;
    for (const ClipFile& f : files) {
        SCOPED_TRACE(f.path);
        listed.insert(std::filesystem::path(f.path).filename().string());
        LogCapture log;
        ClipSetPtr set = ClipSet::Load(f.path);
        ASSERT_TRUE(set) << ::testing::PrintToString(log.Lines());
        EXPECT_EQ(set->Names(), f.clips);
        for (const std::string& name : set->Names())
            for (const auto& [part, channels] : set->Find(name)->parts)
                EXPECT_TRUE(f.parts.count(part)) << name << " keys " << part;
    }
    // A new file gets a row here.
    for (const auto& entry :
         std::filesystem::directory_iterator(Paths::Current().resources / "Anim")) {
        if (entry.path().extension() != ".json") continue;
        EXPECT_TRUE(listed.count(entry.path().stem().string())) << entry.path();
    }
}

}  // namespace
