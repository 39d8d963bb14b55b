// What the painting controller puts away before each picture: the last picture's completion
// objects and tool effects; it also restarts the touch-reward goal and tells the tool counters.
#include <gtest/gtest.h>

#include "PaintingScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "painting/PaintingHooks.h"

using namespace Calderwyn;
using namespace painting_test;
using Torvesk::CWNotificationDelegateCenter;

// The objects are first put in the state opposite to the expected one, so the checks prove that
// starting a picture changed them, not that they happened to be right already.
TEST(ResetBeforePicture, TheLastPicturesCompletionAndToolEffectsArePutAway) {
    PaintingScene s;
    int goals = 0, toolEvents = 0;
    PaintingHooks::GeneralNextGoal = [&] { ++goals; };
    // Held in a variable because the same delegate is passed again to remove the listener at the
    // end. It captures a local by reference, so it must be gone before the test returns.
    const Torvesk::CWOnNotificationDelegate counter(
        nullptr, "count", [&](const Torvesk::Notification&) { ++toolEvents; });
    CWNotificationDelegateCenter::addEventListener(MsgEvent::Msg_ReflashTool, counter);

    auto shown = [&](const char* name) {
        engine::GameObject* go = engine::CreateUIObject(name, s.scene.root);
        go->SetActive(true);
        return engine::Ref<engine::GameObject>(go);
    };
    CWSVGManager& m = *s.manager;
    m.CompleteRoot = shown("CompleteRoot");
    m.CompleteLight = shown("CompleteLight");
    m.CompleteFrame = shown("CompleteFrame");
    m.UseToolPanel = shown("UseToolPanel");
    m.BucketCompleteParticle = shown("BucketCompleteParticle");
    engine::GameObject* maskImage = engine::CreateUIObject("CompleteMaskImage", s.scene.root);
    auto* image = maskImage->AddComponent<engine::Image>();
    auto* clip = maskImage->AddComponent<engine::Mask>();
    // The object is off while its Image and Mask stay as added, the reverse of the result checked
    // below: object on, both components disabled.
    maskImage->SetActive(false);
    m.CompleteMaskImage = maskImage;
    m.NumberParent->SetActive(false);

    SpriteMaker pic;
    Square(pic, 0, 0, kRed);
    s.bundles["pic"] = Bundle({{"0", Layer(pic)}});
    // The checks come before Open is called, so the reset has to be complete by the time Play
    // returns.
    s.Play("pic");
    EXPECT_EQ(goals, 1) << "a new touch-reward goal";
    EXPECT_EQ(toolEvents, 1) << "the tool counters are told";
    for (const auto* go : {&m.CompleteRoot, &m.CompleteLight, &m.CompleteFrame, &m.UseToolPanel,
                           &m.BucketCompleteParticle})
        EXPECT_FALSE((*go)->activeSelf()) << (*go)->name();
    EXPECT_TRUE(maskImage->activeSelf()) << "the mask image's object stays on";
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(clip->enabled());
    EXPECT_TRUE(m.NumberParent->activeSelf()) << "the labels' parent is on";
    EXPECT_TRUE(s.Open("pic"));

    CWNotificationDelegateCenter::removeEventListener(MsgEvent::Msg_ReflashTool, counter);
    // The hook refers to the local goal counter; clearing it keeps later tests from calling into a
    // variable that no longer exists.
    PaintingHooks::Clear();
}
