// The tool offer's rhythm on the manual clock, with the HUD's part played here: an offer shown
// by a timer stays 12.9 s on screen and then ends (cool-down and global timer), and fills
// restart the touch timer.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/storage/Config.h"
#include "engine/testing/Harness.h"
#include "screens/painting/AdsToolManager.h"
#include "screens/painting/GamePanel.h"

namespace {

struct Rhythm {
    engine::test::Harness h{0.1};
    AdsToolManager* m = engine::GameObject::Create("AdsTool")->AddComponent<AdsToolManager>();
    std::vector<double> offers;   // seconds since the start at which offers showed
    std::optional<double> endAt;  // when the showing offer ends
    bool eligible = true;         // whether the draw finds a kind
    double start = engine::Time::time();

    double Now() const { return engine::Time::time() - start; }
    CallBackFunction Show() {
        return [this] {
            offers.push_back(Now());
            if (eligible)
                endAt = Now() + 12.9;
            else
                End();
        };
    }
    void End() {
        GamePanel::AdsTool.TriggerIntervalTimer();
        GamePanel::AdsTool.Timer_Global(Show());
    }
    void Fill() { GamePanel::AdsTool.Timer_Touch(Show()); }
    // Runs until `until` seconds, filling every `every` seconds (0: never) from `firstFill`.
    void Run(double until, double every = 0, double firstFill = 0) {
        double nextFill = firstFill;
        while (Now() < until) {
            if (endAt && Now() >= *endAt) {
                endAt.reset();
                End();
            }
            if (every > 0 && Now() >= nextFill - 1e-6) {
                Fill();
                nextFill += every;
            }
            h.Step();
        }
    }
};

std::vector<int> Rounded(const std::vector<double>& v) {
    std::vector<int> r;
    for (double x : v) r.push_back(static_cast<int>(std::lround(x)));
    return r;
}

}  // namespace

TEST(AdsToolManager, HooksReachTheManagerAndGoWithIt) {
    Rhythm r;
    ASSERT_TRUE(GamePanel::AdsTool.Timer_Touch);
    engine::Destroy(r.m->gameObject());
    r.h.Step();
    EXPECT_FALSE(GamePanel::AdsTool.Timer_Touch);
}

TEST(AdsToolManager, TouchDelaysFollowTheListAndTheLastEntryRepeats) {
    struct Case {
        std::vector<int> list;
        std::vector<int> offers;  // idle after one fill at 0 s and after every offer's end
    };
    // An offer at t ends at t + 12.9, the cool-down lasts until t + 102.9; the next fill is
    // one second after the cool-down.
    const Case cases[] = {
        {{30, 60}, {30, 30 + 104 + 60, 30 + 104 + 60 + 104 + 60}},
        {{45}, {90, 90 + 104 + 90}},
        {{}, {90, 90 + 104 + 90}},
    };
    for (const Case& c : cases) {
        Rhythm r;
        r.m->ListTouchInterval = c.list;
        r.m->Global_Interval = 100000;
        r.Fill();
        double lastEnd = -1;
        while (r.offers.size() < c.offers.size() && r.Now() < 1000) {
            if (r.endAt && r.Now() >= *r.endAt) {
                r.endAt.reset();
                r.End();
                lastEnd = r.Now();
            }
            if (lastEnd >= 0 && r.Now() >= lastEnd + 91) {
                r.Fill();
                lastEnd = -1;
            }
            r.h.Step();
        }
        // Ends land on a 0.1 s frame grid; compare whole seconds.
        EXPECT_EQ(Rounded(r.offers), c.offers) << "list of " << c.list.size();
    }
}

TEST(AdsToolManager, SteadyFillsKeepTheTouchTimerOffAndTheGlobalTimerBringsTheNext) {
    Rhythm r;
    r.m->ListTouchInterval = {30, 30};
    r.Run(45, 0, 0);
    r.Fill();  // at 45 s: the first offer comes 30 s later
    r.Run(300, 10, 80);
    ASSERT_GE(r.offers.size(), 2u);
    EXPECT_NEAR(r.offers[0], 75, 0.2);
    EXPECT_NEAR(r.offers[1], 75 + 12.9 + 200, 0.3) << "200 s after the previous one ended";
}

TEST(AdsToolManager, AtMostTheLimitPerPictureAndNoneWhenHidden) {
    Rhythm r;
    r.m->ListTouchInterval = {5, 5};
    r.m->Trigger_Interval = 1;
    r.m->Global_Interval = 3;
    r.Run(400, 6);
    EXPECT_EQ(r.offers.size(), 8u) << "no ninth offer";
    EXPECT_EQ(r.m->CountPerGraph, 8);
    r.m->ResetAll();
    r.offers.clear();
    r.Run(r.Now() + 30, 6, r.Now());
    EXPECT_GT(r.offers.size(), 0u) << "a new picture starts counting anew";

    Rhythm hidden;
    hidden.m->Debug_HideAll = true;
    hidden.Run(500, 6);
    EXPECT_TRUE(hidden.offers.empty());
}

TEST(AdsToolManager, NoEligibleKindCoolsDownAndLeavesOnlyTheTouchTimer) {
    Rhythm r;
    r.eligible = false;
    r.m->ListTouchInterval = {10, 10};
    r.Fill();
    r.Run(11);
    ASSERT_EQ(r.offers.size(), 1u);
    EXPECT_EQ(r.m->CountPerGraph, 1);
    EXPECT_TRUE(r.m->Flag_Trigger_Interval) << "the cool-down started";
    EXPECT_FALSE(r.m->Cor_Global.Valid()) << "the global timer the ending started was stopped";
    r.Fill();
    r.Run(300);
    EXPECT_EQ(r.offers.size(), 1u) << "a fill during the cool-down starts nothing";
    r.Fill();
    r.Run(311);
    EXPECT_EQ(r.offers.size(), 2u);
}

TEST(AdsToolManager, TheConfigOverridesTheTouchDelaysAndABadValueIsIgnored) {
    Rhythm r;
    r.m->ListTouchInterval = {60, 90};
    engine::Config::SetCurrent(engine::Config::Load("/nonexistent"));
    const auto load = [](const char* text) {
        engine::test::TempDir dir;
        auto file = dir.path() / "config.json";
        FILE* f = std::fopen(file.c_str(), "w");
        std::fputs(text, f);
        std::fclose(f);
        engine::Config::SetCurrent(engine::Config::Load(file));
    };
    load(R"({"ToolOfferTouchDelays": "soon"})");
    r.m->ApplyConfig();
    EXPECT_EQ(r.m->ListTouchInterval, (std::vector<int>{60, 90}));
    load(R"({"ToolOfferTouchDelays": [5]})");
    r.m->ApplyConfig();
    EXPECT_EQ(r.m->ListTouchInterval, (std::vector<int>{5}));
    engine::Config::SetCurrent(engine::Config::Load("/nonexistent"));
}
