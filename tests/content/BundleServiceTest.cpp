// Picture bundles, preview textures and snapshots against a content host on loopback.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/bundle/BundleWriter.h"
#include "engine/log/Log.h"
#include "engine/render/ImageConversion.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "tests/content/ContentTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Drives the client in `manager` against the loopback host and checks what it delivers, what it
// leaves on disk and which paths the host was asked for. A call on the manager starts a load, and
// the answer comes back as a texture event or through a callback while frames are stepped, so the
// tests step until a count is reached before they assert. The fixture gathers texture events in
// `events` in order of arrival, and a failed request shows there as a null texture. The texture
// lists are static members of TKGameManager, so they outlive a client and are emptied after each
// test.
std::string TextBundle() {
    engine::BundleWriter w;
    EXPECT_TRUE(w.AddText("readme", "no sprite here"));
    return w.ToMemory().value_or("");
}

class BundleServiceTest : public ContentClientTest {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        MakeBundleClient();
        token = manager->AddGraphTextureLoaded([this](const std::string& id, engine::TexturePtr t) {
            events.emplace_back(id, std::move(t));
        });
        h.Step();
    }
    void TearDown() override {
        // These lists are static: a texture left under an id would answer a later test from
        // memory, and an id left pending would block its download.
        TKGameManager::ListGraphTexture2D.clear();
        TKGameManager::ListDownloadingID.clear();
        TKGameManager::List_SavingTexuture2d.clear();
        TKGameManager::ListCSptire.clear();
        engine::Log::SetEcho(true);
        ContentClientTest::TearDown();
    }
    // Steps until `n` texture events arrived.
    bool Events(size_t n) {
        // The wait ends at `n` or more events, so a surplus event does not hang it. A test that
        // needs an exact count has to assert the size itself.
        return StepUntil([&] { return events.size() >= n; });
    }
    // Compares whole paths, so a request for an id with a suffix such as "@512" does not count for
    // the bare id.
    size_t AskedCount(const std::string& path) const {
        size_t n = 0;
        for (auto& r : server.Requests()) n += r == path;
        return n;
    }

    int token = 0;
    std::vector<std::pair<std::string, engine::TexturePtr>> events;
};

}  // namespace

TEST_F(BundleServiceTest, APreviewLoadsOnceForTwoRequestsAndIsThenCached) {
    server.Put("/b/Android/p1@512", PreviewBundle());
    // Holding the answer back makes sure that the second request comes while the first is still
    // pending. Served at once, it could be answered from the cache and prove nothing.
    server.SetMode("/b/Android/p1@512", ContentServer::Mode::Hold);
    EXPECT_FALSE(manager->GetGraphTexture2d("p1", "@512", false));
    EXPECT_FALSE(manager->GetGraphTexture2d("p1", "@512", false)) << "already pending";
    h.Step(5);
    server.Release();
    ASSERT_TRUE(Events(1));
    // A duplicate event would come some frames after the first one, so frames are run on before
    // the exact count is checked.
    h.Step(30);
    ASSERT_EQ(events.size(), 1u) << "one event for both requests";
    // The suffix is part of the path asked for only: the event's texture is named by the bare id,
    // "p1".
    EXPECT_EQ(AskedCount("/b/Android/p1@512"), 1u);
    ASSERT_TRUE(events[0].second);
    EXPECT_EQ(events[0].second->name(), "p1");
    EXPECT_TRUE(TKGameManager::ListDownloadingID.empty());

    // A cache hit returns true and raises its event inside the call, which is why the count is
    // already 2 with no frame stepped.
    EXPECT_TRUE(manager->GetGraphTexture2d("p1", "@512", false)) << "from the cache, at once";
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].second, events[0].second);
    // Sprites are kept per texture: asking twice for the same texture gives the same object, not
    // an equal copy.
    auto sprite = TKGameManager::CreateSpriteWithTexture(events[0].second);
    EXPECT_EQ(TKGameManager::CreateSpriteWithTexture(events[0].second), sprite);
}

