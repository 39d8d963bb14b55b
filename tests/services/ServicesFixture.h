#pragma once
// What the online services lean on in a test: a headless engine on the manual clock (a
// quarter second per frame, so sums of steps are exact), the start-up sequencer that drains
// the main-thread queue, and a player record with the tutorial done and three pictures opened.
#include <gtest/gtest.h>

#include <memory>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "shell/ModuleInitializationManager.h"

class ServicesTest : public ::testing::Test {
  protected:
    ServicesTest() : h(0.25) {
        engine::Log::SetEcho(false);
        auto* sequencer = engine::GameObject::Create("ModuleInitializationManager")
                              ->AddComponent<ModuleInitializationManager>();
        sequencer->tableLoading = nullptr;
        DataManager::gameData = std::make_shared<GameData>();
        SetGuideDone(true);
        for (int i = 0; i < 3; ++i) OpenPicture();
    }
    ~ServicesTest() override { DataManager::gameData = nullptr; }

    static void SetGuideDone(bool done) {
        DataManager::SetGuide(done ? static_cast<int>(UserGuideIndex::Complete) : 0);
    }
    // Counts one picture opening ("Theme" is a collection of its own, so it counts without a
    // catalogue).
    static void OpenPicture() {
        DataManager::AddGraphAnalytices(AnalyticsGraphType::Click, "Theme");
    }
    // Steps frames until `seconds` of unscaled time have passed.
    void Seconds(double seconds) { h.StepSeconds(seconds); }

    engine::test::Harness h;
    engine::LogCapture log;
};
