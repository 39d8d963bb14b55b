// The audio player on the real mixer: SDL's disk driver writes the mixed output to a file, so
// a played game sound must leave samples there that are not silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "shell/TKAudio.h"

using namespace engine;
using Torvesk::AudioData;
using Torvesk::TKAudio;

namespace {

using engine::test::ScopedEnv;

// The loudest 16-bit sample written so far.
int Loudest(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    int loudest = 0;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::int16_t s;
        std::memcpy(&s, bytes.data() + i, 2);
        loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    }
    return loudest;
}

TEST(TKAudioDisk, AGameSoundReachesTheMixedOutput) {
    test::TempDir out;
    const auto file = out.path() / "mixed.raw";
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv target("SDL_DISKAUDIOFILE", file.string());
    test::Harness harness;
    if (!AudioSystem::Get().OpenDevice()) GTEST_SKIP() << "SDL has no disk audio driver here";
    const auto sound = harness.engine().GetPaths().streamingAssets / "Sounds" / "begin.wav";
    if (!std::filesystem::exists(sound)) GTEST_SKIP() << "the sounds were not synthesised";

    GameObject* o = GameObject::Create("TKAudio");
    TKAudio* audio = nullptr;
    {
        Engine::ConstructionScope scope;
        audio = o->AddComponent<TKAudio>();
        AudioData entry;
        entry.AudioID = "begin";
        entry.audio = TKAudio::LoadClip("begin");
        ASSERT_TRUE(entry.audio);
        audio->ListAudio.push_back(std::move(entry));
    }
    harness.Step();
    audio->Play("begin", false, 1, 1);
    harness.Step();
    ASSERT_TRUE(audio->ListAudio[0].ListAudioSource[0]->isPlaying());

    // The driver writes in real time on its own thread; wait for it, with a bound.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int loudest = 0;
    while (loudest < 1000 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        loudest = Loudest(file);
    }
    EXPECT_GE(loudest, 1000) << "only silence reached " << file;
}

}  // namespace
