#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ReplayFixture.h"
#include "tests/engine/render/RenderFixture.h"

using namespace Calderwyn;
using namespace painting_test;
using engine::test::Near;

namespace {

// The replay rendered on a 240 x 240 screen: the picture fills the middle 200 x 200.
class ReplayPixels : public engine::test::RenderTest {
  protected:
    ReplayPixels() { width = height = 240; }
    void SetUp() override {
        RenderTest::SetUp();
        DataManager::LoadData();
        CWSVGManager::LoadPictureBundle = [this](const CGraphData& data, auto done) {
            if (auto it = bundles.find(data.GraphID); it != bundles.end())
                done(engine::AssetBundle::LoadFromMemory(it->second));
            else
                done(engine::AssetBundle::LoadFromFile(BuiltinBundle(data.GraphID)));
        };
        fill = CWSVGFill::Build(RootCanvas());
        fill->BtnRecord->gameObject()->SetActive(false);
    }
    void TearDown() override {
        CWSVGManager::LoadPictureBundle = nullptr;
        RenderTest::TearDown();
    }
    static std::filesystem::path BuiltinBundle(const std::string& id) {
        return engine::test::SourceDir() / "resources/StreamingAssets/android/svg/svg" / (id + "s");
    }
    // Replays `id` with `order` (or, when `shuffle`, with its numbered regions shuffled) and
    // captures the frames shown 0, 2, 4 and 8 s after the colouring began (the last one a
    // frame later, when the last region shows).
    std::vector<std::shared_ptr<engine::Texture2D>> Screenshots(const std::string& id,
                                                                std::vector<int>& order) {
        CGraphData data;
        data.GraphID = id;
        data.location = GraphLocation::Local;
        auto show = [&] {
            started = false;
            fill->ShowGraph(
                data, {200, 200},
                [this] {
                    started = true;
                    start_ = engine::Time::time();
                },
                nullptr);
            harness->StepUntil([&] { return started; }, 600);
        };
        if (order.empty()) {
            ReplayScene::SaveOrder(id, {});
            show();
            for (const GroupPtr& g : fill->ListSVGColorGroup)
                for (const BlockPtr& b : g->ListBlock)
                    if (IsNumberedColor(g->c)) order.push_back(b->BlockID);
            std::mt19937 rng(11);
            std::shuffle(order.begin(), order.end(), rng);
        }
        ReplayScene::SaveOrder(id, order);
        show();
        EXPECT_TRUE(started);
        std::vector<std::shared_ptr<engine::Texture2D>> shots;
        shots.push_back(Frame());  // the frame in which the colouring began, one frame on
        const double dt = 1.0 / 60;
        for (double at : {2.0, 4.0, 8.0 + dt}) {
            while (engine::Time::time() - start_ < at - dt - 1e-9) harness->Step();
            shots.push_back(Frame());
        }
        return shots;
    }
    std::map<std::string, std::string> bundles;
    CWSVGFill* fill = nullptr;
    bool started = false;
    double start_ = 0;
};

Color32 TileColour(int k) {
    return {static_cast<std::uint8_t>(40 + 7 * k), static_cast<std::uint8_t>(200 - 5 * k),
            static_cast<std::uint8_t>(k % 2 ? 230 : 30), 255};
}

Color32 Grey(Color32 c) {
    const float hi = std::max({c.r, c.g, c.b}) / 255.0f, lo = std::min({c.r, c.g, c.b}) / 255.0f;
    const float l = (hi + lo) / 2, level = std::min(1.0f, l + 0.3f * (1 - l));
    const auto v = static_cast<std::uint8_t>(std::lround(level * 255));
    return {v, v, v, 255};
}

// Share of the picture's pixels that are clearly coloured (not a grey, white or black).
double ColouredShare(const engine::Texture2D& f) {
    int coloured = 0, all = 0;
    for (int y = 20; y < 220; y += 2)
        for (int x = 20; x < 220; x += 2) {
            const Color32 c = f.GetPixel32(x, y);
            ++all;
            coloured += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 24;
        }
    return static_cast<double>(coloured) / all;
}

}  // namespace

TEST_F(ReplayPixels, ThirtyRegionsGoFromGreyThroughThePlayersOrderToFinished) {
    bundles["tiles"] = Bundle({{"0", Tiles(6, 5)}});
    std::vector<int> order;
    auto shots = Screenshots("tiles", order);
    ASSERT_EQ(shots.size(), 4u);
    ASSERT_EQ(order.size(), 30u);
    // Region id k is tile k (ids run in creation order); its centre on the screen.
    auto centre = [](int k) {
        const int c = k % 6, r = k / 6;
        const float x = -1024 + (c + 0.5f) * 2048 / 6, y = -1024 + (r + 0.5f) * 2048 / 5;
        return std::pair<int, int>{static_cast<int>(120 + x * 200 / 2048),
                                   static_cast<int>(120 + y * 200 / 2048)};
    };
    // Shown after t seconds: the first floor(30 t / 8) ids of the order, give or take the
    // frame in which the count moves on.
    const struct {
        int shot, colouredAtLeast, greyFrom;
    } expect[] = {{0, 0, 0}, {1, 6, 8}, {2, 14, 16}, {3, 30, 30}};
    for (const auto& e : expect) {
        SCOPED_TRACE("screenshot " + std::to_string(e.shot));
        for (int i = 0; i < 30; ++i) {
            const int k = order[static_cast<size_t>(i)];
            const auto [x, y] = centre(k);
            const Color32 got = shots[static_cast<size_t>(e.shot)]->GetPixel32(x, y);
            if (i < e.colouredAtLeast) {
                EXPECT_TRUE(Near(got, TileColour(k))) << "order position " << i;
            } else if (i >= e.greyFrom) {
                EXPECT_TRUE(Near(got, Grey(TileColour(k)))) << "order position " << i;
            }
        }
    }
}

TEST_F(ReplayPixels, AFinishedBuiltinPictureReplaysFromGreyToItsColours) {
    std::ifstream list(engine::test::SourceDir() / "tools/pictures/builtin-pictures.txt");
    std::string id;
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#') {
            id = line.substr(0, line.find('|'));
            break;
        }
    if (id.empty() || !std::filesystem::exists(BuiltinBundle(id)))
        GTEST_SKIP() << "the built-in pictures were not imported";
    std::vector<int> order;
    auto shots = Screenshots(id, order);
    ASSERT_EQ(shots.size(), 4u);
    ASSERT_GT(order.size(), 40u);
    const double s0 = ColouredShare(*shots[0]), s2 = ColouredShare(*shots[1]),
                 s4 = ColouredShare(*shots[2]), s8 = ColouredShare(*shots[3]);
    EXPECT_LT(s0, 0.01) << "grey at 0 s";
    EXPECT_GT(s2, s0);
    EXPECT_GT(s4, s2) << "more colour at 4 s than at 2 s";
    EXPECT_GT(s8, s4);
    EXPECT_GT(s8, 0.05) << "finished: the picture in its colours";
    // 1.5 s later the whole picture shows (before the record button comes in): the regions
    // outside the fill order are white and black, so the colours stay as they were.
    harness->StepSeconds(1.55);
    ASSERT_FALSE(fill->BtnRecord->gameObject()->activeSelf());
    EXPECT_NEAR(ColouredShare(*Frame()), s8, 0.01);
}
