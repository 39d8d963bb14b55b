// The debug canvas behind its switch, its month action, and the one-time data clean-up.
#include <gtest/gtest.h>

#include <fstream>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/storage/Settings.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Templates.h"
#include "shell/DebugModeManager.h"
#include "shell/p13.h"

using namespace engine;

namespace {

// 9 June 2026, mid-year in every time zone.
constexpr std::int64_t kJune2026 = 1781000000;

class DebugModeTest : public ::testing::Test {
  protected:
    // The harness member is built before this body runs, so the data is loaded with the harness
    // and its June 2026 clock already in place.
    DebugModeTest() : harness(1.0 / 60.0, kJune2026) { DataManager::LoadData(); }
    // The switch is static and outlives the fixture. Turning it off here keeps a test that set it
    // from opening the canvas for the next one.
    ~DebugModeTest() override { DebugModeManager::EnabledByOption = false; }
    void Press(KeyCode key) {
        InjectedInput& input = Input::Get().UseInjected();
        input.KeyDown(key);
        // The key is held for exactly one frame, so the manager gets a frame in which to see the
        // press before the release.
        harness.Step();
        input.KeyUp(key);
        harness.Step(3);  // the canvas is built a frame later
    }
    // Collects the direct children that are debug canvases. One already marked for destruction may
    // still hang under its parent until the frame ends, so it is left out of the count.
    static std::vector<GameObject*> Canvases(GameObject* o) {
        std::vector<GameObject*> out;
        for (int i = 0; i < o->ChildCount(); ++i)
            if (GameObject* c = o->Child(i); c->name() == "DebugCanvas" && !c->IsDestroying())
                out.push_back(c);
        return out;
    }
    test::Harness harness;
};

TEST_F(DebugModeTest, AKeyAloneNeverOpensTheCanvasInAReleaseBuild) {
    if (DebugModeManager::kDebugBuild) GTEST_SKIP() << "a debug build always allows it";
    // With the switch off in a release build, this call registers nothing, which the next check
    // confirms.
    DebugModeManager::RegisterCanvasTemplate();
    EXPECT_FALSE(Templates::Get().IsRegistered(DebugModeManager::kCanvasTemplate));
    GameObject* o = GameObject::Create("DebugModeManager");
    auto* m = o->AddComponent<DebugModeManager>();
    harness.Step();
    Press('a');
    EXPECT_TRUE(Canvases(o).empty());
    // Starts after the key press, so the hint about the option has to come from the direct call to
    // ShowCanvas. That call is refused just as the key is.
    LogCapture log;
    m->ShowCanvas();
    harness.Step(3);
    EXPECT_TRUE(Canvases(o).empty());
    EXPECT_TRUE(log.Contains("--debug"));
}

TEST_F(DebugModeTest, WithTheSwitchKeyAShowsCopiesAndKeyDRemovesTheNewest) {
    DebugModeManager::EnabledByOption = true;
    DebugModeManager::RegisterCanvasTemplate();
    GameObject* o = GameObject::Create("DebugModeManager");
    auto* m = o->AddComponent<DebugModeManager>();
    harness.Step();
    // The canvas template carries a manager of its own, so two kinds exist at once. This flag is
    // set on the scene's manager and clear on a canvas's copy, which keeps one key press from
    // being handled twice.
    EXPECT_TRUE(m->root);
    LogCapture log;
    Press('a');
    ASSERT_EQ(Canvases(o).size(), 1u);
    GameObject* first = Canvases(o)[0];
    EXPECT_EQ(m->DebugeCanvas.Get(), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(log.Contains("@###@#$@#$@#$@#@#$"));
    auto* copy = first->GetComponent<DebugModeManager>();
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->root) << "the canvas's own manager watches no keys";

    Press('a');
    ASSERT_EQ(Canvases(o).size(), 2u);
    // The reference follows the newest canvas. Key D removes that one and leaves the reference
    // empty although the first canvas still stands, so the first has to be closed through its own
    // manager.
    EXPECT_NE(m->DebugeCanvas.Get(), first);
    Press('d');
    ASSERT_EQ(Canvases(o).size(), 1u);
    EXPECT_EQ(Canvases(o)[0], first);
    EXPECT_FALSE(m->DebugeCanvas);
    EXPECT_TRUE(m->Alive()) << "the scene's manager stays";

    copy->HideCanvas();  // the canvas's close button
    harness.Step();
    EXPECT_TRUE(Canvases(o).empty());
    EXPECT_TRUE(m->Alive());
}

// Month entries of the daily calendar, with their picture ids.
void Calendar(std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> months) {
    // Builds a complete calendar and puts it in place of the current one, so each test sees just
    // the months it lists.
    auto data = std::make_shared<MonthDailyData>();
    for (auto& [year, month, ids] : months) {
        auto m = std::make_shared<DMonthDaily>();
        m->Year = year;
        m->Month = month;
        for (auto& id : ids) {
            auto e = std::make_shared<CGraphData>();
            e->GraphID = id;
            m->ListGraph.push_back(e);
        }
        data->ListData.push_back(m);
    }
    DataManager::MDData = data;
}

TEST_F(DebugModeTest, MonthActionCompletesTheClampedMonthsPicturesOnly) {
    Calendar({{"2018", "1", {"jan_a", "jan_b"}},
              {"2018", "12", {"dec_a"}},
              {"2026", "12", {"now_dec"}},
              {"2026", "5", {"may_a"}}});
    // This picture is complete before the action runs, so the action must pass over it and not log
    // it.
    DataManager::CreateGraphData("jan_b")->CompletePercent = 1;
    GameObject* o = GameObject::Create("DebugModeManager");
    auto* m = o->AddComponent<DebugModeManager>();
    auto* year = GameObject::Create("Year")->AddComponent<Text>();
    auto* month = GameObject::Create("Month")->AddComponent<Text>();
    m->inputFieldYear = year;
    m->inputFieldMonth = month;
    // Answers -1 when no record exists. That tells a picture the action never touched from one
    // with a record at zero percent.
    auto percent = [](const std::string& id) {
        auto r = DataManager::LoadGraphData(id, false);
        return r ? r->CompletePercent : -1.0f;
    };

    LogCapture log;
    // Values out of range are pulled to the nearest end. Year 2000 becomes 2018 and month 0
    // becomes 1, so the January 2018 entry is filled.
    year->SetText("2000");
    month->SetText("0");
    m->OnFillMonthDailyGraph();
    EXPECT_EQ(percent("jan_a"), 1) << "January 2018";
    EXPECT_TRUE(log.Contains("2018 1 jan_a"));
    EXPECT_FALSE(log.Contains("jan_b")) << "already complete";
    EXPECT_EQ(percent("dec_a"), -1);
    EXPECT_NE(harness.engine().Prefs().GetString("s").find("jan_a"), std::string::npos) << "saved";

    // The spaces around the number are accepted. 2031 comes down to 2026, the year of the harness
    // clock, and month 13 to 12, so now_dec is filled while dec_a of 2018 stays untouched.
    year->SetText(" 2031 ");
    month->SetText("13");
    m->OnFillMonthDailyGraph();
    EXPECT_EQ(percent("now_dec"), 1) << "this year's December";
    EXPECT_EQ(percent("dec_a"), -1);

    // One pair has a year that is not a number and the other has an empty month. Either would
    // reach may_a if the bad field were replaced by the current or nearest value.
    for (auto [y, mo] : {std::pair{"20x6", "5"}, std::pair{"2026", ""}}) {
        year->SetText(y);
        month->SetText(mo);
        m->OnFillMonthDailyGraph();
    }
    EXPECT_EQ(percent("may_a"), -1) << "no number, no change";
}

TEST_F(DebugModeTest, CanvasControlsStepTheMonthAndRunTheActions) {
    DebugModeManager::EnabledByOption = true;
    DebugModeManager::RegisterCanvasTemplate();
    Calendar({{"2026", "5", {"may_a"}}});
    int noAds = 0;
    // The callback is static and refers to a local counter, so it is cleared at the end of the
    // test, before the counter goes out of scope.
    DebugModeManager::ShowNoAdsPanel = [&] { ++noAds; };
    GameObject* o = GameObject::Create("DebugModeManager");
    auto* m = o->AddComponent<DebugModeManager>();
    harness.Step();
    m->ShowCanvas();
    harness.Step(3);
    ASSERT_TRUE(m->DebugeCanvas);
    // Looks the canvas up again on each call and returns right after pressing, since a button such
    // as Close can take away the canvas whose buttons are being walked.
    auto press = [&](const std::string& name) {
        for (Button* b : m->DebugeCanvas->GetComponentsInChildren<Button>())
            if (b->gameObject()->name() == name) {
                b->Press();
                return;
            }
        ADD_FAILURE() << "no control " << name;
    };
    press("No ads");
    EXPECT_EQ(noAds, 1);
    press("Quick complete");  // no picture open: nothing happens
    auto* copy = m->DebugeCanvas->GetComponent<DebugModeManager>();
    EXPECT_EQ(copy->inputFieldMonth->text(), "6") << "today's month";
    // The copy's month field starts at 6 from the harness date. One step back gives 5, the month
    // that holds may_a, so the next press completes that picture.
    press("Month -");
    press("Complete the month");
    EXPECT_EQ(DataManager::LoadGraphData("may_a", false)->CompletePercent, 1);
    press("Close");
    harness.Step();
    EXPECT_FALSE(m->DebugeCanvas);
    DebugModeManager::ShowNoAdsPanel = nullptr;
}

void WriteFile(const std::filesystem::path& p, size_t bytes) {
    std::ofstream(p, std::ios::binary) << std::string(bytes, 'x');
}

TEST_F(DebugModeTest, P13DeletesTheSmallFixedFilesOnceOnly) {
    const auto dir = harness.dataDir();
    // The two sizes sit on either side of the limit: 9999 bytes is deleted, while 10000 is kept
    // and logged with its size.
    WriteFile(dir / "20002005s", 9999);
    WriteFile(dir / "20002006s", 10000);
    WriteFile(dir / "20002013s", 10);  // not one of the twelve
    LogCapture log;
    GameObject::Create("p13")->AddComponent<p13>();
    harness.Step();
    EXPECT_FALSE(std::filesystem::exists(dir / "20002005s"));
    EXPECT_TRUE(std::filesystem::exists(dir / "20002006s"));
    EXPECT_TRUE(std::filesystem::exists(dir / "20002013s"));
    EXPECT_TRUE(log.Contains("Exits " + (dir / "20002006s").string() + " 10000"));
    EXPECT_TRUE(log.Contains("Delete " + (dir / "20002005s").string() + " succeed !!"));
    EXPECT_EQ(Settings::Current()->GetInt("p13"), 1);

    // The stored flag is already 1 by now, so a second p13 leaves even a file of 5 bytes alone.
    WriteFile(dir / "20002001s", 5);
    GameObject::Create("p13")->AddComponent<p13>();
    harness.Step();
    EXPECT_TRUE(std::filesystem::exists(dir / "20002001s")) << "done once per installation";
}

}  // namespace
