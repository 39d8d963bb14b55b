/*
 * Tests the two ways a picture gets into the device gallery: a painting's stored snapshot, looked
 * up by its id, and bytes handed over directly with a title. A fixture points the pictures folder
 * at a temporary directory, so the tests can count and read the files really written. The snapshot
 * way answers before the call returns; the bytes way answers in a later frame. Both are also run
 * against a folder that cannot be made, to see the failure answer.
 */
#include "screens/painting/DownLoadPng.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/testing/Harness.h"
#include "framework/LanaguageConfigure.h"
#include "sdk/Gallery.h"
#include "sdk/Toast.h"

namespace {

namespace fs = std::filesystem;

// Sets just the fields that show up in a title; month and year stay zero.
std::tm At(int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// Day, hour, minute and second are joined as plain numbers: 5, 9, 7 and 3 give 5973, not 05090703.
TEST(DownLoadPng, SnapshotTitlesCarryTheTimeWithoutLeadingZerosAndOneExtension) {
    EXPECT_EQ(DownLoadPng::SnapshotTitle("12345", At(5, 9, 7, 3)), "12345image5973.png");
    EXPECT_EQ(DownLoadPng::SnapshotTitle("12345", At(31, 23, 59, 59)), "12345image31235959.png");
}

// A headless game with its language tables and a gallery in a folder of the test's own.
struct GalleryScene : ::testing::Test {
    // Declared first and so destroyed last, after the harness that writes into it.
    engine::test::TempDir pictures;
    std::unique_ptr<engine::test::Harness> harness;
    std::optional<engine::test::ScopedEnv> picturesDir;
    fs::path album;

    void SetUp() override {
        engine::Log::SetEcho(false);
        picturesDir.emplace("XDG_PICTURES_DIR", pictures.path().string());
        album = pictures.path() / DownLoadPng::Album;
        harness = std::make_unique<engine::test::Harness>();
        LanaguageConfigure::init();
    }
    void TearDown() override {
        harness.reset();
        picturesDir.reset();
    }
    // The name is the id plus "c.png" in the data folder, where the snapshot way looks for it. The
    // content is no real image, which is enough because the copy is compared byte by byte.
    void WriteSnapshot(const std::string& id) {
        ASSERT_TRUE(
            engine::WriteFileAtomic(harness->dataDir() / (id + "c.png"), "\x89PNG snapshot"));
    }
    int AlbumFiles() const {
        // A directory iterator throws on a missing folder, and the album does not exist before the
        // first save.
        if (!fs::exists(album)) return 0;
        return int(std::distance(fs::directory_iterator(album), fs::directory_iterator()));
    }
    std::string Toasted() const {
        auto* view = sdk::Toast::Get().View();
        return view && view->Showing() ? view->ShownText() : std::string();
    }
};

TEST_F(GalleryScene, TheSnapshotRoadSavesEachCopyAndToastsOnlyAfterARealWrite) {
    WriteSnapshot("g1");
    int ended = 0, failed = 0;
    auto save = [&] {
        DownLoadPng::DownLoadPngToGalley(
            "g1", nullptr, [&] { ++ended; }, [&] { ++failed; });
    };
    save();
    save();  // the same second: the same title, a second file
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(AlbumFiles(), 2);
    // No step has run since the saves, so the harness clock still gives the second used in their
    // titles.
    const std::string title =
        DownLoadPng::SnapshotTitle("g1", engine::WallClock::Local(harness->wall().UnixNow()));
    EXPECT_EQ(engine::ReadFile(album / title), "\x89PNG snapshot");
    // The number goes before the extension, so a copy still ends in ".png".
    EXPECT_TRUE(fs::exists(album / (fs::path(title).stem().string() + " (2).png")));
    EXPECT_EQ(Toasted(), "Save Finish");
    harness->StepSeconds(sdk::ToastView::kSeconds + 0.1);
    EXPECT_EQ(Toasted(), "");

    // A missing snapshot, and a folder that cannot be written: the failure road, no toast.
    DownLoadPng::DownLoadPngToGalley(
        "missing", nullptr, [&] { ++ended; }, [&] { ++failed; });
    // A plain file in the folder's place makes the album impossible to create, even for a user
    // whom permission bits would not stop.
    std::ofstream(pictures.path() / "file") << "x";
    setenv("XDG_PICTURES_DIR", (pictures.path() / "file").c_str(), 1);
    DownLoadPng::DownLoadPngToGalley(
        "g1", nullptr, [&] { ++ended; }, [&] { ++failed; });
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(Toasted(), "");
}

TEST_F(GalleryScene, TheBytesRoadAnswersOnTheMainThreadWithWhetherItWasWritten) {
    std::vector<bool> answers;
    DownLoadPng::DownLoadPngToGallyFromBytes("hd bytes", "image1_hd.png",
                                             [&](bool saved) { answers.push_back(saved); });
    DownLoadPng::DownLoadPngToGallyFromBytes("hd bytes", "image1_hd.png",
                                             [&](bool saved) { answers.push_back(saved); });
    // Nothing reaches the caller off the main thread: answers come in a frame.
    sdk::Gallery::Get().WaitIdle();
    // The writes are finished here, yet the answers wait for the next step.
    EXPECT_TRUE(answers.empty());
    harness->Step();
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(AlbumFiles(), 2);
    EXPECT_FALSE(Toasted().empty());

    std::ofstream(pictures.path() / "file") << "x";
    setenv("XDG_PICTURES_DIR", (pictures.path() / "file").c_str(), 1);
    DownLoadPng::DownLoadPngToGallyFromBytes("hd bytes", "image2_hd.png",
                                             [&](bool saved) { answers.push_back(saved); });
    sdk::Gallery::Get().WaitIdle();
    harness->Step();
    // The failed write is answered too, with false, after the two earlier answers.
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false}));
}

}  // namespace