// Every way a request can fail ends it: the pending id is released, the event says "none",
// nothing stays in the download cache, and the next request asks the server again.
TEST_F(BundleServiceTest, EveryFailedPreviewRequestReleasesItsIdAndCallsBackWithNone) {
    // `www` goes to TKWWW and so picks one of two download routes, which store their files in
    // different places. The host sends `body` only in the Serve and Slow modes; the other modes
    // used here make up their own answer.
    struct Case {
        const char* name;
        ContentServer::Mode mode;
        bool www;
        std::string body;
    };
    const Case cases[] = {
        {"404", ContentServer::Mode::NotFound, true, ""},
        {"404 plain", ContentServer::Mode::NotFound, false, ""},
        {"denied", ContentServer::Mode::Denied, true, ""},
        {"denied plain", ContentServer::Mode::Denied, false, ""},
        {"dropped", ContentServer::Mode::Drop, true, ""},
        {"time-out plain", ContentServer::Mode::Slow, false, PreviewBundle()},
        {"no sprite", ContentServer::Mode::Serve, true, TextBundle()},
        {"no sprite plain", ContentServer::Mode::Serve, false, TextBundle()},
    };
    // A Slow answer waits 250 times 10 ms, about 2.5 s, so a limit of 0.3 s makes the client give
    // up first.
    manager->settings.RequestTimeout = 0.3;
    manager->MaxWWW = 2;
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh id for each case keeps the cache, the pending list and the request counts of one
        // case out of the next: "404" runs as f0, "dropped" as f4.
        const std::string id = "f" + std::to_string(k++);
        const std::string path = "/b/Android/" + id;
        server.Put(path, c.body);
        server.SetMode(path, c.mode);
        manager->TKWWW = c.www;
        events.clear();
        manager->GetGraphTexture2d(id, "", false);
        ASSERT_TRUE(Events(1));
        EXPECT_EQ(events[0].first, id);
        EXPECT_EQ(events[0].second, nullptr);
        EXPECT_TRUE(TKGameManager::ListDownloadingID.empty());
        EXPECT_EQ(TKGameManager::GetTexture2DFromList(id), nullptr);
        std::error_code ec;
        // The plain route would leave its file under the id in the data folder, the other one
        // under the id and "v0" in the bundle cache. Both places are checked in every case.
        EXPECT_FALSE(fs::exists(h.dataDir() / id, ec)) << "no copy kept in the data folder";
        EXPECT_FALSE(fs::exists(TKGameManager::BundleCacheFolder() / id / "v0", ec));

        // Taken before the retry because the first request may already have asked more than once,
        // so only growth shows that the host was asked again.
        const size_t asked = AskedCount(path);
        server.SetMode(path, ContentServer::Mode::Serve);
        server.Put(path, PreviewBundle());
        manager->GetGraphTexture2d(id, "", false);
        ASSERT_TRUE(Events(2)) << "the id was not left pending";
        EXPECT_NE(events[1].second, nullptr);
        EXPECT_GT(AskedCount(path), asked);
    }
    // Row 4 is "dropped": two attempts under MaxWWW = 2, then one good transfer once the host
    // serves the path again.
    EXPECT_EQ(AskedCount("/b/Android/f4"), 2u + 1u) << "a dropped transfer is tried MaxWWW times";
}

