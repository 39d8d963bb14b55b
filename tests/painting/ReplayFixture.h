#pragma once
// A time-lapse replay player in a headless scene at a chosen frame rate, with picture bundles
// written in the test and fill orders stored as the player's progress.
#include <algorithm>
#include <map>
#include <random>
#include <string>

#include "FixtureSprites.h"
#include "PaintingScene.h"
#include "data/DataManager.h"
#include "data/LocalFileManager.h"
#include "engine/render/Screen.h"
#include "painting/CWSVGFill.h"

namespace painting_test {

// cols x rows rectangles tiling the 2048 square, each its own region, in colours that are
// neither white, black nor grey: cols * rows regions in one colour layer.
inline engine::SpritePayload Tiles(int cols, int rows) {
    SpriteMaker m;
    const float w = 2048.0f / cols, h = 2048.0f / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const auto k = static_cast<std::uint8_t>(r * cols + c);
            const Color32 col{static_cast<std::uint8_t>(40 + 7 * k),
                              static_cast<std::uint8_t>(200 - 5 * k),
                              static_cast<std::uint8_t>(k % 2 ? 230 : 30)};
            const float x = -1024 + c * w, y = -1024 + r * h;
            const auto a = m.V(x, y, col), b = m.V(x + w, y, col), d = m.V(x + w, y + h, col),
                       e = m.V(x, y + h, col);
            m.T(a, b, d);
            m.T(a, d, e);
        }
    return Layer(m);
}

struct ReplayScene {
    engine::test::Harness harness;
    engine::GameObject* root = nullptr;
    engine::GameObject* card = nullptr;
    Calderwyn::CWSVGFill* fill = nullptr;
    std::map<std::string, std::string> bundles;
    int started = 0, finished = 0, noNetwork = 0;
    double startTime = -1;

    explicit ReplayScene(double dt = 1.0 / 60) : harness(dt) {
        engine::Screen::Get().SetSize(1080, 1920);
        root = engine::CreateUIObject("Canvas");
        root->AddComponent<engine::Canvas>();
        DataManager::LoadData();
        Calderwyn::CWSVGManager::LoadPictureBundle =
            [this](const CGraphData& data, std::function<void(engine::AssetBundlePtr)> done) {
                auto it = bundles.find(data.GraphID);
                done(it == bundles.end() ? nullptr
                                         : engine::AssetBundle::LoadFromMemory(it->second));
            };
        Calderwyn::CWSVGManager::CantGetNetWork = [this] { ++noNetwork; };
        card = engine::CreateStretchedUIObject("GraphPanel", root);
        fill = Calderwyn::CWSVGFill::Build(card);
    }
    ~ReplayScene() {
        Calderwyn::CWSVGManager::LoadPictureBundle = nullptr;
        Calderwyn::CWSVGManager::CantGetNetWork = nullptr;
    }
    // Stores `order` as the picture's fill order.
    static void SaveOrder(const std::string& id, const std::vector<int>& order) {
        GraphDataPtr g = DataManager::LoadGraphData(id, false);
        if (!g) g = DataManager::CreateGraphData(id);
        g->CompletePercent = 1;
        ASSERT_TRUE(LocalFileManager::SavePaintingProgress(id, order));
    }
    void Show(const std::string& id, GraphLocation where = GraphLocation::Local) {
        CGraphData data;
        data.GraphID = id;
        data.location = where;
        fill->ShowGraph(
            data, {600, 600},
            [this] {
                ++started;
                startTime = engine::Time::time();
            },
            [this] { ++finished; });
    }
    // Steps until the colouring began; false when it did not within `maxFrames`.
    bool UntilColouring(int maxFrames = 200) {
        const int before = started;
        return harness.StepUntil([&] { return started > before; }, maxFrames);
    }
    std::vector<Calderwyn::SVGColorBlock*> Regions() const {
        std::vector<Calderwyn::SVGColorBlock*> out;
        for (const auto& g : fill->ListSVGColorGroup)
            for (const auto& b : g->ListBlock) out.push_back(b.get());
        return out;
    }
    // Region ids of the layers in a seeded shuffled order (the player's own order).
    std::vector<int> ShuffledIds(unsigned seed, bool numberedOnly = true) const {
        std::vector<int> ids;
        for (auto* b : Regions())
            if (!numberedOnly || Calderwyn::IsNumberedColor(b->group->c)) ids.push_back(b->BlockID);
        std::mt19937 rng(seed);
        std::shuffle(ids.begin(), ids.end(), rng);
        return ids;
    }
    // How many ids of `order` show their colour; -1 when those are not a prefix of it.
    int ShownPrefix(const std::vector<int>& order) const {
        int shown = 0;
        bool gap = false;
        for (int id : order) {
            const Calderwyn::SVGColorBlock* b = fill->FindBlock(id);
            if (!b) continue;
            if (b->Flag_Color) {
                if (gap) return -1;
                ++shown;
            } else {
                gap = true;
            }
        }
        return shown;
    }
};

}  // namespace painting_test
