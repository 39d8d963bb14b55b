/*
 * Exercises the diagnostic helpers: module-gated logging, component singletons, start-up dump
 * files and the relogging of exceptions. A LogCapture collects what each helper writes, and a
 * Harness supplies the scene, the clock and a data directory where one is needed. Much of the
 * state under test is static, so the logger and dump tests put their switches back before they
 * end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "framework/CWDump.h"
#include "framework/GameLogger.h"
#include "framework/TKGlobalExceptionHandler.h"
#include "framework/TKSingleton.h"

using namespace engine;

TEST(GameLogger, SwitchesGateLogsButNeverErrors) {
    LogCapture log;
    GameLogger::EnableData = false;
    GameLogger::Log(LogModule::Data, "x");
    GameLogger::LogWarning(LogModule::Data, "x");
    EXPECT_TRUE(log.Lines().empty());
    // The global switch hides the UI message although no switch of that module was touched, while
    // the Ads error passes with both the global and its own switch off.
    GameLogger::GlobalEnabled = false;
    GameLogger::EnableAutoSave = GameLogger::EnableAds = false;
    GameLogger::LogError(LogModule::Ads, "failed");
    GameLogger::Log(LogModule::UI, "hidden");
    // Restores the static switches for later tests and also opens the way for the two messages
    // that follow.
    GameLogger::GlobalEnabled = GameLogger::EnableData = GameLogger::EnableAutoSave =
        GameLogger::EnableAds = true;
    GameLogger::Log(LogModule::AutoSave, "saved");
    GameLogger::LogWarning(LogModule::General, "careful");
    auto entries = log.Entries();
    // Just the error, the AutoSave line and the warning survive, in the order they were sent. The
    // plain log carries a colour tag around the module name; the error and the warning carry the
    // bare name.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].type, LogType::Error);
    EXPECT_EQ(entries[0].message, "[Ads] failed");
    EXPECT_EQ(entries[1].message, "<color=#00FF00>[AutoSave]</color> saved");
    EXPECT_EQ(entries[2].type, LogType::Warning);
    EXPECT_EQ(entries[2].message, "[General] careful");
    EXPECT_EQ(GameLogger::GetModuleColor(LogModule::UI), "#FF69B4");
    EXPECT_EQ(GameLogger::GetModuleColor(LogModule::Ads), "#FFFFFF");
}

namespace {
struct Counter : TKSingleton<Counter> {
    int inits = 0;
    void OnSingletonInit() override { ++inits; }
};
// A second type with no instance in the scene, so that Instance() has to create one.
struct Lazy : TKSingleton<Lazy> {};
}  // namespace

TEST(TKSingleton, FirstWinsDuplicateDestroysItselfAndInstanceStaysReachable) {
    test::Harness h;
    auto* first = GameObject::Create("one")->AddComponent<Counter>();
    EXPECT_EQ(first->gameObject()->name(), "Counter");
    // The Ref turns false once its object is destroyed, which makes it possible to test for the
    // duplicate's removal after the step.
    Ref<GameObject> second(GameObject::Create("two"));
    second->AddComponent<Counter>();
    h.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(first->gameObject()->name(), "Counter");
    EXPECT_EQ(Counter::Instance(), first) << "a removed duplicate leaves the instance reachable";
    EXPECT_EQ(first->inits, 1);

    LogCapture log;
    Lazy* made = Lazy::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "Lazy");
    EXPECT_TRUE(log.Contains("Instance ~~ "));
    EXPECT_EQ(Lazy::Instance(), made);
    // Destroying the instance is final: a later Instance() call returns null instead of making a
    // replacement.
    Destroy(made->gameObject());
    h.Step();
    EXPECT_EQ(Lazy::Instance(), nullptr) << "none once the instance was destroyed";
}

TEST(CWDump, OffByDefaultAndWritesBreadcrumbsWhenOn) {
    test::Harness h;
    LogCapture log;
    CWDump::AddDumpContext("DumpScene Start");
    EXPECT_TRUE(log.Lines().empty());
    auto dumps = [&] {
        int n = 0;
        // The comparison adds 1 for each file with the extension and 0 for any other.
        for (auto& e : std::filesystem::directory_iterator(h.dataDir()))
            n += e.path().extension() == ".dump";
        return n;
    };
    EXPECT_EQ(dumps(), 0);

    CWDump::Flag_Enable = CWDump::Flag_WriteFile = true;
    CWDump::AddDumpContext("Load MainScene");
    EXPECT_EQ(dumps(), 1);
    EXPECT_TRUE(log.Contains("InitDump path "));
    EXPECT_NE(CWDump::FileContext.find("Load MainScene 0"), std::string::npos);
    EXPECT_NE(CWDump::FileContext.find("Desktop\n"), std::string::npos);
    CWDump::PassDump();
    EXPECT_EQ(dumps(), 0) << "a passed start deletes its dump";
    // These members are static and outlast the test. flag_init and the collected text are cleared
    // along with the switches so that a later use begins from the same state as this one did.
    CWDump::Flag_Enable = CWDump::Flag_WriteFile = CWDump::flag_init = false;
    CWDump::FileContext.clear();
}

TEST(TKGlobalExceptionHandler, RelogsExceptionsOnlyWhileAlive) {
    test::Harness h;
    auto* object = GameObject::Create("handler");
    object->AddComponent<TKGlobalExceptionHandler>();
    LogCapture log;
    Log::Exception("bad thing", "  at frame\n");
    Log::Warning("not an exception");
    // A count of one shows that the warning was passed over and that the handler does not catch
    // its own line again.
    EXPECT_EQ(log.Count("🔥捕获到未处理异常："), 1);
    EXPECT_TRUE(log.Contains("🔥捕获到未处理异常：bad thing\n  at frame\n"));
    Destroy(object);
    h.Step();
    Log::Exception("later", "");
    EXPECT_EQ(log.Count("🔥捕获到未处理异常："), 1);
}
