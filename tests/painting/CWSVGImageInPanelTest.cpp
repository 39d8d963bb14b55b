#include <gtest/gtest.h>

#include "ReplayFixture.h"
#include "painting/CWSVGImageInPanel.h"

using namespace Calderwyn;
using namespace painting_test;

namespace {

// The panel graphic over `sprite`, read: its callback has run.
struct PanelScene {
    engine::test::UIScene scene;
    CWSVGImageInPanel* image = nullptr;
    int reads = 0;
    explicit PanelScene(engine::SpritePayload sprite) {
        auto* go = engine::CreateUIObject("Panel", scene.root);
        engine::RectOf(go)->SetSizeDelta({2048, 2048});
        image = go->AddComponent<CWSVGImageInPanel>();
        image->SetSprite(sprite.ToSprite("0", nullptr));
        image->ReadData([this] { ++reads; });
        scene.harness.Step();
    }
    SVGColorBlock* Block(int id) { return image->FindBlockWithID(id); }
    // The colour the built mesh gives the first vertex of region `id`.
    Color32 Drawn(int id) {
        const SVGColorBlock* b = Block(id);
        return image->mesh().colors.at(
            static_cast<size_t>(b->ListPoint.at(0).ListTriangle[0]->Index));
    }
};

// Red, white and black tiles, then 7 coloured ones: regions 0..9 in creation order.
engine::SpritePayload Mixed() {
    SpriteMaker m;
    Square(m, -1000, -1000, kRed, 100);
    Square(m, 900, -1000, kWhite, 100);
    Square(m, -600, -1000, kBlack, 100);
    for (int i = 0; i < 7; ++i) Square(m, -1000 + 200 * i, 0, Color32(20, 40 + 20 * i, 200), 100);
    return Layer(m);
}

}  // namespace

TEST(CWSVGImageInPanel, ItReadsRegionsLikeALayerAndShowsOnlyLineWorkUntilRead) {
    PanelScene s(Mixed());
    EXPECT_EQ(s.reads, 1);
    ASSERT_EQ(s.image->ListGroup().size(), 10u);
    for (int id = 0; id < 10; ++id) EXPECT_NE(s.Block(id), nullptr) << "ids without an offset";
    EXPECT_FLOAT_EQ(s.image->SVGImageWidth, 1300) << "the white tile does not count";
    EXPECT_EQ(s.Drawn(0).a, 0) << "the first build shows only black";
    EXPECT_EQ(s.Drawn(2), (Color32{0, 0, 0, 255}));
    s.image->Reflash();
    s.scene.harness.Step();
    EXPECT_EQ(s.Drawn(0), (Color32{255, 255, 255, 255})) << "not filled: white";
    EXPECT_EQ(s.Drawn(1), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(s.Drawn(2), (Color32{0, 0, 0, 255}));
}

// An empty order is every colourable region in group order; they fade in one every 5 / n
// seconds, half a second each; white and black keep their colours throughout.
TEST(CWSVGImageInPanel, TheReplayStartsRegionsAlongTheOrderOverFiveSeconds) {
    PanelScene s(Mixed());
    std::vector<int> order;
    s.image->FillAllColor(order);
    EXPECT_EQ(order, (std::vector<int>{0, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(s.Block(0)->Flag_Coloring) << "the first starts at once";
    EXPECT_FALSE(s.Block(3)->Flag_Coloring);
    s.scene.harness.StepSeconds(0.3);
    const Color32 fading = s.Drawn(0);
    EXPECT_EQ(fading.r, 200);
    EXPECT_GT(fading.a, 60);
    EXPECT_LT(fading.a, 200);
    EXPECT_EQ(s.Drawn(3), (Color32{255, 255, 255, 255}));
    s.scene.harness.StepSeconds(0.4);
    EXPECT_TRUE(s.Block(3)->Flag_Coloring) << "the second at 5 / 8 s";
    EXPECT_TRUE(s.Block(0)->Flag_Color) << "a fade lasts about half a second";
    s.scene.harness.StepSeconds(3.8);
    EXPECT_TRUE(s.Block(9)->Flag_Coloring) << "the last at 7 * 5 / 8 s";
    EXPECT_TRUE(s.image->Replaying());
    s.scene.harness.StepSeconds(0.6);
    for (int id : order) EXPECT_TRUE(s.Block(id)->Flag_Color);
    EXPECT_FALSE(s.image->Replaying()) << "the redraws stop once nothing fades";
    EXPECT_EQ(s.Drawn(9), (Color32{20, 160, 200, 255}));
    EXPECT_EQ(s.Drawn(1), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(s.Drawn(2), (Color32{0, 0, 0, 255}));
}

// However long the order, it takes about 5 s at 60 frames per second; regions left out stay
// white; ids of other layers name nothing here. A replay started again starts over.
TEST(CWSVGImageInPanel, ALongOrderStillTakesFiveSecondsAndARestartStartsOver) {
    PanelScene s(Tiles(40, 25));
    std::vector<int> order;
    for (int id = 0; id < 1000; id += 2) order.push_back(id);
    order.insert(order.begin() + 3, 100000);
    s.image->FillAllColor(order);
    s.scene.harness.StepSeconds(2.5);
    int started = 0;
    for (int id = 0; id < 1000; id += 2)
        started += s.Block(id)->Flag_Coloring || s.Block(id)->Flag_Color;
    EXPECT_NEAR(started, 250, 3);
    s.image->FillAllColor(order);
    EXPECT_FALSE(s.Block(0)->Flag_Color) << "white again";
    s.scene.harness.StepSeconds(1);
    started = 0;
    for (int id = 0; id < 1000; id += 2)
        started += s.Block(id)->Flag_Coloring || s.Block(id)->Flag_Color;
    EXPECT_NEAR(started, 100, 3) << "only the new replay marks regions";
    s.scene.harness.StepSeconds(4.6);
    for (int id = 0; id < 1000; id += 2) EXPECT_TRUE(s.Block(id)->Flag_Color);
    for (int id = 1; id < 1000; id += 2) EXPECT_EQ(s.Drawn(id), (Color32{255, 255, 255, 255}));
    EXPECT_FALSE(s.image->Replaying());
}
