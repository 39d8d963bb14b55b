/*
 * Drives the account row and the sign-in pop-up through a manager whose one provider is the
 * editor's, so no real account is needed. The fixture counts sync starts and reward button calls;
 * a test signs in through the manager, steps a frame and reads the result from the row. The
 * provider switch, the cloud hooks and the reward hook are static, so the destructor puts them
 * back for the next test.
 */
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "screens/account/AccountHooks.h"
#include "screens/account/USignInItem.h"
#include "screens/account/USignInPanel.h"
#include "services/CWSignMananger.h"
#include "services/SignEditor.h"

using namespace engine;

namespace {

// The account row and the sign-in pop-up with the development provider.
class SignIn : public ::testing::Test {
  public:
    SignIn() : h(0.01) {
        Log::SetEcho(false);
        DataManager::LoadData();
        CWSignMananger::EditorAllowed = true;
        manager = GameObject::Create("CWSignMananger")->AddComponent<CWSignMananger>();
        // The leading :: is needed because the fixture is also called SignIn and would otherwise
        // hide the namespace of that name.
        manager->ListSign = {
            GameObject::Create("SignEditor")->AddComponent<::SignIn::SignEditor>()};
        // The hook only counts, so a sync begun here never finishes by itself and the tests play
        // its progress by hand.
        CWSignMananger::Cloud.StartSync = [this](const CWSignUserData&, bool) { ++syncs; };
        AccountHooks::ShowRewardButton = [this] { ++rewardButtons; };
        canvas = CreateUIObject("UICanvas");
        canvas->AddComponent<Canvas>();
        RectOf(canvas)->SetSizeDelta({1080, 1920});
        row = USignInItem::Build(canvas, 1080);
        h.Step();
    }
    ~SignIn() override {
        CWSignMananger::EditorAllowed = false;
        CWSignMananger::Cloud = {};
        AccountHooks::ShowRewardButton = nullptr;
    }
    // Both halves are checked, so a row that shows both looks or neither does not count as signed
    // in.
    bool SignedInLook() const {
        return !row->BeforeSignRoot->activeSelf() && row->List_AfterSignRoot[0]->activeSelf();
    }

    test::Harness h;
    CWSignMananger* manager = nullptr;
    GameObject* canvas = nullptr;
    USignInItem* row = nullptr;
    int syncs = 0;
    int rewardButtons = 0;
};

TEST_F(SignIn, ASuccessShowsTheAccountClosesThePopUpAndStartsOneSync) {
    EXPECT_FALSE(SignedInLook());
    GameObject* popUp = USignInPanel::Build(canvas);
    // The pop-up is destroyed on success, so the raw pointer must not be used after that. The Ref
    // turns false instead and can still be asked.
    Ref<GameObject> popUpRef(popUp);
    h.Step();
    EXPECT_FALSE(popUp->GetComponent<USignInPanel>()->BtnApple->activeSelf());
    manager->SignIn(CWSignProvider::Editor, "abc");
    h.Step();
    EXPECT_TRUE(SignedInLook());
    EXPECT_EQ(row->UserName->text(), "Editor:abc");
    EXPECT_FALSE(popUpRef) << "the pop-up closes on success";
    EXPECT_EQ(rewardButtons, 1);
    EXPECT_EQ(syncs, 1) << "the manager's own sync only";
    EXPECT_TRUE(manager->OnSignInSuccess.empty()) << "the pop-up's listeners went with it";

    manager->SignOut();
    // No frame is stepped in between: the row has to change within the SignOut call.
    EXPECT_FALSE(SignedInLook());
}

TEST_F(SignIn, TheSyncIndicatorTurnsAndShowsOnlyFinishedRuns) {
    manager->SignIn(CWSignProvider::Editor, "abc");
    h.Step();
    row->Action_Synchronize(true);
    EXPECT_TRUE(row->Turning());
    row->Action_Synchronize(false);
    manager->SynchronizeFinished(true);
    EXPECT_FALSE(row->Turning());
    const std::string finished = row->StatusText();
    // With start position 0, rfind can match only at the very beginning, so this tests for a
    // prefix.
    EXPECT_EQ(finished.rfind("Last synchronize\n", 0), 0u) << finished;
    EXPECT_EQ(finished, "Last synchronize\n" + manager->LastSynchronize);

    h.StepSeconds(2);
    row->Action_Synchronize(true);
    row->Action_Synchronize(false);
    manager->SynchronizeFinished(false);
    EXPECT_EQ(row->StatusText(), finished) << "a failed run keeps the last finished one";
}

}  // namespace