TEST_F(BundleServiceTest, ASnapshotWinsOverTheSavedCopyAndEveryBundle) {
    manager->Flag_SpriteSave = true;
    // The snapshot is the id plus "c.png", the saved copy the id plus ".png". Their widths differ,
    // 4 and 2, so the width of the delivered texture tells which one was used.
    ASSERT_TRUE(engine::WriteFileAtomic(h.dataDir() / "s1c.png", Png(4, 4, {0, 0, 255, 255})));
    ASSERT_TRUE(engine::WriteFileAtomic(h.dataDir() / "s1.png", Png(2, 2, {0, 255, 0, 255})));
    server.Put("/b/Android/s1", PreviewBundle());
    manager->GetGraphTexture2d("s1", "", false);
    ASSERT_TRUE(Events(1));
    ASSERT_TRUE(events[0].second);
    EXPECT_EQ(events[0].second->width(), 4);
    EXPECT_TRUE(server.Requests().empty());

    // A snapshot that does not decode is not cached: the saved copy serves instead.
    ASSERT_TRUE(engine::WriteFileAtomic(h.dataDir() / "s2c.png", "not a png"));
    ASSERT_TRUE(engine::WriteFileAtomic(h.dataDir() / "s2.png", Png(2, 2, {0, 255, 0, 255})));
    manager->GetGraphTexture2d("s2", "", false);
    ASSERT_TRUE(Events(2));
    ASSERT_TRUE(events[1].second);
    EXPECT_EQ(events[1].second->width(), 2);

    // Bytes that do not decode as a picture are refused before a file is written, so a bad save
    // cannot leave a broken snapshot behind.
    EXPECT_FALSE(manager->SaveByteToLocalCSprite("s3", {1, 2, 3}));
    EXPECT_FALSE(fs::exists(h.dataDir() / "s3c.png"));
    EXPECT_EQ(manager->GetLocalCSprite("s3"), nullptr);
    auto good = Png(16, 16, {9, 9, 9, 255});
    ASSERT_TRUE(manager->SaveByteToLocalCSprite("s3", {good.begin(), good.end()}));
    EXPECT_NE(manager->GetLocalCSprite("s3"), nullptr);
    EXPECT_EQ(manager->GetCSpriteToByte("s3")->size(), good.size());

    auto thumb = TKGameManager::GetCompressedThumbnail({good.begin(), good.end()});
    auto decoded = engine::ImageConversion::Decode(thumb);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 256);
    // 9 * 15 / 255 is 0.53, which rounds to 1, and 1 of 15 widened to 8 bits is 255 / 15 = 17.
    // Cutting the fraction off would give 0.
    EXPECT_EQ(decoded->pixels[0].r, 17) << "4 bits a channel: 9 of 255 becomes 1 of 15";

    // Deleting an id that has no snapshot must do no harm, and deleting "s3" must leave the file
    // of "s1" alone until all are deleted.
    manager->DeleteCSpriteTexture2d("nothing-cached");
    manager->DeleteCSpriteTexture2d("s3");
    EXPECT_FALSE(fs::exists(h.dataDir() / "s3c.png"));
    EXPECT_TRUE(fs::exists(h.dataDir() / "s1c.png"));
    manager->DeleteAllCSprite();
    EXPECT_FALSE(fs::exists(h.dataDir() / "s1c.png"));
    EXPECT_EQ(TKGameManager::GetTexture2DFromList("s1"), nullptr);
}

TEST_F(BundleServiceTest, AFailedLoadDeletesDataFolderCopiesButNeverPackagedFiles) {
    engine::test::TempDir packaged;
    // The current paths are shared by the whole process, so a changed copy is installed for the
    // loads and the saved one put back when the answers are in.
    engine::Paths saved = engine::Paths::Current();
    engine::Paths paths = saved;
    paths.streamingAssets = packaged.path();
    engine::Paths::SetCurrent(paths);
    fs::create_directories(packaged.path() / "android/svg/svg");
    // The entry's id is "bad" and its file is "bads". The same junk lies in the package and in the
    // data folder, so only the place decides which one may be deleted.
    ASSERT_TRUE(engine::WriteFileAtomic(packaged.path() / "android/svg/svg/bads", "junk"));
    ASSERT_TRUE(engine::WriteFileAtomic(h.dataDir() / "bads", "junk"));

    std::vector<bool> answers;
    CGraphData packagedEntry;
    packagedEntry.GraphID = "bad";
    packagedEntry.location = GraphLocation::Local;
    manager->GetGraphData(packagedEntry, [&](Torvesk::AssetBundle b) { answers.push_back(!!b); });
    // Differs from the packaged entry in its location alone, which sends the load to the data
    // folder.
    CGraphData remote = packagedEntry;
    remote.location = GraphLocation::Internet;
    manager->GetGraphData(remote, [&](Torvesk::AssetBundle b) { answers.push_back(!!b); });
    manager->GetSpriteFromLocalAssetsBundle(packagedEntry,
                                            [&](engine::SpritePtr s, const std::string& id) {
                                                EXPECT_EQ(id, "bad");
                                                answers.push_back(!!s);
                                            });
    // A failed load still answers, with an empty bundle or sprite. All three expected values are
    // false, so the order of the answers does not matter.
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 3; }));
    engine::Paths::SetCurrent(saved);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(fs::exists(packaged.path() / "android/svg/svg/bads")) << "packaged data stays";
    EXPECT_FALSE(fs::exists(h.dataDir() / "bads")) << "the damaged download is dropped";
    EXPECT_TRUE(server.Requests().empty()) << "the local copy was tried first";
}

