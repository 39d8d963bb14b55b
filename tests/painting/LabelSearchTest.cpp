/*
 * Places number labels on the same regions with the literal and the fast search, and on one
 * worker, in the parallel loop or in the calling thread, and demands the same positions and radii
 * to the last bit. The labels are kept in the colour blocks themselves, so a test works out the
 * masks, runs a search, copies the labels out, zeroes them and runs the next search over the same
 * masks. Two of the tests call the single pass directly, on random stars and on the regions of a
 * mosaic, where a difference can be tied to one shape. The remaining tests cover a search whose
 * picture is replaced under it, regions too thin for a proper circle, and the parallel hit test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "FixtureSprites.h"
#include "MosaicSprite.h"
#include "data/GConfigure.h"
#include "engine/log/Log.h"
#include "painting/JobWork.h"

using namespace Calderwyn;
using namespace painting_test;

namespace {

// Equality compares the bytes, which works because three floats leave no padding. It is stricter
// than comparing floats: 0.0 and -0.0 count as different, so a form that merely rounds differently
// fails.
struct Label {
    float x, y, r;
    bool operator==(const Label& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};
std::ostream& operator<<(std::ostream& os, const Label& l) {
    return os << "(" << l.x << ", " << l.y << ") r " << l.r;
}

std::vector<Label> Labels(const CWSVGIMAGE& image) {
    std::vector<Label> out;
    for (const SVGColorBlock* b : image.NumberedBlocks())
        out.push_back({b->dotPos().x, b->dotPos().y, b->dotRadius()});
    return out;
}

// Zeroing between two searches matters: labels left by the first would otherwise let a second
// search that skips a region pass the comparison.
void ResetLabels(const CWSVGIMAGE& image) {
    for (SVGColorBlock* b : image.NumberedBlocks()) b->SetDot({0, 0}, 0);
}

// A layer of the mosaic picture on a 2048 x 2048 graphic.
struct MosaicLayer {
    engine::test::UIScene scene;
    CWSVGIMAGE* image;
    MosaicLayer(int cells, int k, std::uint32_t seed) {
        auto* go = engine::CreateUIObject("Layer", scene.root);
        engine::RectOf(go)->SetSizeDelta({2048, 2048});
        image = go->AddComponent<CWSVGIMAGE>();
        image->SetSprite(MosaicPayload(cells, k, seed).ToSprite("0", nullptr));
        image->ReadData(0, 1, true, 2048, 2048, false);
        scene.harness.Step();
        image->CalcNumberedMasks();
    }
};

// Star-shaped rings with deep notches, fanned from their centre, in mask coordinates.
void CompareOnStars(std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int s = 0; s < 60; ++s) {
        // Gives 5 to 24 vertices. With an odd count the last and the first vertex both have an
        // even index, so two outer vertices follow each other there.
        const int n = 5 + static_cast<int>(rng() % 20);
        const float cx = unit(rng) * 400 - 200, cy = unit(rng) * 400 - 200;
        std::vector<engine::Vector2> ring, mask;
        for (int i = 0; i < n; ++i) {
            const float a = 6.2831853f * i / n;
            // Even vertices lie 5 to 65 units from the centre; odd ones are scaled by a further
            // 0.2 to 1.0, so they can come as near as 1 unit and cut the notches.
            const float r = (i % 2 ? 0.2f + 0.8f * unit(rng) : 1.0f) * (5 + unit(rng) * 60);
            ring.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
            // The edges stay in coordinates centred on the graphic, while the mask counts from its
            // corner, hence the shift by half of 2048. Centres reach 200 and radii 65, so every
            // mask coordinate stays between 759 and 1289, well inside the graphic.
            mask.push_back(ring.back() + engine::Vector2(1024, 1024));
        }
        std::vector<strPair> edges;
        // The modulo closes the ring: the last edge runs from vertex n - 1 back to vertex 0.
        for (int i = 0; i < n; ++i) edges.push_back({ring[i], ring[(i + 1) % n]});
        for (auto [step, interval] : {std::pair{40.0f, 2.0f}, {80.0f, 1.0f}, {40.0f, 0.25f}}) {
            const LabelPass a =
                SearchLabelPass(LabelForm::Literal, mask, edges, step, interval, 2048, 2048);
            const LabelPass b =
                SearchLabelPass(LabelForm::Fast, mask, edges, step, interval, 2048, 2048);
            // Checked apart from the label, because two passes could leave equal points and radii
            // and still disagree on whether they found a place.
            EXPECT_EQ(a.found, b.found) << "star " << s;
            EXPECT_EQ((Label{a.point.x, a.point.y, a.radius}),
                      (Label{b.point.x, b.point.y, b.radius}))
                << "star " << s << " step " << step;
        }
    }
}

}  // namespace

TEST(LabelSearchTest, LiteralAndFastFormsAgreeBitForBit) {
    engine::LogCapture quiet;
    CompareOnStars(7);
    CompareOnStars(1234);
    for (auto fixture : AllFixtures()) {
        LayerScene s(fixture().Make());
        // Worked out once per fixture; both forms then search the same masks, so a difference can
        // only come from the search.
        s.image->CalcNumberedMasks();
        s.image->labelForm = LabelForm::Literal;
        s.image->CalcDot(40, 2);
        const auto literal = Labels(*s.image);
        ResetLabels(*s.image);
        s.image->labelForm = LabelForm::Fast;
        s.image->CalcDot(40, 2);
        EXPECT_EQ(Labels(*s.image), literal);
    }
    for (std::uint32_t seed : {1u, 2u}) {
        MosaicLayer layer(14, 3, seed);
        // Guards the loop below: with few or no regions the comparison would pass while proving
        // little.
        ASSERT_GT(layer.image->NumberedBlocks().size(), 100u);
        for (SVGColorBlock* b : layer.image->NumberedBlocks()) {
            const auto edges = OutlineEdges(*b);
            for (auto [step, interval] : {std::pair{40.0f, 2.0f}, {80.0f, 1.0f}}) {
                const LabelPass a = SearchLabelPass(LabelForm::Literal, b->vectorsMask, edges, step,
                                                    interval, 2048, 2048);
                const LabelPass f = SearchLabelPass(LabelForm::Fast, b->vectorsMask, edges, step,
                                                    interval, 2048, 2048);
                // An assertion rather than an expectation, so the first region that differs ends
                // the test instead of flooding the output with hundreds of others.
                ASSERT_EQ((Label{a.point.x, a.point.y, a.radius}),
                          (Label{f.point.x, f.point.y, f.radius}))
                    << "region " << b->BlockID;
            }
        }
    }
}

TEST(LabelSearchTest, ThreadsParallelLoopAndLiteralGiveIdenticalLabels) {
    engine::LogCapture quiet;
    MosaicLayer layer(16, 3, 99);
    CWSVGIMAGE& image = *layer.image;
    image.labelForm = LabelForm::Literal;
    image.CalcDot(40, 2);
    const std::vector<Label> literal = Labels(image);
    EXPECT_TRUE(image.LabelsDone());

    ResetLabels(image);
    image.labelForm = LabelForm::Fast;
    auto token = image.StartCalcDot(40, 2);
    // StartCalcDot hands back a token while the search may still be running, so the labels may be
    // read only after Wait. JobCalcDot below is read straight after it returns.
    token->Wait();
    EXPECT_EQ(Labels(image), literal);

    ResetLabels(image);
    image.JobCalcDot(40, 2);
    EXPECT_EQ(Labels(image), literal);

    ResetLabels(image);
    image.labelForm = LabelForm::Literal;
    image.JobCalcDot(40, 2);
    EXPECT_EQ(Labels(image), literal);

    // With the job switch on, the search is the parallel loop and done on return.
    image.labelForm = LabelForm::Fast;
    ResetLabels(image);
    auto* config =
        engine::CreateUIObject("GConfigure", layer.scene.root)->AddComponent<GConfigure>();
    // StartLabelSearch takes its switch from this shared instance, so the same call is first
    // finished on return and then, with UseJobs off, has to be waited for.
    GConfigure::ShareInstance = config;
    config->UseJobs = true;
    EXPECT_TRUE(image.StartLabelSearch(40, 2)->finished());
    EXPECT_TRUE(image.LabelsDone());
    EXPECT_EQ(Labels(image), literal);
    config->UseJobs = false;
    ResetLabels(image);
    image.StartLabelSearch(40, 2)->Wait();
    EXPECT_EQ(Labels(image), literal);
    // The pointer is static, while the object it names belongs to this test's scene; left set, it
    // would reach into later tests.
    GConfigure::ShareInstance = nullptr;
}

TEST(LabelSearchTest, AClosedPictureIsNeverWrittenBySearchesOfTheOldOne) {
    engine::LogCapture quiet;
    MosaicLayer layer(20, 3, 5);
    CWSVGIMAGE& image = *layer.image;
    // Held weakly so that the test itself does not keep the old model alive, which would make the
    // check for its release meaningless.
    const std::weak_ptr<SVGLayerModel> old = image.model();
    auto token = image.StartCalcDot(40, 2);
    // Re-read the layer (another picture) while the worker still runs.
    image.ReadData(0, 1, true, 2048, 2048, false);
    layer.scene.harness.Step();
    EXPECT_TRUE(token->cancelled());
    // Cancelling does not mean the worker has stopped. Only after Wait is it certain that no late
    // write can follow the radius checks below.
    token->Wait();
    for (SVGColorBlock* b : image.NumberedBlocks()) ASSERT_EQ(b->dotRadius(), 0);
    EXPECT_TRUE(old.expired()) << "the worker let go of the old model";

    // A cancelled parallel search writes nothing at all.
    image.CalcNumberedMasks();
    LabelSearchToken cancelled;
    cancelled.Cancel();
    JobWork::JobCalcDot(image.NumberedBlocks(), 40, 2, 2048, 2048, LabelForm::Fast, &cancelled);
    for (SVGColorBlock* b : image.NumberedBlocks()) ASSERT_EQ(b->dotRadius(), 0);
}

TEST(LabelSearchTest, ThinTinyAndZeroWidthRegionsAndUnnumberedColours) {
    LayerScene s(ThinTinyFlat().Make());
    CWSVGIMAGE& image = *s.image;
    image.CalcNumberedMasks();
    ASSERT_EQ(image.NumberedBlocks().size(), 3u);
    engine::LogCapture log;
    image.CalcDot(40, 2);
    SVGColorBlock& sliver = *image.FindGroup(kRed)->ListBlock[0];
    // The sliver is about one unit wide, so the largest circle that fits has a radius near 0.5.
    EXPECT_NEAR(sliver.dotRadius(), 0.5f, 1e-2f);
    EXPECT_FLOAT_EQ(sliver.dotPos().y, 11);
    // The sliver fails one pass and is found by the next; the other two regions fail both passes
    // and take the fallback radius of 0.1, which makes five messages. The red in the text is
    // 200/255 = 0.784 and 30/255 = 0.118.
    EXPECT_EQ(log.Count("Can't find dot"), 1 + 2 + 2);
    EXPECT_TRUE(log.Contains(" 1") &&
                log.Contains("Can't find dotRGBA(0.784, 0.118, 0.118, 1.000) 0"));

    SVGColorBlock& tiny = *image.FindGroup(kBlue)->ListBlock[0];
    EXPECT_FLOAT_EQ(tiny.dotRadius(), 0.1f);
    EXPECT_FLOAT_EQ(tiny.dotPos().x, -80);
    EXPECT_FLOAT_EQ(tiny.dotPos().y, -80) << "the centroid of its largest triangle, not (0, 0)";
    SVGColorBlock& flat = *image.FindGroup(kGreyVisible)->ListBlock[0];
    EXPECT_FLOAT_EQ(flat.dotRadius(), 0.1f);
    EXPECT_FLOAT_EQ(flat.dotPos().x, 70);
    EXPECT_FLOAT_EQ(flat.dotPos().y, 10);
    EXPECT_TRUE(image.LabelsDone());
    // Regions of unnumbered colours are not searched and keep radius 0, yet LabelsDone above is
    // true: it does not wait for them.
    for (const auto& g : image.ListGroup()) {
        if (IsNumberedColor(g->c)) continue;
        for (const auto& blk : g->ListBlock) EXPECT_EQ(blk->dotRadius(), 0);
    }

    // The parallel form logs once per region that fails twice and lands in the same places.
    log.Clear();
    const auto expected = Labels(image);
    ResetLabels(image);
    image.labelForm = LabelForm::Literal;
    image.CalcDot(40, 2);
    EXPECT_EQ(Labels(image), expected);
    // Cleared again so that the count at the end covers the parallel run alone.
    log.Clear();
    ResetLabels(image);
    image.labelForm = LabelForm::Fast;
    image.JobCalcDot(40, 2);
    EXPECT_EQ(Labels(image), expected);
    EXPECT_EQ(log.Count("<color=red> Can't Find  Double</color>"), 2);
}

TEST(LabelSearchTest, ParallelHitTestReturnsRegionsInInputOrder) {
    SpriteMaker m;
    m.Tri(-50, -50, kRed, 20);
    m.Tri(0, 0, kBlue, 20);
    m.Tri(50, 50, kRed, 20);
    LayerScene s(m.Make());
    std::vector<SVGColorBlock*> all;
    for (const auto& g : s.image->ListGroup())
        for (const auto& b : g->ListBlock) all.push_back(b.get());
    ASSERT_EQ(all.size(), 3u);  // red, red, blue
    const auto hits = JobWork::JobToolPainting(all, {{5, 5}, {-45, -45}, {200, 200}});
    // The first point lies in the blue region and the second in the first red one, yet red comes
    // first: the result follows the order of the regions, not of the points. The third point hits
    // nothing and adds no entry.
    EXPECT_EQ(hits, (std::vector<SVGColorBlock*>{all[0], all[2]}));
    EXPECT_TRUE(JobWork::JobToolPainting(all, {{-100, 90}}).empty());
}
