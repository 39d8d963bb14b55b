/*
 * Sets switches on the SDK singletons, adds the wrapper components to a headless engine and steps
 * frames until their start-up has run. The results are read back from the captured log, the
 * activation counter and the time scale. The dependency check goes through the module sequencer,
 * while the login tests add the component and step the engine directly. Each switch is set before
 * the component that meets it is created.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "sdk/FirebaseApp.h"
#include "sdk/LoginSdk.h"
#include "services/CWFirebase.h"
#include "services/TKAnalytics.h"
#include "services/TKFaceBook.h"

namespace {

struct Startup : ServicesTest {
    // Runs one start-up module under the sequencer's rules (3 s, then the next module).
    void RunModules(std::vector<engine::Ref<engine::Component>> modules) {
        auto* sequencer = ModuleInitializationManager::Instance.Get();
        sequencer->flagLog = true;
        sequencer->minimumLoadTime = 0;
        sequencer->modulesToInitialize = std::move(modules);
        sequencer->InitializationModules();
    }
};

}  // namespace

TEST_F(Startup, AFailedDependencyCheckReportsFalseAndTheSequencerGoesOn) {
    sdk::FirebaseApp::Get().dependencyStatus = sdk::DependencyStatus::UnavailableMissing;
    auto* firebase = engine::GameObject::Create("CWFirebase")->AddComponent<CWFirebase>();
    auto* analytics = engine::GameObject::Create("TKAnalytics")->AddComponent<TKAnalytics>();
    // The list order gives the numbers in the log lines: CWFirebase is 1 and TKAnalytics is 2.
    RunModules({firebase, analytics});
    // Twenty frames of 0.25 s make 5 s of game time, more than the 3 s one module may take.
    // Waiting for the SDK before each frame keeps the outcome independent of how fast its work
    // runs.
    for (int i = 0; i < 20; ++i) {
        sdk::FirebaseApp::Get().WaitIdle();
        h.Step();
    }
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_TRUE(log.Contains("1 CWFirebase加载失败"));
    EXPECT_TRUE(log.Contains("2 TKAnalytics加载成功"));
    EXPECT_FALSE(CWFirebase::IsFireBaseInit());
    EXPECT_TRUE(ModuleInitializationManager::Instance->Completed());
}

TEST_F(Startup, TheLoginSdkStartsOnceAndTheAppIsActivated) {
    auto& login = sdk::LoginSdk::Get();
    engine::GameObject::Create("TKFaceBook")->AddComponent<TKFaceBook>();
    h.Step(2);
    EXPECT_TRUE(login.IsInitialized());
    EXPECT_EQ(login.activations(), 1);

    // Started a second time (the sign-in provider got there first): only the activation.
    engine::GameObject::Create("TKFaceBook2")->AddComponent<TKFaceBook>();
    h.Step(2);
    EXPECT_EQ(login.activations(), 2);

    // While the SDK covers the game, game time stands still.
    login.SetCoveringGame(true);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    login.SetCoveringGame(false);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(Startup, AFailedLoginStartIsLogged) {
    auto& login = sdk::LoginSdk::Get();
    login.initSucceeds = false;
    engine::GameObject::Create("TKFaceBook")->AddComponent<TKFaceBook>();
    h.Step(2);
    EXPECT_TRUE(log.Contains("Failed to Initialize the Facebook SDK"));
    // A failed start must stop before the activation, so the counter stays at zero.
    EXPECT_EQ(login.activations(), 0);
}
