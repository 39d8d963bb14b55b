#pragma once
// The UI root drawn at the full design size (1080 x 1920) offscreen, with the fonts of both
// languages, for the shell's screenshot tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/text/TextSystem.h"
#include "framework/FontManager.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/shell/UIRootFixture.h"

namespace shell_test {

struct ShotRoot {
    static constexpr int kW = 1080, kH = 1920;
    std::unique_ptr<UIRoot> root;
    engine::Renderer* renderer = nullptr;

    // False when no renderer starts.
    bool Start(const std::string& name) {
        engine::test::UseOffscreenVideoWithoutDisplay();
        root = std::make_unique<UIRoot>(0.02);
        renderer = &root->harness.engine().Service<engine::Renderer>();
        if (!renderer->Start({true, kW, kH, name})) return false;
        engine::TextSystem::Install();
        auto* fonts = engine::CreateUIObject("FontManager")->AddComponent<FontManager>();
        fonts->ListConfigure = {{{{SystemLanguage::English, "DejaVu Sans"},
                                  {SystemLanguage::ChineseSimplified, "WenQuanYi Micro Hei"}}}};
        return true;
    }
};

}  // namespace shell_test
