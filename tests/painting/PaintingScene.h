#pragma once
// A painting controller in a headless scene, with the data layer loaded, an auto-save object,
// and picture bundles written in the test from sprites built in code. Layer sprites here are
// 2048 units square with a centred pivot, so a vertex's layer position is its sprite position.
#include <map>
#include <string>

#include "FixtureSprites.h"
#include "data/AutoSaveManager.h"
#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "engine/bundle/BundleWriter.h"
#include "painting/CWSVGManager.h"
#include "painting/CWSVGMask.h"
#include "screens/painting/FillMask.h"

namespace painting_test {

inline engine::SpritePayload Layer(SpriteMaker m, float w = 2048, float h = 2048) {
    m.p.rect = {0, 0, w, h};
    m.p.pivot = {w / 2, h / 2};
    m.p.pixelsPerUnit = 1;
    m.p.boundsCenter = {0, 0};
    m.p.boundsExtents = {w / 2, h / 2};
    return m.p;
}

// A square of two triangles with its own four vertices, lower-left corner (x, y).
inline void Square(SpriteMaker& m, float x, float y, Color32 c, float side = 40) {
    const auto a = m.V(x, y, c), b = m.V(x + side, y, c), d = m.V(x + side, y + side, c),
               e = m.V(x, y + side, c);
    m.T(a, b, d);
    m.T(a, d, e);
}

inline std::string Bundle(const std::map<std::string, engine::SpritePayload>& sprites) {
    engine::BundleWriter w;
    for (const auto& [name, p] : sprites) EXPECT_TRUE(w.AddSprite(name, p)) << name;
    auto bytes = w.ToMemory();
    EXPECT_TRUE(bytes);
    return bytes.value_or("");
}

struct PaintingScene {
    engine::test::UIScene scene;
    AutoSaveManager* saver = nullptr;
    Calderwyn::CWSVGManager* manager = nullptr;
    std::map<std::string, std::string> bundles;  // GraphID -> bundle bytes
    int opened = 0, failed = 0;

    explicit PaintingScene(bool jobs = true, int labelPool = 50) {
        DataManager::LoadData();
        FillMask::Install();
        saver = engine::GameObject::Create("AutoSaveManager")->AddComponent<AutoSaveManager>();
        auto* config = engine::GameObject::Create("GConfigure")->AddComponent<GConfigure>();
        config->UseJobs = jobs;
        Calderwyn::CWSVGManager::LoadPictureBundle =
            [this](const CGraphData& data, std::function<void(engine::AssetBundlePtr)> done) {
                auto it = bundles.find(data.GraphID);
                done(it == bundles.end() ? nullptr
                                         : engine::AssetBundle::LoadFromMemory(it->second));
            };
        auto* go = engine::CreateUIObject("GameManager", scene.root);
        go->SetActive(false);
        manager = go->AddComponent<Calderwyn::CWSVGManager>();
        manager->LabelPoolSize = labelPool;
        go->SetActive(true);
    }
    ~PaintingScene() {
        Calderwyn::CWSVGManager::LoadPictureBundle = nullptr;
        Calderwyn::CWSVGManager::OnWinAnimation = nullptr;
        Calderwyn::CWSVGManager::CantGetNetWork = nullptr;
        Calderwyn::CWSVGMask::MakeFillMask = nullptr;
    }

    static CGraphDataPtr Entry(const std::string& id, GraphLocation where = GraphLocation::Local) {
        auto e = std::make_shared<CGraphData>();
        e->GraphID = id;
        e->location = where;
        return e;
    }
    void Play(const std::string& id, GraphLocation where = GraphLocation::Local) {
        manager->PlayGraph(
            Entry(id, where), [this](bool ok) { ++(ok ? opened : failed); }, false);
    }
    // Opens and steps until the opener's callback ran; true when it reported success.
    bool Open(const std::string& id, int maxFrames = 2000) {
        const int o = opened, f = failed;
        Play(id);
        scene.harness.StepUntil([&] { return opened > o || failed > f; }, maxFrames);
        return opened > o;
    }
    Calderwyn::SVGColorGroup* Numbered(size_t i) { return manager->NumberedGroups().at(i); }
    // A screen point over layer point (x, y): the picture is centred on the 1080 x 1920 canvas.
    static Vector2 Screen(float x, float y) { return {540 + x, 960 + y}; }
};

}  // namespace painting_test
