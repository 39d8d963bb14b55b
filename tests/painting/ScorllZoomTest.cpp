/*
 * Drives the zoom view over an open picture with injected wheel, touchpad, finger and mouse input,
 * then reads the zoom, the content's position and the painted regions. A gesture sets the target
 * in _currentZoom and the content's scale eases towards it over later frames, so tests read the
 * target after one step but the scale after many. Injected input takes effect when the harness
 * steps. A tap paints through the manager, which needs a colour chosen beforehand.
 */
#include <gtest/gtest.h>

#include "PaintingScene.h"
#include "engine/input/InjectedInput.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/CWSaveKey.h"
#include "framework/MsgEvent.h"
#include "painting/NumberLabel.h"
#include "painting/ScorllZoom.h"
#include "painting/ZoomMath.h"

using namespace Calderwyn;
using namespace painting_test;

namespace {

// The picture of the tap tests inside the zoom view on a 1080 x 1920 canvas, with injected
// fingers and mouse.
struct ZoomScene : PaintingScene {
    ScorllZoom* zoom = nullptr;
    engine::InjectedInput* input = nullptr;
    SVGColorBlock *a = nullptr, *c = nullptr;

    // The view is built before the picture is opened, because opening is what fits the picture
    // into it. The injected input comes first so that the view reads it from its first frame.
    ZoomScene() {
        DataManager::SetGameData(CWSaveKey::Key_LayerColor, false);
        input = &engine::Input::Get().UseInjected();
        engine::EventSystem::Get();
        scene.root->AddComponent<engine::GraphicRaycaster>();
        zoom = ScorllZoom::Build(scene.root, *manager);
        SpriteMaker m;
        Square(m, 0, 0, kRed, 100);
        Square(m, 120, 0, kRed, 100);
        Square(m, 0, 300, kBlue, 100);
        bundles["zoom"] = Bundle({{"0", Layer(m)}});
        EXPECT_TRUE(Open("zoom"));
        scene.harness.Step(2);
        // Region A is the red square at (0, 0) and region C the blue one at (0, 300). Both
        // pointers refer into the open picture and must not be used after another is opened.
        a = Numbered(0)->ListBlock.at(0).get();
        c = Numbered(1)->ListBlock.at(0).get();
    }
    // The screen point over a point of the layers.
    Vector2 At(float x, float y) const {
        // Goes through the layer's current transform, so the result holds only for the present
        // scale and position. Call it again after a zoom or pan.
        const engine::Vector3 w = manager->ListSVG[0]->rectTransform()->TransformPoint({x, y, 0});
        return {w.x, w.y};
    }
    // The scale drawn now, which can lag behind the target in _currentZoom.
    float Scale() const { return zoom->content->localScale().x; }
    void Step(int n = 1) { scene.harness.Step(n); }
};

}  // namespace

TEST(ScorllZoom, OpeningFitsThePictureBetweenTheBarsAndHidesTheLabels) {
    ZoomScene s;
    const float fit = ZoomMath::Fit({1080, 1920}, 2048, 2048, 100, {20, 180});
    EXPECT_FLOAT_EQ(s.zoom->_minZoom, fit);
    EXPECT_FLOAT_EQ(s.Scale(), fit);
    EXPECT_FLOAT_EQ(s.manager->minZoom, fit) << "the tap's probe disc follows the view";
    EXPECT_FLOAT_EQ(s.manager->maxZoom, 10);
    // The picture's centre sits in the middle of the free band, horizontally centred.
    const Vector2 centre = s.At(0, 0);
    EXPECT_NEAR(centre.x, 540, 0.5f);
    // The bars take 20 and 180 of the 1920 height, leaving a band of 1720 whose middle is 180 +
    // 860 = 1040.
    EXPECT_NEAR(centre.y, 180 + (1920 - 200) * 0.5f, 0.5f);
    EXPECT_EQ(s.a->TextObject->GetComponent<NumberLabel>()->alpha(), 0) << "hidden at the fit";
}

TEST(ScorllZoom, TheWheelZoomsAboutThePointerWithinItsLimits) {
    ZoomScene s;
    const float fit = s.zoom->_minZoom;
    // Taken before the zoom and compared with the same layer point afterwards, which shows that
    // the zoom is anchored at the pointer.
    const Vector2 p = s.At(50, 50);
    s.input->Hover(p);
    s.Step();
    s.input->Wheel(1);
    s.Step();
    EXPECT_FLOAT_EQ(s.zoom->_currentZoom, fit * 1.2f);
    s.Step(60);
    EXPECT_NEAR(s.Scale(), fit * 1.2f, 0.002f) << "the scale eases to the target";
    const Vector2 after = s.At(50, 50);
    EXPECT_NEAR(after.x, p.x, 1.0f) << "the point under the pointer stays put";
    EXPECT_NEAR(after.y, p.y, 1.0f);
    // A touchpad pinch zooms the same way.
    s.input->Pinch(0.05f);
    s.Step();
    EXPECT_FLOAT_EQ(s.zoom->_currentZoom, fit * 1.2f * 1.2f);
    // Forty steps of even a single 1.2 factor would multiply the zoom by more than a thousand, so
    // the target is certain to run into the limit.
    for (int i = 0; i < 40; ++i) {
        s.input->Wheel(5);
        s.Step();
    }
    EXPECT_FLOAT_EQ(s.zoom->_currentZoom, 10);
    s.Step(60);
    EXPECT_EQ(s.a->TextObject->GetComponent<NumberLabel>()->alpha(), 1) << "shown at the limit";
    for (int i = 0; i < 40; ++i) {
        s.input->Wheel(-5);
        s.Step();
    }
    EXPECT_FLOAT_EQ(s.zoom->_currentZoom, fit) << "never below the fit";
}

