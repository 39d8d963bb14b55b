#pragma once
// What the app's screenshot tests share: the game booted offscreen at 1080 x 1920 up to its UI
// root or onto its home screen, and a check that a frame is not blank.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/Scenes.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Paths.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextSystem.h"
#include "shell/UIManager.h"
#include "tests/engine/render/RenderFixture.h"

namespace game_shots {

// Every shot test runs once a language, the locale picking the game's language.
inline constexpr const char* kLanguages[] = {"en_US.UTF-8", "zh_CN.UTF-8"};

// The built-in pictures are imported at build time; without them there is nothing to shoot.
inline bool HavePictures() {
    return std::filesystem::exists(engine::Paths::Current().streamingAssets / "android/svg/svg");
}

// A quiet log, and SDL's offscreen driver when there is no display.
inline void QuietOffscreen() {
    engine::Log::SetEcho(false);
    engine::test::UseOffscreenVideoWithoutDisplay();
}

// The shots go to $TESSERA_SCREENSHOT_DIR, else the run's data folder.
inline std::filesystem::path ShotDir(engine::test::Harness& h) {
    const char* out = std::getenv("TESSERA_SCREENSHOT_DIR");
    return out ? std::filesystem::path(out) : h.dataDir();
}

// "en" or "zh": the shots' file-name tag of a locale.
inline std::string Tag(const char* locale) {
    return std::string(locale).substr(0, 2);
}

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

// The shots of one screen area in one language: each steps `settle` frames, checks that the
// frame is not blank and writes it as "<area>_<what>_<language tag>.png" in the shot folder.
class Shots {
  public:
    Shots(engine::test::Harness& h, const std::string& area, const char* locale, int settle)
        : h_(h),
          renderer_(h.engine().Service<engine::Renderer>()),
          dir_(ShotDir(h)),
          prefix_(area + "_"),
          suffix_("_" + Tag(locale) + ".png"),
          settle_(settle) {}
    void operator()(const std::string& what) const {
        h_.Step(settle_);
        auto frame = renderer_.CaptureFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_GT(Colours(*frame), 6) << what;
        EXPECT_TRUE(renderer_.SaveScreenshot(dir_ / (prefix_ + what + suffix_)));
    }

  private:
    engine::test::Harness& h_;
    engine::Renderer& renderer_;
    std::filesystem::path dir_;
    std::string prefix_, suffix_;
    int settle_;
};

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
