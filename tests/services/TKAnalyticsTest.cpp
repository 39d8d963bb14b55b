#include <gtest/gtest.h>

#include <fstream>

#include "data/DataManager.h"
#include "engine/serialization/Json.h"
#include "engine/testing/Harness.h"
#include "services/LocalAnalytics.h"
#include "services/TKAnalytics.h"

TEST(TKAnalytics, EventNamesReachTheJsonLinesFile) {
    engine::test::Harness h;
    auto* object = engine::GameObject::Create("Analytics");
    auto* analytics = object->AddComponent<TKAnalytics>();
    analytics->ListAnalytics = {object->AddComponent<LocalAnalytics>()};
    EXPECT_EQ(TKAnalytics::instance.Get(), analytics);

    analytics->EventClickGraph("abc", "");
    analytics->EventClickGraph("abc", "Daily_202401");
    analytics->EventHint("G7");
    analytics->EventToolColorFill("G7");
    analytics->EventToolUse(ToolType::Bucket);
    analytics->EventVibrate(true);
    analytics->EventLayerColor(false);
    analytics->EventChooseMsk(4);
    analytics->EventCompleteGraphCount("");
    analytics->EventCompleteGraphCount("Theme");

    std::ifstream in(LocalAnalytics::File());
    std::vector<engine::Json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(*engine::ParseJson(line));
    std::vector<std::string> names;
    for (auto& l : lines) names.push_back(l["event"]);
    EXPECT_EQ(names, (std::vector<std::string>{"ClickGraph_abc", "ClickGraph_Daily_202401_abc",
                                               "UseToolHint_G7", "UseToolColorFill__G7",
                                               "ToolUse_Bucket", "Vibrate_On", "LayerColor_Off",
                                               "Msk_4", "Total_Complete", "Total_Complete_Theme"}));
    EXPECT_EQ(lines[1]["params"]["ID"], "abc");
    EXPECT_EQ(lines[1]["params"]["Category"], "Daily_202401");
    EXPECT_EQ(lines[2]["params"]["Id"], "G7");
    EXPECT_EQ(lines[7]["params"]["id"], 4);
    EXPECT_FALSE(lines[5].contains("base"));
}

TEST(TKAnalytics, TheDataLayersSwitchesMaskAndToolUseAreSent) {
    engine::test::Harness h;
    auto* object = engine::GameObject::Create("Analytics");
    auto* analytics = object->AddComponent<TKAnalytics>();
    analytics->ListAnalytics = {object->AddComponent<LocalAnalytics>()};
    DataManager::gameData = std::make_shared<GameData>();

    DataManager::SetGameData("Vibrate", false);
    DataManager::SetGameData("Music", true);
    DataManager::SetGameData("AutoColor", false);
    DataManager::SetGameData("LayerColor", true);
    DataManager::SetMskID(2);
    DataManager::ToolUseEvent(ToolType::Hint);
    engine::Destroy(object);
    h.Step();
    EXPECT_FALSE(DataManager::SwitchEvent) << "the hooks go with the service";
    DataManager::gameData = nullptr;

    std::ifstream in(LocalAnalytics::File());
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);)
        names.push_back((*engine::ParseJson(line))["event"]);
    EXPECT_EQ(names, (std::vector<std::string>{"Vibrate_Off", "Sound_On", "AutoJumpColor_Off",
                                               "LayerColor_On", "Msk_2", "ToolUse_Hint"}));
}