TEST(ScorllZoom, APinchZoomsAndBlocksPanningUntilTheLastFingerLifts) {
    ZoomScene s;
    int guides = 0;
    Torvesk::CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_Guide, Torvesk::CWOnNotificationDelegate::Anonymous(
                                 [&](const Torvesk::Notification&) { ++guides; }));
    const float fit = s.zoom->_minZoom;
    // The fingers start 200 apart, the distance that later movement is measured against.
    s.input->Press({440, 900}, 1);
    s.input->Press({640, 900}, 2);
    s.Step();
    EXPECT_TRUE(s.zoom->_isPinching);
    EXPECT_TRUE(s.zoom->blockPan);
    EXPECT_FLOAT_EQ(s.zoom->_currentZoom, fit * 1.2f) << "the gain before the fingers move";
    EXPECT_EQ(guides, 1) << "the tutorial hears of the pinch";
    s.input->Move({340, 900}, 1);
    s.input->Move({740, 900}, 2);
    s.Step();
    // The distance grows from 200 to 400, a ratio of 2, so the target is fit * 2 * 1.2. The gain
    // is applied once to the zoom at the pinch's start; compounding it each frame would give fit *
    // 2.88.
    EXPECT_NEAR(s.zoom->_currentZoom, fit * 2 * 1.2f, 1e-4f);
    s.input->Release(2);
    s.Step(2);  // a lifting finger still counts in its own frame
    EXPECT_FALSE(s.zoom->_isPinching);
    EXPECT_TRUE(s.zoom->blockPan) << "one finger still down";
    const Vector2 before = s.zoom->content->anchoredPosition();
    // Would drag the picture if the remaining finger were allowed to pan, which would make it jump
    // at the end of a pinch.
    s.input->Move({200, 700}, 1);
    s.Step(3);
    EXPECT_EQ(s.zoom->content->anchoredPosition(), before) << "no pan while blocked";
    s.input->Release(1);
    s.Step(2);
    EXPECT_FALSE(s.zoom->blockPan);
    EXPECT_EQ(s.zoom->TapCount, 0) << "a pinch is no tap";
    // The anonymous listener refers to the local counter, so it has to go before the test returns.
    Torvesk::CWNotificationDelegateCenter::removeEventListener(MsgEvent::Msg_Guide);
}

// A mouse cannot pinch: the first notch of each wheel or touchpad zoom tells the tutorial
// instead, and nothing does once the tutorial is done.
TEST(ScorllZoom, EachWheelOrTouchpadZoomTellsTheTutorialOnceWhileItRuns) {
    ZoomScene s;
    int guides = 0;
    Torvesk::CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_Guide,
        Torvesk::CWOnNotificationDelegate::Anonymous([&](const Torvesk::Notification& n) {
            EXPECT_EQ(n.GetInt("GuideIndex", -1), 25);
            ++guides;
        }));
    s.input->Hover({540, 960});
    // Notches in consecutive frames belong to one run, so only the first of the four is reported.
    for (int i = 0; i < 4; ++i) {
        s.input->Wheel(1);
        s.Step();
    }
    EXPECT_EQ(guides, 1) << "one run of notches";
    // A frame without wheel input ends the run; without it the next notch would count as part of
    // the same one.
    s.Step();
    s.input->Wheel(-1);
    s.Step();
    EXPECT_EQ(guides, 2);
    s.Step();
    s.input->Pinch(0.05f);
    s.Step();
    EXPECT_EQ(guides, 3);
    DataManager::CompleteGameGuide();
    // The idle frame matters here too: the next notch would start a new run, so silence can only
    // come from the finished tutorial.
    s.Step();
    s.input->Wheel(1);
    s.Step();
    EXPECT_EQ(guides, 3);
    Torvesk::CWNotificationDelegateCenter::removeEventListener(MsgEvent::Msg_Guide);
}

