/*
 * Exercises a registry that counts the users of each asset bundle by path. Adding and getting
 * raise a count, unloading lowers it, and the bundle is really unloaded when the count reaches
 * zero. The registry is static, with one map by path and one by bundle, so the fixture empties
 * both around each test. Results are read from the maps, from the bundles and from the captured
 * log.
 */
#include <gtest/gtest.h>

#include "engine/bundle/BundleWriter.h"
#include "engine/log/Log.h"
#include "framework/TKAssetBundleManager.h"

using namespace Torvesk;

namespace {

// Builds a bundle in memory with a single text "t" that carries the bundle's name, so a test can
// tell whose asset it holds.
AssetBundle MakeBundle(const std::string& name) {
    engine::BundleWriter w;
    w.AddText("t", "text of " + name);
    return engine::AssetBundle::LoadFromMemory(*w.ToMemory(), name);
}

class BundleRegistry : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // The maps outlive a test; leftovers would shift the counts of the next one.
        TKAssetBundleManager::PathToBundle.clear();
        TKAssetBundleManager::BundleToRef.clear();
        // The messages checked below are written only while this switch is on.
        TKAssetBundleManager::_flagLog = true;
    }
    void TearDown() override {
        TKAssetBundleManager::PathToBundle.clear();
        TKAssetBundleManager::BundleToRef.clear();
        TKAssetBundleManager::_flagLog = false;
    }
    static int Count(const std::string& path) {
        auto it = TKAssetBundleManager::PathToBundle.find(path);
        // 0 stands for a path that is not registered, so a released bundle and an unknown one read
        // alike.
        return it == TKAssetBundleManager::PathToBundle.end() ? 0 : it->second->RefCount;
    }
    engine::LogCapture log;
};

}  // namespace

TEST_F(BundleRegistry, AddThenGetCountsTwoUsersAndTheSecondUnloadUnloads) {
    auto bundle = MakeBundle("a");
    // Loaded before the bundle goes, to show at the end that the asset is still usable.
    auto text = bundle->LoadText("t");
    TKAssetBundleManager::AddBundle("p/a", bundle);
    EXPECT_TRUE(log.Contains("Bundle loaded from p/a, current refCount: 1"));
    EXPECT_EQ(TKAssetBundleManager::GetBundle("p/a"), bundle);
    EXPECT_TRUE(log.Contains("RefCount for bundle p/a increased to 2"));

    // Unloading takes the bundle and not its path; the registry finds the path through
    // BundleToRef.
    TKAssetBundleManager::UnloadBundle(bundle);
    EXPECT_TRUE(log.Contains("RefCount for bundle decreased to 1"));
    EXPECT_EQ(Count("p/a"), 1);
    EXPECT_FALSE(bundle->IsUnloaded());

    TKAssetBundleManager::UnloadBundle(bundle);
    EXPECT_TRUE(log.Contains("AssetBundle from path p/a unloaded."));
    EXPECT_TRUE(bundle->IsUnloaded());
    EXPECT_TRUE(TKAssetBundleManager::PathToBundle.empty());
    EXPECT_TRUE(TKAssetBundleManager::BundleToRef.empty());
    EXPECT_EQ(text->text, "text of a") << "loaded assets outlive the unload";
}

TEST_F(BundleRegistry, AddingARegisteredPathOnlyCountsIt) {
    auto first = MakeBundle("a"), second = MakeBundle("b");
    TKAssetBundleManager::AddBundle("p", first);
    // The path keeps its first bundle. The second is not recorded in either map; the call merely
    // raises the count from 1 to 2.
    TKAssetBundleManager::AddBundle("p", second);
    EXPECT_TRUE(log.Contains("Bundle loaded from p, current refCount: 2"));
    EXPECT_EQ(TKAssetBundleManager::GetBundle("p"), first);
    EXPECT_EQ(TKAssetBundleManager::BundleToRef.size(), 1u);
}

TEST_F(BundleRegistry, UnknownPathsAndBundles) {
    EXPECT_EQ(TKAssetBundleManager::GetBundle("never"), nullptr);
    EXPECT_TRUE(log.Contains("AssetBundle not loaded for path: never"));
    // A failed lookup must not leave an entry behind.
    EXPECT_TRUE(TKAssetBundleManager::PathToBundle.empty());
    EXPECT_EQ(TKAssetBundleManager::GetBundle(""), nullptr);
    EXPECT_TRUE(log.Contains("GetBundle  AssetBundle path cannot be null or empty."));

    auto stray = MakeBundle("stray");
    // A bundle the registry does not know is unloaded at once, with a message, as there is no
    // count to lower.
    TKAssetBundleManager::UnloadBundle(stray);
    EXPECT_TRUE(stray->IsUnloaded());
    EXPECT_TRUE(log.Contains("Trying to unload an AssetBundle that is not tracked: stray"));
    TKAssetBundleManager::UnloadBundle(nullptr);
    EXPECT_TRUE(log.Contains("Attempting to unload null AssetBundle"));
}

TEST_F(BundleRegistry, UnloadAllReleasesEachBundleOnce) {
    auto once = MakeBundle("once"), thrice = MakeBundle("thrice");
    TKAssetBundleManager::AddBundle("once", once);
    TKAssetBundleManager::AddBundle("thrice", thrice);
    TKAssetBundleManager::GetBundle("thrice");
    TKAssetBundleManager::GetBundle("thrice");
    // Takes one user from each bundle and does not force it out: "once" goes from 1 to 0 and is
    // unloaded, "thrice" from 1 + 2 = 3 to 2 and stays.
    TKAssetBundleManager::UnloadAllBundles();
    EXPECT_TRUE(once->IsUnloaded());
    EXPECT_EQ(Count("once"), 0);
    EXPECT_FALSE(thrice->IsUnloaded());
    EXPECT_EQ(Count("thrice"), 2);
    EXPECT_EQ(TKAssetBundleManager::BundleToRef.size(), 1u);
}

TEST_F(BundleRegistry, WithTheSwitchOffOnlyTheAddErrorsAreLogged) {
    TKAssetBundleManager::_flagLog = false;
    auto bundle = MakeBundle("a");
    // Drops whatever was captured during setup, so that the empty log below speaks for these calls
    // alone.
    log.Clear();
    TKAssetBundleManager::AddBundle("p", bundle);
    TKAssetBundleManager::GetBundle("p");
    TKAssetBundleManager::GetBundle("missing");
    TKAssetBundleManager::GetBundle("");
    TKAssetBundleManager::UnloadBundle(nullptr);
    TKAssetBundleManager::UnloadBundle(MakeBundle("stray"));
    TKAssetBundleManager::UnloadAllBundles();
    // The count runs 1 on adding, 2 after the get, 1 after UnloadAllBundles and 0 here, so the
    // path is free again.
    TKAssetBundleManager::UnloadBundle(bundle);
    EXPECT_TRUE(log.Lines().empty());

    TKAssetBundleManager::AddBundle("", bundle);
    TKAssetBundleManager::AddBundle("q", nullptr);
    // Compares the whole log, so the order matters and any further line fails.
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"AddBundle  AssetBundle path cannot be null or empty.",
                                        "Trying to add null AssetBundle at q"}));
    // Neither refused add may register anything.
    EXPECT_TRUE(TKAssetBundleManager::PathToBundle.empty());
}
