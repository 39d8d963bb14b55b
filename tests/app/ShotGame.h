#pragma once
// The game headless in a 1080 x 1920 frame for the screenshot tests: started past the tutorial
// and stepped until the home screen shows with the logo gone.
#include <gtest/gtest.h>

#include "app/Scenes.h"
#include "data/DataManager.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextSystem.h"
#include "shell/UIManager.h"

// The UI root at home; null, with the reason as a test failure, when the game does not get
// there.
inline UIManager* StartShotGameAtHome(engine::test::Harness& h, engine::Renderer& renderer) {
    if (!renderer.Start({true, 1080, 1920, "shots"}) || !engine::TextSystem::Install()) {
        ADD_FAILURE() << "no renderer or text";
        return nullptr;
    }
    DisableAutoPlay();
    RegisterScenes(h.engine().Scenes());
    h.engine().Scenes().LoadScene(0);
    if (!h.StepUntil([] { return UIManager::ShareInstance.Get() != nullptr; }, 1200)) {
        ADD_FAILURE() << "no UI root";
        return nullptr;
    }
    DataManager::SetGuide(100);
    UIManager* ui = UIManager::ShareInstance.Get();
    if (!h.StepUntil([&] { return ui->uCoverPanel->gameObject()->activeSelf(); }, 1200)) {
        ADD_FAILURE() << "the home screen did not show";
        return nullptr;
    }
    h.Step(240);  // the logo has gone, the pages and their thumbnails are in
    return ui;
}