TEST_F(BundleServiceTest, TheDownloadCacheKeepsOneVersionAPathAndLocalFilesServeFirst) {
    server.Put("/b/Android/FontAssets/a/f1", PreviewBundle());
    // Counts loaded bundles only: an empty one adds 0, so a failed load makes the next wait fail.
    int got = 0;
    auto load = [&](int ver) {
        manager->LoadRemoteAssetBundle(
            "FontAssets/a/f1", true, [&](Torvesk::AssetBundle b) { got += !!b; }, false, ver);
    };
    load(1);
    ASSERT_TRUE(StepUntil([&] { return got == 1; }));
    load(1);
    ASSERT_TRUE(StepUntil([&] { return got == 2; }));
    EXPECT_EQ(AskedCount("/b/Android/FontAssets/a/f1"), 1u) << "the second came from the cache";
    // A new version number misses the cache and costs a second request. Storing v2 removes v1, so
    // old versions do not pile up under a path.
    load(2);
    ASSERT_TRUE(StepUntil([&] { return got == 3; }));
    EXPECT_EQ(AskedCount("/b/Android/FontAssets/a/f1"), 2u);
    const fs::path folder = TKGameManager::BundleCacheFolder() / "FontAssets/a/f1";
    EXPECT_TRUE(fs::exists(folder / "v2"));
    EXPECT_FALSE(fs::exists(folder / "v1"));

    // Without the cache the bytes are kept under their path, three folders deep.
    manager->TKWWW = false;
    server.Put("/b/Android/x/y/z", PreviewBundle());
    manager->LoadRemoteAssetBundle(
        "x/y/z", true, [&](Torvesk::AssetBundle b) { got += !!b; }, false, 0);
    ASSERT_TRUE(StepUntil([&] { return got == 4; }));
    EXPECT_TRUE(fs::is_regular_file(h.dataDir() / "x/y/z"));
    // The second load finds the file written by the first, so the request count stays at 1
    // although the bundle cache is off.
    manager->LoadRemoteAssetBundle(
        "x/y/z", true, [&](Torvesk::AssetBundle b) { got += !!b; }, false, 0);
    ASSERT_TRUE(StepUntil([&] { return got == 5; }));
    EXPECT_EQ(AskedCount("/b/Android/x/y/z"), 1u);

    // Neither path may lead out of its root. "a/../../b" starts inside but comes down to "../b",
    // and the load still has to answer, with an empty bundle.
    EXPECT_FALSE(manager->SaveAssetBundleToLocal("bytes", "../outside"));
    bool answered = false;
    manager->LoadRemoteAssetBundle(
        "a/../../b", false,
        [&](Torvesk::AssetBundle b) {
            answered = true;
            EXPECT_FALSE(b);
        },
        false, 0);
    ASSERT_TRUE(StepUntil([&] { return answered; }));
}