TEST(ScorllZoom, AReleaseWithoutADragTapsAndADragPans) {
    ZoomScene s;
    CWSVGManager& m = *s.manager;
    m.ChooseColor(s.Numbered(0), false, false);
    // Sets the target directly; the 90 frames let the scale settle before any screen point is
    // worked out.
    s.zoom->_currentZoom = 1;  // room to pan
    s.Step(90);
    // A drag: the content follows and the release paints nothing.
    const Vector2 start = s.zoom->content->anchoredPosition();
    const Vector2 p = s.At(50, 50);
    s.input->Press(p);
    s.Step();
    // The pointer travels 100 in all while the check asks for more than 50, which leaves slack for
    // the distance a drag may need before it starts.
    for (int i = 1; i <= 5; ++i) {
        s.input->Move(p + Vector2{0, 20.0f * i});
        s.Step();
    }
    EXPECT_GT(s.zoom->content->anchoredPosition().y, start.y + 50) << "panned";
    s.input->Release(p + Vector2{0, 100});
    s.Step();
    EXPECT_EQ(s.zoom->TapCount, 0);
    EXPECT_FALSE(s.a->IsDone());
    // Lets the view come to rest, so that the point computed next still lies over A when the press
    // arrives.
    s.Step(120);
    // A tap on A fills it.
    const Vector2 q = s.At(50, 50);
    s.input->Press(q);
    s.Step();
    s.input->Release(q);
    s.Step();
    EXPECT_EQ(s.zoom->TapCount, 1);
    EXPECT_TRUE(s.a->IsDone());
}

TEST(ScorllZoom, AControlOnTheIgnoreLayerAnywhereUnderTheTapPaintsNothing) {
    ZoomScene s;
    CWSVGManager& m = *s.manager;
    m.ChooseColor(s.Numbered(1), false, false);
    auto* button = engine::CreateUIObject("Button", m.TargetRoot);
    button->layer = "Ignore";
    // Covers the blue square exactly: a size of 100 centred on (50, 350), while the square spans 0
    // to 100 and 300 to 400.
    engine::RectOf(button)->SetSizeDelta({100, 100});
    engine::RectOf(button)->SetAnchoredPosition({50, 350});
    button->AddComponent<engine::Image>();
    s.Step();
    const Vector2 q = s.At(50, 350);
    s.input->Press(q);
    s.Step();
    s.input->Release(q);
    s.Step();
    EXPECT_FALSE(s.c->IsDone());
    EXPECT_EQ(s.zoom->TapCount, 0);
    // The same tap with the button off paints the region, which proves that the button blocked it
    // and not a wrong point or colour.
    button->SetActive(false);
    s.input->Press(q);
    s.Step();
    s.input->Release(q);
    s.Step();
    EXPECT_TRUE(s.c->IsDone());
}

TEST(ScorllZoom, ProgrammaticFramings) {
    ZoomScene s;
    ScorllZoom& z = *s.zoom;
    // The hint's framing: a labelled region at twice its label's size.
    const float labelScale = engine::RectOf(s.a->TextObject.Get())->localScale().x;
    z.setPositionScale(s.a->TextObject.Get(), {}, nullptr);
    // The label's own scale times the zoom gives 2: a label scaled to 0.5 needs a zoom of 4.
    EXPECT_FLOAT_EQ(z._currentZoom, 2 / labelScale);
    EXPECT_FLOAT_EQ(s.Scale(), 2 / labelScale) << "at once";
    // Without a label the given layer point is framed instead, at the largest zoom.
    z.setPositionScale(nullptr, {50, 50}, s.manager->ListSVG[0]->rectTransform());
    EXPECT_FLOAT_EQ(z._currentZoom, 10);
    // Back to the fit, animated; a second request meanwhile is ignored.
    int backs = 0;
    z.ZoomBack([&] { ++backs; });
    // Comes before any frame has run, so the first request is still under way; its callback must
    // not be called either, hence a count of 1.
    z.ZoomBack([&] { ++backs; });
    EXPECT_TRUE(z.flag_InitZoom);
    s.Step(30);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(z.flag_InitZoom);
    EXPECT_FLOAT_EQ(s.Scale(), z._minZoom);
    // The tool framing leaves the limits; the snapshot framing puts the long side at 1024.
    bool framed = false;
    z.ToolZoom(0.5f, [&] { framed = true; });
    s.Step(40);
    EXPECT_TRUE(framed);
    EXPECT_FLOAT_EQ(s.Scale(), ZoomMath::ToolZoom({1080, 1920}, {2048, 2048}, z.Bands()));
    // The size is set before the call because the framing derives from it: the long side of 2048
    // times 0.5 gives 1024. The lower limit moves to 0.5 as well, and the view is left disabled.
    s.manager->cGraphData->SvgWidth = 2048;
    s.manager->cGraphData->SvgHeight = 1024;
    z.TakePhotoZoom("zoom");
    EXPECT_FALSE(z.enabled());
    EXPECT_FLOAT_EQ(s.Scale(), 0.5f);
    EXPECT_FLOAT_EQ(z._minZoom, 0.5f);
}
