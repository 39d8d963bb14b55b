// Number labels drawn by one batch: one quad per label that shows, cropped to its ink, none
// for hidden or off-view labels, and the mesh kept while nothing it depends on changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/StringAtlas.h"
#include "engine/ui/CachedSubtree.h"
#include "engine/ui/LabelBatch.h"
#include "tests/engine/text/TextFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

bool Dark(Color32 c) {
    return c.r < 100 && c.g < 100 && c.b < 100;
}

int DarkIn(const Texture2D& f, Rect r) {
    int n = 0;
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x)
            n += Dark(f.GetPixel32(x, y)) ? 1 : 0;
    return n;
}

// A white page over the screen and a batch of 20-unit numbers on it; each label's 40 x 30
// box has its lower-left corner at a given screen point.
class LabelBatchTest : public TextDrawTest {
  protected:
    void SetUp() override {
        TextDrawTest::SetUp();
        GameObject* canvas = RootCanvas();
        page = Box("Page", canvas, {0, 0}, {200, 200});
        Fill(page, Color::white());
        batch =
            Fill<LabelBatch>(Box("Labels", page->gameObject(), {0, 0}, {200, 200}), Color::white());
        batch->SetFontSize(20);
    }
    BatchedLabel* Add(const std::string& text, Vector2 at, float alpha = 1) {
        auto* label = Box("Label" + text, batch->gameObject(), at, {40, 30})
                          ->gameObject()
                          ->AddComponent<BatchedLabel>();
        label->SetText(text);
        label->SetAlpha(alpha);
        return label;
    }
    RectTransform* page = nullptr;
    LabelBatch* batch = nullptr;
};

}  // namespace

TEST_F(LabelBatchTest, HiddenLabelsDrawNothingAndEachShownOneIsOneQuadCroppedToItsInk) {
    std::vector<BatchedLabel*> labels = {Add("7", {10, 10}, 0), Add("42", {80, 10}, 0),
                                         Add("120", {140, 150}, 0)};
    auto hidden = Frame();
    EXPECT_EQ(DarkIn(*hidden, {0, 0, 200, 200}), 0) << "hidden labels show nothing";
    EXPECT_EQ(batch->labelsDrawn(), 0);
    EXPECT_TRUE(batch->labelMesh().indices.empty());

    for (BatchedLabel* l : labels) l->SetAlpha(1);
    auto shown = Frame();
    EXPECT_EQ(batch->labelsDrawn(), 3);
    ASSERT_EQ(batch->labelMesh().VertexCount(), 12u) << "one quad a label";
    const Rect boxes[] = {{10, 10, 40, 30}, {80, 10, 40, 30}, {140, 150, 40, 30}};
    for (const Rect& box : boxes) EXPECT_GT(DarkIn(*shown, box), 15) << box.x << "," << box.y;
    EXPECT_EQ(DarkIn(*shown, {0, 60, 130, 80}), 0) << "nothing between the labels";
    // Each quad covers the number's ink, not its line box, and sits on its label's middle.
    const float line = text->LineHeight("Arial", 20);
    const auto& p = batch->labelMesh().positions;
    for (size_t q = 0; q < 3; ++q) {
        const float x0 = p[4 * q].x, y0 = p[4 * q].y, x1 = p[4 * q + 2].x, y1 = p[4 * q + 2].y;
        EXPECT_LT(y1 - y0, line - 2) << q;
        EXPECT_NEAR(0.5f * (x0 + x1), boxes[q].center().x, 2.5f) << q;
        EXPECT_NEAR(0.5f * (y0 + y1), boxes[q].center().y, 4) << q;
    }
    EXPECT_LT(p[2].x - p[0].x, 20) << "a \"7\" is narrower than its font size";

    // Back to no alpha: gone from the frame again.
    labels[1]->SetAlpha(0);
    auto one = Frame();
    EXPECT_EQ(DarkIn(*one, boxes[1]), 0);
    EXPECT_GT(DarkIn(*one, boxes[0]), 15);
    EXPECT_EQ(batch->labelsDrawn(), 2);
}

TEST_F(LabelBatchTest, LabelsOutsideTheViewAreLeftOutUntilTheyComeIntoIt) {
    Add("5", {20, 20});
    Add("6", {900, 20});  // far off to the right
    auto f = Frame();
    EXPECT_EQ(batch->labelsDrawn(), 1);
    EXPECT_EQ(batch->labelsCulled(), 1);
    // A small pan stays inside what was laid out: the mesh is kept.
    const auto version = batch->meshVersion();
    page->SetAnchoredPosition({-10, 0});
    f = Frame();
    EXPECT_EQ(batch->meshVersion(), version);
    page->SetAnchoredPosition({-880, 0});
    f = Frame();
    EXPECT_EQ(batch->labelsDrawn(), 1);
    EXPECT_GT(DarkIn(*f, {20, 20, 40, 30}), 15) << "the far label came into view";
}

