#include <gtest/gtest.h>

#include <filesystem>

#include "data/AutoSaveManager.h"
#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "data/LocalFileManager.h"
#include "engine/log/Log.h"
#include "engine/storage/Paths.h"
#include "painting/CWSVGManager.h"
#include "painting/TestAllSVG.h"
#include "screens/painting/AutoPlayDriver.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/PaintingPrefab.h"
#include "tests/engine/ui/UITestScene.h"

using namespace Calderwyn;
namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kPictures = {"builtin_mandala_7", "builtin_mandala_12"};

// The file name is the id with an s added, as in builtin_mandala_7s. Where it is absent the tests
// are skipped, not failed.
bool Packaged(const std::string& id) {
    return fs::exists(engine::Paths::Current().streamingAssets / "android/svg/svg" / (id + "s"));
}

// The engine scene is the first member, so it exists before the constructor creates objects and is
// destroyed only after the destructor has cleared the hooks.
struct AutoPlayScene {
    engine::test::UIScene scene;
    AutoPlayDriver* driver = nullptr;
    AutoPlayScene() {
        DataManager::LoadData();
        engine::GameObject::Create("AutoSaveManager")->AddComponent<AutoSaveManager>();
        engine::GameObject::Create("GConfigure")->AddComponent<GConfigure>()->UseJobs = true;
        // The completion sequence stamps the completion; here a stand-in does just that.
        CWSVGManager::OnWinAnimation = [](float) {
            // With no painting manager alive there is nothing to stamp. The check for a non-zero
            // completion time relies on this call.
            if (CWSVGManager* m = CWSVGManager::ShareInstance.Get())
                m->graphData->RecordCompleteData();
        };
        driver = engine::GameObject::Create("AutoPlay")->AddComponent<AutoPlayDriver>();
    }
    ~AutoPlayScene() {
        CWSVGManager::OnWinAnimation = nullptr;
        CWSVGManager::LoadPictureBundle = nullptr;
        ClearPaintingPrefabHooks();
        GamePanel::UICanvas = nullptr;
    }
    // Gives false when the driver has not finished within the frame limit, so a stuck walk fails
    // instead of hanging.
    bool RunToEnd(int maxFrames = 40000) {
        return scene.harness.StepUntil([&] { return driver->Finished(); }, maxFrames);
    }
};

}  // namespace

// The catalogue walk opens each picture through the painting template, paints it by palette
// colour and label taps to its completion, and leaves its fill file and completion stamp.
TEST(AutoPlayDriver, PaintsTheCatalogueToCompletionByLabelTaps) {
    for (const auto& id : kPictures)
        if (!Packaged(id)) GTEST_SKIP() << "the built-in pictures were not imported";
    AutoPlayScene s;
    ASSERT_TRUE(DataManager::CData);
    // The walk takes the catalogue in order: two built-in pictures and one that does not open.
    std::vector<CGraphDataPtr> catalogue;
    for (const auto& id : {kPictures[0], std::string("no_such_picture"), kPictures[1]}) {
        auto entry = DataManager::CData->Find(id);
        if (!entry) {
            // An id the catalogue lacks gets a bare entry with nothing but the id, which is how
            // the picture that cannot open enters the walk.
            entry = std::make_shared<CGraphData>();
            entry->GraphID = id;
        }
        catalogue.push_back(entry);
    }
    // Replaces the catalogue before any frame is stepped, so the driver walks these three entries
    // only.
    DataManager::CData->ListAllData = catalogue;
    engine::LogCapture log;
    int finishedCalls = 0;
    s.driver->OnFinished = [&](int completed, int failed) {
        ++finishedCalls;
        EXPECT_EQ(completed, 2);
        EXPECT_EQ(failed, 1);
    };
    ASSERT_TRUE(s.RunToEnd());
    EXPECT_EQ(finishedCalls, 1);
    // The picture that failed to open is listed too, in its place, and the walk goes on to the one
    // after it.
    EXPECT_EQ(s.driver->Played,
              (std::vector<std::string>{kPictures[0], "no_such_picture", kPictures[1]}));
    EXPECT_TRUE(log.Contains("autoplay: no_such_picture did not open"));
    EXPECT_FALSE(TestAllSVG::ShareInstance->AutoColor()) << "the catalogue is used up";
    EXPECT_FALSE(log.Contains("filled nothing")) << "every label tap fills its region";
    for (const auto& id : kPictures) {
        SCOPED_TRACE(id);
        // The outcome is read back by id rather than from the driver: progress, stamp, fill file
        // and its content.
        auto record = DataManager::LoadGraphData(id, true);
        ASSERT_TRUE(record);
        EXPECT_FLOAT_EQ(record->CompletePercent, 1);
        EXPECT_NE(record->completionTimestamp, 0);
        EXPECT_TRUE(fs::exists(LocalFileManager::GetPath(id)));
        EXPECT_FALSE(LocalFileManager::LoadPaintingProgress(id).empty());
    }
}

// One picture by id; the walk's index is left alone. Played again, the painted picture counts
// as done at once.
TEST(AutoPlayDriver, PlaysOnePictureById) {
    if (!Packaged(kPictures[0])) GTEST_SKIP() << "the built-in pictures were not imported";
    AutoPlayScene s;
    s.driver->OnlyId = kPictures[0];
    ASSERT_TRUE(s.RunToEnd());
    EXPECT_EQ(s.driver->Completed, 1);
    EXPECT_EQ(s.driver->Played, (std::vector<std::string>{kPictures[0]}));
    EXPECT_EQ(TestAllSVG::ShareInstance->Index, 0);
    CWSVGManager* m = CWSVGManager::ShareInstance.Get();
    ASSERT_TRUE(m);
    // One recorded entry for each block of the picture.
    EXPECT_EQ(m->graphData->ListBlock.size(), size_t(m->BlockCount));

    engine::LogCapture log;
    auto* again = engine::GameObject::Create("AutoPlay2")->AddComponent<AutoPlayDriver>();
    again->OnlyId = kPictures[0];
    // A far smaller frame limit than a full run gets, since nothing is left to paint; the picture
    // still counts as completed.
    ASSERT_TRUE(s.scene.harness.StepUntil([&] { return again->Finished(); }, 2000));
    EXPECT_EQ(again->Completed, 1);
    EXPECT_TRUE(log.Contains("is painted already"));
}
