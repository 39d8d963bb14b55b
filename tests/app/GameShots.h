#pragma once
// What the app's screenshot tests share: the game booted offscreen at 1080 x 1920 up to its UI
// root or onto its home screen, and a check that a frame is not blank.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "app/Scenes.h"
#include "data/DataManager.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextSystem.h"
#include "shell/UIManager.h"

namespace game_shots {

// Distinct colours in a coarse grid of the frame: a blank or one-colour frame has one or two.
inline int Colours(const engine::Texture2D& frame) {
    std::set<std::uint32_t> seen;
    for (int y = 0; y < frame.height(); y += 37)
        for (int x = 0; x < frame.width(); x += 37) {
            engine::Color32 c = frame.GetPixel32(x, y);
            seen.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4));
        }
    return static_cast<int>(seen.size());
}

// Starts the offscreen renderer and the game's scenes and steps until the UI root exists.
inline ::testing::AssertionResult BootGame(engine::test::Harness& h) {
    if (!h.engine().Service<engine::Renderer>().Start({true, 1080, 1920, "shots"}))
        return ::testing::AssertionFailure() << "no renderer";
    if (!engine::TextSystem::Install()) return ::testing::AssertionFailure() << "no text";
    DisableAutoPlay();
    RegisterScenes(h.engine().Scenes());
    h.engine().Scenes().LoadScene(0);
    if (!h.StepUntil([] { return UIManager::ShareInstance.Get() != nullptr; }, 1200))
        return ::testing::AssertionFailure() << "the UI root did not come up";
    return ::testing::AssertionSuccess();
}

// Boots the game past the tutorial, with today's gift taken, and steps until the logo has gone
// and the home screen's pages and thumbnails are in; null when it did not get there (the
// failure is reported).
inline UIManager* StartOnHome(engine::test::Harness& h) {
    if (auto booted = BootGame(h); !booted) {
        ADD_FAILURE() << booted.message();
        return nullptr;
    }
    DataManager::SetGuide(100);
    DataManager::DailyGiftGet(DailyGiftType::Ordinary);
    UIManager* ui = UIManager::ShareInstance.Get();
    if (!h.StepUntil([&] { return ui->uCoverPanel->gameObject()->activeSelf(); }, 1200)) {
        ADD_FAILURE() << "the home screen did not show";
        return nullptr;
    }
    h.Step(240);
    return ui;
}

}  // namespace game_shots