TEST_F(LabelBatchTest, StillFramesKeepTheMeshAndWhatItShowsBuildsItAgain) {
    BatchedLabel* label = Add("8", {20, 20});
    Add("9", {100, 20});
    Frame();
    auto version = batch->meshVersion();
    harness->Step(3);
    EXPECT_EQ(batch->meshVersion(), version) << "nothing changed";

    struct Case {
        const char* what;
        std::function<void()> change;
        bool rebuilds;
    };
    const std::vector<Case> cases = {
        {"new text", [&] { label->SetText("18"); }, true},
        {"new colour",
         [&] {
             label->SetColor({0.2f, 0, 0, 1});
         },
         true},
        {"a label moved",
         [&] {
             RectOf(label)->SetAnchoredPosition({30, 30});
         },
         true},
        {"zoomed across a size step",
         [&] {
             page->SetLocalScale({1.1f, 1.1f, 1});
         },
         true},
        {"zoomed within the step",
         [&] {
             page->SetLocalScale({1.15f, 1.15f, 1});
         },
         false},
        {"a label switched off", [&] { label->gameObject()->SetActive(false); }, true},
        {"the batch moved",
         [&] {
             page->SetAnchoredPosition({5, 5});
         },
         false},
    };
    for (const Case& c : cases) {
        version = batch->meshVersion();
        c.change();
        harness->Step();
        EXPECT_EQ(batch->meshVersion() != version, c.rebuilds) << c.what;
    }
    EXPECT_EQ(batch->labelsDrawn(), 1);
    // A shown label destroyed is gone from the next build, and nothing reads what it left.
    Destroy(RectOf(batch)->gameObject()->Child(1));
    harness->Step(2);
    EXPECT_EQ(batch->labelsDrawn(), 0);
}

// Inside a cached picture the labels are drawn over it, live: showing one draws no picture,
// and the labels move with the picture when it is panned.
TEST_F(LabelBatchTest, LabelsInACachedPictureShowWithoutDrawingThePictureAgain) {
    auto* cache = page->gameObject()->AddComponent<CachedSubtree>();
    BatchedLabel* label = Add("3", {50, 50});
    harness->Step(2);
    const long renders = cache->renders();
    label->SetAlpha(0);
    auto f = Frame();
    EXPECT_EQ(DarkIn(*f, {50, 50, 40, 30}), 0);
    label->SetAlpha(1);
    f = Frame();
    EXPECT_GT(DarkIn(*f, {50, 50, 40, 30}), 15);
    EXPECT_EQ(cache->renders(), renders) << "hidden and shown without drawing the picture";
    // A white screen under the page, so that where it was reads light.
    Fill(Box("Back", page->gameObject()->Parent(), {0, 0}, {200, 200}), Color::white())
        ->gameObject()
        ->SetSiblingIndex(0);
    page->SetAnchoredPosition({60, 0});
    f = Frame();
    EXPECT_EQ(DarkIn(*f, {50, 50, 40, 30}), 0);
    EXPECT_GT(DarkIn(*f, {110, 50, 40, 30}), 15) << "the label moved with the picture";
}

TEST(StringAtlasTest, SizesComeInQuarterDoublingsRoundedUp) {
    struct Case {
        int fontSize;
        float pixelsPerUnit;
        int want;
    };
    const Case cases[] = {
        {20, 1, 20},    {20, 1.01f, 24}, {20, 1.19f, 24},  {20, 0.5f, 10},
        {20, 0.4f, 8},  {64, 100, 512},  {20, 0, 1},       {0, 1, 1},
        {20, 1e-3f, 1}, {64, 1.0f, 64},  {1, 1.00005f, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringAtlas::PixelSize(c.fontSize, c.pixelsPerUnit), c.want)
            << c.fontSize << " x " << c.pixelsPerUnit;
}

TEST_F(TextDrawTest, AFullStringPageStartsOverAndATooLargeStringIsNotDrawn) {
    StringAtlas atlas(text->fonts(), 64);
    StringImage image;
    ASSERT_TRUE(atlas.Get("Arial", "12", 20, image));
    EXPECT_EQ(image.texture, atlas.page().get());
    EXPECT_TRUE(atlas.Get("Arial", "12", 20, image)) << "kept";
    EXPECT_EQ(atlas.size(), 1u);
    EXPECT_FALSE(atlas.Get("Arial", " ", 20, image)) << "no ink";
    EXPECT_FALSE(atlas.Get("Arial", "", 20, image));
    for (int i = 0; i < 40 && atlas.epoch() == 0; ++i)
        ASSERT_TRUE(atlas.Get("Arial", std::to_string(i), 24, image));
    EXPECT_EQ(atlas.epoch(), 1) << "the page started over once it was full";
    EXPECT_EQ(image.texture, atlas.page().get()) << "the string that did not fit is on the new one";
    EXPECT_FALSE(atlas.Get("Arial", "888", 80, image)) << "larger than a page";
}
