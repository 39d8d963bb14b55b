/*
 * Tests how GConfigure picks the next tool offered for watching an ad. At start it adds up the
 * offers' weights; a draw then leaves out offers whose guide is not completed or whose tool the
 * player holds above the limit, and picks among the rest in proportion to weight. When nothing can
 * be drawn the answer is T::None. The guide check is a static callback, so the harness installs it
 * and takes it away again, and the random generator is seeded to make draws repeatable.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/GConfigure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "tests/data/DataTestSupport.h"

namespace {

// The rewards differ, 1 and 2, so that a test can tell the doubled one apart. The high default
// limit keeps the count check out of tests that are not about it.
ToolAdsConfigure Offer(E_AdsGetRewardType type, int weight, int maxCount = 100) {
    ToolAdsConfigure offer;
    offer.eAdsRewardType = type;
    offer.Weight = weight;
    offer.RewardCount = 1;
    offer.DoubleRewardCount = 2;
    offer.MaxCountToShowAds = maxCount;
    return offer;
}

// The offers are set after the component is created but before the first Step, since the weights
// are summed when the component starts; a list set later would not be in the sum.
struct OfferHarness : DataHarness {
    GConfigure* config = nullptr;
    explicit OfferHarness(std::vector<ToolAdsConfigure> offers) {
        config = engine::GameObject::Create("GConfigure")->AddComponent<GConfigure>();
        config->ListToolAdsRewardConfigure = std::move(offers);
        GConfigure::IsCompleteGuideWithTool = [](E_AdsGetRewardType) { return true; };
        Step();
    }
    // The callback is static and outlives the harness, so it is cleared to keep it from reaching
    // the next test.
    ~OfferHarness() { GConfigure::IsCompleteGuideWithTool = nullptr; }
};

using T = E_AdsGetRewardType;

}  // namespace

TEST(ToolOffers, StartSumsTheWeightsAndLooksOffersUp) {
    OfferHarness h({Offer(T::ToolHint, 2), Offer(T::ToolBrush, 5), Offer(T::ToolHint, 9)});
    EXPECT_EQ(GConfigure::ShareInstance.Get(), h.config);
    // 2 + 5 + 9 = 16. WeightUp is the running sum up to and including an offer, hence 7 for the
    // second. Of two offers of one kind, the lookup returns the first.
    EXPECT_EQ(h.config->ToolAdsWeightSum, 16);
    EXPECT_EQ(h.config->ListToolAdsRewardConfigure[1].WeightUp, 7);
    EXPECT_EQ(h.config->GetToolsAdsConfigure(T::ToolHint),
              &h.config->ListToolAdsRewardConfigure[0]);
    EXPECT_EQ(h.config->GetToolsAdsConfigure(T::ToolDropper), nullptr);
    EXPECT_EQ(h.config->GetRewardCount(T::ToolBrush, true), 2);
    EXPECT_EQ(h.config->GetRewardCount(T::ToolBrush, false), 1);
    // A kind without an offer rewards 0 instead of failing.
    EXPECT_EQ(h.config->GetRewardCount(T::Diamond, true), 0);
    // The index runs from 0 to 15, so the sixteenth record brings it back to 0.
    for (int i = 0; i < 15; ++i) h.config->RecordToolAds();
    EXPECT_EQ(h.config->ToolAdsIndex, 15);
    h.config->RecordToolAds();
    EXPECT_EQ(h.config->ToolAdsIndex, 0) << "wraps at the weight sum";
}

TEST(ToolOffers, DrawFollowsTheWeightsOfTheSeededGenerator) {
    OfferHarness h({Offer(T::ToolHint, 1), Offer(T::ToolFillColor, 3), Offer(T::ToolDropper, 0),
                    Offer(T::ToolBrush, 6)});
    auto& random = engine::Random::Current();
    // Weights 1, 3, 0 and 6 add up to 10, which gives the expected shares 0.1, 0.3 and 0.6. Over
    // 20000 draws the widest standard deviation is about 0.0035, so 0.015 leaves ample room.
    random.Seed(20260101);
    std::map<T, int> counts;
    const int draws = 20000;
    std::vector<T> first;
    for (int i = 0; i < draws; ++i) {
        T drawn = h.config->GetNextToolAds();
        ++counts[drawn];
        if (i < 50) first.push_back(drawn);
    }
    EXPECT_NEAR(counts[T::ToolHint] / double(draws), 0.1, 0.015);
    EXPECT_NEAR(counts[T::ToolFillColor] / double(draws), 0.3, 0.015);
    EXPECT_NEAR(counts[T::ToolBrush] / double(draws), 0.6, 0.015);
    EXPECT_EQ(counts[T::ToolDropper], 0) << "a weight of 0 is never drawn";
    EXPECT_EQ(counts[T::None], 0);

    // The same seed must replay the same offers, which holds as long as a draw uses no other
    // source of chance.
    random.Seed(20260101);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(h.config->GetNextToolAds(), first[i]) << "draw " << i;
}

TEST(ToolOffers, NoOfferToDraw) {
    // Each row empties the choice in another way. In the fifth, FillColor drops out because 3
    // buckets exceed its limit of 2, and the hint that stays has weight 0, so there is nothing to
    // draw from.
    struct Case {
        const char* what;
        std::vector<ToolAdsConfigure> offers;
        bool guides;
        int hints, buckets;
    } cases[] = {
        {"no offers", {}, true, 3, 3},
        {"no tool guide completed", {Offer(T::ToolHint, 5)}, false, 3, 3},
        {"every tool above its limit",
         {Offer(T::ToolHint, 5, 2), Offer(T::ToolFillColor, 5, 2)},
         true,
         3,
         3},
        {"the kept weights add up to 0",
         {Offer(T::ToolHint, 0), Offer(T::ToolFillColor, 5, 2)},
         true,
         3,
         3},
        {"negative weights count as 0", {Offer(T::ToolHint, -4)}, true, 3, 3},
        {"an unknown kind", {Offer(static_cast<T>(42), 5)}, true, 0, 0},
    };
    for (auto& c : cases) {
        OfferHarness h(c.offers);
        // Has to follow the constructor, which installs a callback that accepts every kind. With
        // no callback, no guide counts as completed.
        if (!c.guides) GConfigure::IsCompleteGuideWithTool = nullptr;
        DataManager::SetToolCount(ToolType::Hint, c.hints);
        DataManager::SetToolCount(ToolType::Bucket, c.buckets);
        EXPECT_EQ(h.config->GetNextToolAds(), T::None) << c.what;
    }
}

TEST(ToolOffers, LimitIsCheckedAgainstTheOffersOwnTool) {
    OfferHarness h(
        {Offer(T::ToolFillColor, 5, 2), Offer(T::ToolBrush, 1, 2), Offer(T::Diamond, 1, 0)});
    // FillColor is checked against buckets and Brush against brushes. Diamond has a limit of 0 and
    // still passes, because its count is 0 and only a count above the limit rules an offer out.
    DataManager::SetToolCount(ToolType::Bucket, 3);
    DataManager::SetToolCount(ToolType::Brush, 0);
    engine::Random::Current().Seed(7);
    std::map<T, int> counts;
    for (int i = 0; i < 200; ++i) ++counts[h.config->GetNextToolAds()];
    EXPECT_EQ(counts[T::ToolFillColor], 0) << "3 buckets are above the bucket offer's 2";
    EXPECT_GT(counts[T::ToolBrush], 0);
    EXPECT_GT(counts[T::Diamond], 0) << "tokens are not a tool: their count is 0";

    // 2 is not above 2, so the offer returns, with 5 of the 7 weights in play.
    DataManager::SetToolCount(ToolType::Bucket, 2);
    int buckets = 0;
    for (int i = 0; i < 200; ++i) buckets += h.config->GetNextToolAds() == T::ToolFillColor;
    EXPECT_GT(buckets, 0) << "at the limit the offer is made";
}

TEST(ToolOffers, OnlyOffersWithACompletedGuideAreDrawn) {
    OfferHarness h({Offer(T::ToolHint, 5), Offer(T::ToolDropper, 5)});
    // Equal weights make the filter the only explanation: without it, 50 draws in a row for the
    // dropper would have a chance of 1 in 2^50.
    GConfigure::IsCompleteGuideWithTool = [](T type) { return type == T::ToolDropper; };
    for (int i = 0; i < 50; ++i) EXPECT_EQ(h.config->GetNextToolAds(), T::ToolDropper);
}
