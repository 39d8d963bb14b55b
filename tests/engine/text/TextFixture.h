#pragma once
// A headless engine with a started renderer and the real text system installed on it.
#include <filesystem>
#include <memory>

#include "engine/text/TextSystem.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::test {

class TextDrawTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        text = TextSystem::Install();
        ASSERT_TRUE(text);
    }
    void TearDown() override {
        TextSystem::Uninstall();
        RenderTest::TearDown();
    }
    std::shared_ptr<TextSystem> text;
};

// Descriptors this process holds open right now.
inline int OpenFiles() {
    int n = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

}  // namespace engine::test
