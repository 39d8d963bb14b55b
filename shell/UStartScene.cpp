/*
 * Takes the game from its boot scene to its main scene, with two alternative starts. UStartScene
 * runs a coroutine that first waits for the modules, then adds scene 1, and unloads scene 0 only
 * once scene 1 is in. DumpScene replaces the running scene in a single load instead.
 */
#include "shell/UStartScene.h"

#include "engine/log/Log.h"
#include "framework/CWDump.h"
#include "shell/ModuleInitializationManager.h"

void UStartScene::Start() {
    // Runs as a task, not on this object: it must outlive the boot scene it unloads.
    engine::Engine::Get().StartTask(Boot());
}

engine::Routine UStartScene::Boot() {
    // Without a manager there is nothing to wait for, and the main scene is loaded straight away.
    if (auto* manager = ModuleInitializationManager::Instance.Get()) {
        manager->InitializationModules();
        engine::Log::Info("waiting for manager WaitForInitializationAsync");
        co_await manager->WaitForInitializationAsync();
        engine::Log::Info("所有模块加载完成，开始执行其他操作...");
    }
    auto& scenes = engine::Engine::Get().Scenes();
    auto load = scenes.LoadSceneAsync(1, engine::LoadSceneMode::Additive);
    while (!load->isDone) co_await engine::NextFrame();
    // Without a main scene the boot scene stays: unloading it would leave nothing on screen.
    if (load->failed) co_return;
    auto unload = scenes.UnloadSceneAsync(0);
    // No operation came back, so there is no unload to wait for.
    if (!unload) co_return;
    while (!unload->isDone) co_await engine::NextFrame();
    engine::Log::Info("第一个场景卸载完成");
}

engine::Routine UStartScene::WaitForInitialization() {
    // The instance is looked up anew each frame, so this also waits for a manager that does not
    // exist yet.
    while (!ModuleInitializationManager::Instance ||
           !ModuleInitializationManager::Instance->Completed()) {
        engine::Log::Info("waiting for manager WaitForInitializationAsync");
        co_await engine::NextFrame();
    }
    engine::Log::Info("所有模块加载完成，开始执行其他操作...");
}

void DumpScene::Start() {
    CWDump::AddDumpContext("DumpScene Start");
    Invoke(
        [] {
            CWDump::UpdateDumpFile();
            CWDump::AddDumpContext("Load MainScene");
            engine::Engine::Get().Scenes().LoadScene("MainScene", engine::LoadSceneMode::Single);
        },
        1.0);
}
