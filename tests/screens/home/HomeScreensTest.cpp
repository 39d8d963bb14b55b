/*
 * Checks that the pop-up queue skips an entry whose condition is false, waits for its delay, shows
 * a due entry once and is reset by Clean.
 */
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "screens/home/HomeLists.h"
#include "screens/home/HomeQueues.h"

TEST(ContinuePopupManager, CleanMakesThePopUpsDueAgain) {
    engine::test::Harness h;
    auto* queue = engine::GameObject::Create("q")->AddComponent<ContinuePopupManager>();
    int shown = 0;
    queue->Queue = {{[] { return false; }, [&] { shown += 10; }},
                    {[] { return true; }, [&] { ++shown; }}};
    engine::Settings::Current()->SetInt(ContinuePopupManager::SaveKey, 12345);
    queue->ShowPopUp(1);
    h.StepSeconds(0.5);
    EXPECT_EQ(shown, 0);
    h.StepSeconds(0.6);
    EXPECT_EQ(shown, 1);
    queue->ShowPopUp(1);
    h.StepSeconds(1.1);
    EXPECT_EQ(shown, 1) << "nothing left in the queue";
    queue->Clean();
    EXPECT_EQ(queue->Index, 0);
    // The default of -1 tells a stored 0 from a missing key, so this proves that Clean wrote the
    // value.
    EXPECT_EQ(engine::Settings::Current()->GetInt(ContinuePopupManager::SaveKey, -1), 0);
}
