#pragma once
// The daily screens' test world: game state loaded as at start-up, a month table, a canvas of
// the design's size and the picture cells' templates.
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "data/DataManager.h"
#include "engine/core/Clocks.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "screens/home/CoverPanelBuilder.h"
#include "tests/data/DataTestSupport.h"

namespace daily_test {

inline DMonthDailyPtr Month(int year, int month, int pictures, int target) {
    auto m = std::make_shared<DMonthDaily>();
    m->Year = std::to_string(year);
    m->Month = std::to_string(month);
    m->Day = target;
    for (int d = 1; d <= pictures; ++d) {
        auto g = std::make_shared<CGraphData>();
        g->GraphID = std::to_string(year * 10000 + month * 100 + d);
        m->ListGraph.push_back(g);
    }
    return m;
}

struct World {
    DataHarness h;
    engine::GameObject* canvas = nullptr;

    // Noon of a local date, unless another instant is given.
    World(int y, int m, int d) {
        engine::Log::SetEcho(false);
        h.wall().SetUnix(engine::WallClock::FromLocal(y, m, d, 12));
        canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::RectOf(canvas)->SetSizeDelta({1080, 1920});
        CoverPanelBuilder::RegisterTemplates();
    }
    // January to April 2026, a picture for every day, the whole month as the target.
    void FullYearStart() {
        DataManager::MDData->ListData = {Month(2026, 1, 31, 31), Month(2026, 2, 28, 28),
                                         Month(2026, 3, 31, 31), Month(2026, 4, 30, 30)};
    }
    void Complete(const DMonthDailyPtr& month, int days) {
        for (int i = 0; i < days; ++i) {
            const std::string& id = month->ListGraph[static_cast<size_t>(i)]->GraphID;
            DataManager::CreateGraphData(id)->CompletePercent = 1;
            DataManager::AddMonthDailyComplete(*month, id);
        }
    }
};

// Sets TZ for a test's life.
struct Zone {
    explicit Zone(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old, had_ = true;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~Zone() {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::string old_;
    bool had_ = false;
};

}  // namespace daily_test
