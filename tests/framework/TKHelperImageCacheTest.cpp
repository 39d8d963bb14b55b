/*
 * Checks TKHelper's store of compressed pictures, one file per id in the CompressImage folder, and
 * the two scan calls that go with it. The store lives under the harness's data directory, so a
 * Harness is created before any call. Results are checked through return values, the files on disk
 * and the captured log. The directory scan is a coroutine, so its test needs a behaviour to host
 * it and steps the frames by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/ImageConversion.h"
#include "engine/storage/Files.h"
#include "engine/testing/Harness.h"
#include "framework/TKHelper.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Adds nothing to Behaviour; it exists to host a routine through StartRoutine.
class Runner : public Behaviour {};

std::string Text(const std::vector<std::uint8_t>& b) {
    return {b.begin(), b.end()};
}

}  // namespace

TEST(TKHelperImageCache, BytesRoundTripPerIdAndDeleteRemovesThem) {
    test::Harness h;
    LogCapture log;
    Log::SetEcho(false);
    EXPECT_FALSE(TKHelper::IsExistCompressTexture("G1"));
    EXPECT_FALSE(TKHelper::LoadCompressTexture("G1")) << "no folder yet";

    // The 0 and 255 bytes would be lost or changed if the data were handled as text.
    const std::vector<std::uint8_t> bytes{0, 1, 2, 255, 'x'};
    ASSERT_TRUE(TKHelper::SaveCompressTexture(bytes, "G1"));
    const fs::path file = h.dataDir() / "CompressImage" / "G1";
    EXPECT_TRUE(log.Contains("SaveCompressTexture:" + file.string()));
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_TRUE(TKHelper::IsExistCompressTexture("G1"));
    EXPECT_FALSE(TKHelper::IsExistCompressTexture("G2"));
    ASSERT_TRUE(TKHelper::LoadCompressTexture("G1"));
    EXPECT_EQ(*TKHelper::LoadCompressTexture("G1"), bytes);

    // Saving again replaces the whole file: one byte comes back, not one new byte followed by four
    // old ones.
    ASSERT_TRUE(TKHelper::SaveCompressTexture({7}, "G1"));
    EXPECT_EQ(*TKHelper::LoadCompressTexture("G1"), std::vector<std::uint8_t>{7});

    TKHelper::DeleteCompressTexture("G1");
    TKHelper::DeleteCompressTexture("G1");  // gone already: nothing happens
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(TKHelper::LoadCompressTexture("G1"));
    EXPECT_FALSE(TKHelper::CompressTextureToByte(nullptr));
}

TEST(TKHelperImageCache, InvalidIdsAreLoggedAndTouchNoFile) {
    test::Harness h;
    LogCapture log;
    Log::SetEcho(false);
    // A file outside the cache that a path-like id would reach.
    ASSERT_TRUE(WriteFileAtomic(h.dataDir() / "victim", "keep"));
    ASSERT_TRUE(TKHelper::SaveCompressTexture({1}, "G1"));
    // Joined to the cache folder, "../victim" names the file written above. The others are an
    // empty name, a leading dot, a separator, the parent folder itself and a 200-character name.
    const std::vector<std::string> ids{"../victim", "",   ".hidden",
                                       "a/b",       "..", std::string(200, 'a')};
    for (const std::string& id : ids) {
        // Cleared per id, so the line found below must come from this id's calls.
        log.Clear();
        EXPECT_FALSE(TKHelper::SaveCompressTexture({9, 9}, id)) << id;
        EXPECT_FALSE(TKHelper::IsExistCompressTexture(id)) << id;
        EXPECT_FALSE(TKHelper::LoadCompressTexture(id)) << id;
        TKHelper::DeleteCompressTexture(id);
        EXPECT_TRUE(log.Contains("compressed image")) << id;
    }
    EXPECT_EQ(*ReadFile(h.dataDir() / "victim"), "keep");
    EXPECT_EQ(*TKHelper::LoadCompressTexture("G1"), std::vector<std::uint8_t>{1});
    // The listing shows that no refused id left a file behind, not even under an altered name.
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(h.dataDir() / "CompressImage"))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"G1"});
}

TEST(TKHelperImageCache, ScanCallsDoneAtOnceAndTheDirectoryRoutineStepsOneSnapshotAFrame) {
    test::Harness h;
    LogCapture log;
    Log::SetEcho(false);
    int done = 0;
    TKHelper::ScanCompressTexture([&] { ++done; }, nullptr, nullptr);
    EXPECT_EQ(done, 1);

    // At 1024 pixels the picture exceeds the 512 set below, which is what triggers the resize.
    auto png = ImageConversion::EncodePNG(1024, 1024, std::vector<Color32>(1024 * 1024));
    ASSERT_TRUE(WriteFileAtomic(h.dataDir() / "A1c.png", Text(png)));
    // A file that does not decode still counts as a snapshot and moves the progress on. Names
    // ending in "c.png" are counted and "other.png" is not, so the total is 2.
    ASSERT_TRUE(WriteFileAtomic(h.dataDir() / "B2c.png", "not a png"));
    ASSERT_TRUE(WriteFileAtomic(h.dataDir() / "other.png", "x"));
    TKHelper::TakePhotoSize = [] { return 512; };
    int resized = 0;
    // The hook is static and refers to a local, so it has to be reset before the test returns.
    TKHelper::ReSetTextureSize = [&](Texture2D&, int w, int) { resized = w; };

    std::vector<std::string> progress;
    done = 0;
    auto* runner = GameObject::Create("runner")->AddComponent<Runner>();
    runner->StartRoutine(TKHelper::Ie_ScanFromDirectory(
        [&] { ++done; }, [&](const std::string& p) { progress.push_back(p); }));
    EXPECT_EQ(progress, std::vector<std::string>{"1/2"}) << "the first step runs at once";
    h.Step();
    EXPECT_EQ(progress, (std::vector<std::string>{"1/2", "2/2"}));
    h.Step(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(resized, 512);
    EXPECT_TRUE(log.Contains("Resize A1"));
    EXPECT_FALSE(fs::exists(h.dataDir() / "CompressImage")) << "nothing is stored";
    TKHelper::TakePhotoSize = nullptr;
    TKHelper::ReSetTextureSize = nullptr;
}
