#pragma once
// The Christmas event on a small main scene: a canvas with a home (the UI root and the
// button's parent), a dialog parent, the content client with a catalogue and cached picture
// textures, and the player's progress, all in Asia/Shanghai on the harness's fixed wall clock.
// The showcase is the real scene 2.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "events/holiday/ChristmasEventManager.h"
#include "events/holiday/ChristmasTemplates.h"
#include "events/holiday/ShowCaseScene.h"
#include "tests/data/DataTestSupport.h"

class EventTest : public ::testing::Test {
  protected:
    EventTest() : tz_("TZ", "Asia/Shanghai") {
        tzset();
        engine::Log::SetEcho(false);
        h = std::make_unique<DataHarness>();
    }
    ~EventTest() override {
        h.reset();
        engine::Log::SetEcho(true);
        TKGameManager::ListGraphTexture2D.clear();
        TKGameManager::ListDownloadingID.clear();
        ChristmasEventManager::ShowLoadingGraphPanel = nullptr;
        ChristmasEventManager::HideLoadingGraphPanel = nullptr;
    }

    // A local time in Asia/Shanghai as Unix seconds.
    static std::int64_t Local(int y, int mo, int d, int hh = 0, int mm = 0, int ss = 0) {
        return engine::WallClock::FromLocal(y, mo, d, hh, mm, ss);
    }
    void At(std::int64_t unix) { h->wall().SetUnix(unix); }

    // The main scene's pieces, built in scene 1 so that the showcase loads on top of it.
    void BuildMain() {
        ChristmasTemplates::Register();
        engine::Random::Current().Seed(7);
        content = engine::GameObject::Create("TKGameManager")->AddComponent<TKGameManager>();
        content->mainGraphData = std::make_shared<MainGraphData>();
        engine::GameObject* canvas = engine::CreateUIObject("UICanvas");
        canvas->AddComponent<engine::Canvas>();
        home = engine::CreateStretchedUIObject("CoverPanel", canvas);
        dialogs = engine::CreateStretchedUIObject("TopCanvas", canvas);
    }
    void StartScenes(std::function<void(engine::Scene&)> showcase = ShowCaseScene::Build) {
        auto& scenes = h->engine().Scenes();
        scenes.Register(1, "MainScene", [this](engine::Scene&) { BuildMain(); });
        scenes.Register(2, "ShowCase", std::move(showcase));
        scenes.LoadScene(1);
        main = scenes.GetSceneByBuildIndex(1);
    }
    ChristmasEventManager* MakeManager(std::function<void(ChristmasEventManager&)> configure = {}) {
        engine::Engine::ConstructionScope scope;
        auto* m = engine::GameObject::Create("ChristmasEventManager")
                      ->AddComponent<ChristmasEventManager>();
        m->UIRoot = home;
        m->PrefabFloatingBtn = ChristmasTemplates::kFloatingButton;
        m->FloatingParent = home;
        m->PrefabsUIFrame = ChristmasTemplates::kPopup;
        m->PrefabsUIFrameParent = dialogs;
        m->PrefabVelantrine = ChristmasTemplates::kFrame;
        if (configure) configure(*m);
        manager = m;
        return m;
    }

    // A picture completed at `unix`, known to the catalogue, with its painted texture cached.
    void Completed(const std::string& id, std::int64_t unix, bool cached = true) {
        auto g = DataManager::CreateGraphData(id);
        g->CompletePercent = 1;
        g->completionTimestamp = unix;
        auto entry = std::make_shared<CGraphData>();
        entry->GraphID = id;
        content->mainGraphData->ListAllData.push_back(entry);
        if (cached) Cache(id);
    }
    static void Cache(const std::string& id) {
        auto t = engine::Texture2D::Create(16, 16, engine::TextureFormat::RGBA32, id);
        TKGameManager::AddTexture2DToList(t, GraphLocation::Local);
    }
    // Completed pictures "p1".."pN" inside the window, the newest first in the progress list.
    std::vector<std::string> CompletedInDecember(int n) {
        std::vector<std::string> ids;
        for (int i = 1; i <= n; ++i) {
            ids.push_back("p" + std::to_string(i));
            Completed(ids.back(), Local(2025, 12, 1 + i % 10, 9, 0, 0));
        }
        return ids;
    }
    std::vector<std::string> CountedIds() const {
        std::vector<std::string> out;
        for (auto& g : manager->_listTargetImages) out.push_back(g->GraphID);
        return out;
    }
    // The first n pictures of this season's window, in progress-list order.
    static std::vector<std::string> ProgressOrder(int n) {
        std::vector<std::string> ids;
        for (auto& g : DataManager::GetCompletedGraphsInDateRange(
                 TKDateTime::Of(2025, 12, 1), TKDateTime::Of(2026, 1, 5, 23, 59, 59)))
            if (static_cast<int>(ids.size()) < n) ids.push_back(g->GraphID);
        return ids;
    }

    engine::test::ScopedEnv tz_;
    std::unique_ptr<DataHarness> h;
    engine::LogCapture log;
    TKGameManager* content = nullptr;
    engine::Ref<engine::GameObject> home, dialogs;
    engine::Ref<ChristmasEventManager> manager;
    engine::Scene* main = nullptr;
};