TEST_F(BundleServiceTest, DownloadedPreviewsAreWrittenOnePerFrameAndWaitersGetTheirTextures) {
    manager->Flag_SpriteSave = true;
    for (const char* id : {"w1", "w2"})
        server.Put(std::string("/b/Android/") + id, PreviewBundle());
    // An id that no catalogue holds raises no event at all, unlike a failed download, which
    // reports a null texture.
    EXPECT_FALSE(manager->GetGraphTexture2d("unknown", "", true)) << "not in any catalogue";
    h.Step(3);
    EXPECT_TRUE(events.empty());

    TKGameManager::TextureList ready;
    bool done = false;
    auto catalogue = std::make_shared<MainGraphData>();
    for (const char* id : {"w1", "w2"}) {
        auto e = std::make_shared<CGraphData>();
        e->GraphID = id;
        catalogue->ListAllData.push_back(e);
    }
    manager->mainGraphData = catalogue;
    manager->PrepareTextures({"w1", "w2"}, [&](auto textures) {
        ready = std::move(textures);
        done = true;
    });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    // The list comes back in the order of the ids asked for, whichever download ends first.
    ASSERT_EQ(ready.size(), 2u);
    EXPECT_EQ(ready[0].first, "w1");
    EXPECT_EQ(ready[1].first, "w2");
    EXPECT_TRUE(ready[0].second && ready[1].second);
    // The callback can come before the PNGs are written, so the files may be looked for only once
    // the saving queue is empty.
    ASSERT_TRUE(StepUntil([&] { return !manager->SavingTextures(); }));
    auto copy = engine::ReadFile(h.dataDir() / "w1.png");
    ASSERT_TRUE(copy);
    EXPECT_EQ(engine::ImageConversion::Decode({copy->begin(), copy->end()})->width, 8);
    EXPECT_TRUE(fs::exists(h.dataDir() / "w2.png"));
}

TEST_F(BundleServiceTest, AFontMissingFromThePackageComesFromTheServerAndCellsGetTheirSprites) {
    engine::BundleWriter w;
    ASSERT_TRUE(w.AddFont("font", "ttf bytes"));
    server.Put("/b/Android/FontAssets/zh/f", w.ToMemory().value_or(""));
    // The asset starts out null and is filled in place, so `font` has to live until the callback
    // has run. Its path "zh/f" is asked for below "FontAssets/".
    TKFontAsset font{"zh", "zh/f", 3, nullptr};
    int done = 0;
    manager->GetFontAsset(font, 3, [&] { ++done; });
    ASSERT_TRUE(StepUntil([&] { return done == 1; }));
    ASSERT_TRUE(font.fontAsset);
    EXPECT_EQ(font.fontAsset->bytes, "ttf bytes");
    EXPECT_TRUE(server.WasAsked("/b/Android/FontAssets/zh/f"));

    std::vector<std::string> shown;
    // The ints stand in for cells: the manager is given their addresses, which tell one
    // registration from another.
    int a = 0, b = 0, c = 0;
    manager->AddCoverItem(&a, "x",
                          [&](engine::SpritePtr, const std::string&) { shown.push_back("a"); });
    manager->AddCoverItem(&b, "y",
                          [&](engine::SpritePtr, const std::string&) { shown.push_back("b"); });
    manager->AddCoverItem(&c, "x",
                          [&](engine::SpritePtr, const std::string&) { shown.push_back("c"); });
    // A cell waits for one id at a time, so this replaces its wait for "y". It keeps its place:
    // newest first the list is c, b, a, and without a that leaves c, b.
    manager->AddCoverItem(&b, "x",
                          [&](engine::SpritePtr, const std::string&) { shown.push_back("b"); });
    manager->RemoveConverItem(&a);
    manager->AfterGetSprite("x", nullptr);
    EXPECT_EQ(shown, (std::vector<std::string>{"c", "b"})) << "newest first; a left; b re-targeted";
    // Cells that were served leave the list, and a null sprite counts as served too.
    EXPECT_TRUE(manager->ListCoverItemWithID.empty());
}
