/*
 * Shows one palette colour and follows its progress. InitButton binds the button to a colour
 * group, and SetChooseButton marks the selection and calls ReflashProcess, which counts the
 * finished blocks and tweens the inner ring down to the remaining share. When the ring reaches
 * zero, the manager may choose the next colour and RemoveAnimation starts Removal, which shrinks
 * the button and has the bar drop its slot. The button can afterwards be bound again, so
 * InitButton first stops whatever is still running and restores size, scale and colours.
 */
#include "screens/painting/ColorButton.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/CWAndroid.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "painting/CWSVGManager.h"
#include "screens/painting/UBtnScroll.h"

using Calderwyn::CWSVGManager;

namespace {

// The stretched rectangle follows the disc's size and extends past it by outset on every side: an
// outset of 10 makes the ring 20 units wider than the disc. It takes no raycasts, so taps go to
// the disc beneath.
CircleImage* Ring(engine::GameObject* parent, const char* name, float outset, float thickness) {
    auto* rt = engine::RectOf(engine::CreateStretchedUIObject(name, parent));
    rt->SetOffsetMin({-outset, -outset});
    rt->SetOffsetMax({outset, outset});
    auto* ring = rt->gameObject()->AddComponent<CircleImage>();
    ring->fill = false;
    ring->thickness = thickness;
    ring->segements = 64;
    ring->raycastTarget = false;
    return ring;
}

}  // namespace

ColorButton* ColorButton::Build(engine::GameObject* parent, float width) {
    auto* rt = engine::RectOf(engine::CreateUIObject("ColorButton", parent));
    rt->SetAnchors({0, 0.5f}, {0, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    // Set before Awake is called below, because Awake records this size as DefaultSize.
    rt->SetSizeDelta({width, width});
    engine::GameObject* go = rt->gameObject();
    auto* disc = go->AddComponent<CircleImage>();
    disc->segements = 64;
    auto* button = go->AddComponent<ColorButton>();
    // A template built inside another one is created before it wakes.
    button->Awake();
    button->Mask = disc;
    button->Bc1 = Ring(go, "Bc1", 10, 7);
    button->Bc2 = Ring(go, "Bc2", 0, 9);
    auto* number = engine::RectOf(engine::CreateUIObject("TextNumber", go));
    number->SetAnchors({0, 0.5f}, {0, 0.5f});
    number->SetPivot({0.5f, 0.5f});
    number->SetSizeDelta({width, width});
    button->TextNumber = engine::AddLabel(number->gameObject(), "", 48);
    // The listener holds a checked reference rather than a raw pointer, so a click does nothing
    // once the button is gone.
    engine::Ref<ColorButton> ref(button);
    go->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClickColor();
    });
    return button;
}

void ColorButton::Awake() {
    rt = engine::RectOf(gameObject());
    // The full size is kept because Removal shrinks the button to nothing and InitButton has to
    // bring it back.
    DefaultSize = rt->sizeDelta();
}

void ColorButton::OnEnable() {
    // The number sits in the bar's content rather than under the button, so it doesn't follow the
    // button's active state and is switched along with it here and in OnDisable.
    if (engine::Text* number = TextNumber.Get()) number->gameObject()->SetActive(true);
}

void ColorButton::OnDisable() {
    if (engine::Text* number = TextNumber.Get()) number->gameObject()->SetActive(false);
}

// With 3 of 4 regions filled the ring shows 0.25. A group without regions counts as fully painted.
float ColorButton::RingValue(int filled, int regions) {
    if (regions <= 0) return 0;
    return 1.0f - float(filled) / float(regions);
}

// A change of 0.8 takes 0.2 s; a change of 0.4 would take only 0.1 s and is stretched to 0.25 s so
// that it stays visible.
float ColorButton::RingSeconds(float change) {
    float seconds = std::fabs(change) / 4.0f;
    if (seconds < 0.15f) seconds = 0.25f;
    return std::min(seconds, 0.5f);
}

// One bright channel is enough: with a limit of 230/255, about 0.9, pure red gets a black number
// while a grey of 0.8 gets a white one.
engine::Color ColorButton::NumberColor(engine::Color c, float upValue) {
    const bool light = c.r > upValue || c.g > upValue || c.b > upValue;
    return light ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1};
}

float ColorButton::Fill() const {
    const CircleImage* ring = Bc2.Get();
    return ring ? ring->fillPercent : 1;
}

void ColorButton::SetFill(float v) {
    // The mesh is marked for rebuilding only when the value really changes, as this runs on every
    // refresh of the button.
    if (CircleImage* ring = Bc2.Get(); ring && ring->fillPercent != v) {
        ring->fillPercent = v;
        ring->SetVerticesDirty();
    }
}

void ColorButton::StopAnimations() {
    if (ring_) ring_->Kill();
    ring_.reset();
    StopRoutine(removal_);
    flag_Animation = false;
}

void ColorButton::ResetBtn() {
    StopAnimations();
    complete = false;
}

void ColorButton::InitButton(int number, SVGColorGroup* group) {
    // A ring or removal cut short on the slot it showed before ends here.
    ResetBtn();
    const engine::Color c = group ? group->c : engine::Color{1, 1, 1, 1};
    if (engine::Text* text = TextNumber.Get()) {
        text->SetText(std::to_string(number));
        // Also brings back full opacity, which Removal may have faded to zero.
        text->SetColor(NumberColor(c, upValue));
    }
    if (CircleImage* disc = Mask.Get()) disc->SetColor(c);
    if (CircleImage* ring = Bc1.Get()) ring->SetColor({c.r, c.g, c.b, 200.0f / 255.0f});
    if (CircleImage* ring = Bc2.Get()) ring->SetColor({c.r - 0.2f, c.g - 0.2f, c.b - 0.2f, 1});
    Group = group;
    rt->SetLocalScale({1, 1, 1});
    rt->SetSizeDelta(DefaultSize);
    if (CWSVGManager* manager = CWSVGManager::ShareInstance.Get()) {
        // A button is bound many times over its life but must stand in the manager's list once.
        auto& list = manager->ListColorButton;
        if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
    }
}

void ColorButton::SetChooseButton(SVGColorGroup* group, bool First) {
    // The test on Group keeps an unbound button unselected when the given group is null too.
    const bool selected = Group && group == Group;
    if (CircleImage* ring = Bc1.Get()) ring->gameObject()->SetActive(selected);
    if (CircleImage* ring = Bc2.Get()) ring->gameObject()->SetActive(selected);
    ReflashProcess(!First);
}

void ColorButton::ReflashProcess(bool showAnimation) {
    if (!Group) return;
    const int regions = static_cast<int>(Group->ListBlock.size());
    const int done = static_cast<int>(
        std::count_if(Group->ListBlock.begin(), Group->ListBlock.end(),
                      [](const Calderwyn::BlockPtr& b) { return b && b->IsDone(); }));
    const float p = RingValue(done, regions);
    const float fill = Fill();
    // A ring that has to grow or stay is set at once; only a shrinking one is animated. With 1 of
    // 4 regions done on a full ring, p = 0.75 is below 1 and the tween runs for 0.25 s.
    if (p >= fill) {
        SetFill(p);
        return;
    }
    // Each fill refreshes every button: a ring already running to this value keeps its pace.
    if (ring_ && ring_->IsActive() && ringTarget_ == p) return;
    if (ring_) ring_->Kill();
    flag_Animation = true;
    ringTarget_ = p;
    engine::Ref<ColorButton> self(this);
    ring_ = engine::Tween::To(
                this, [self] { return self ? self->Fill() : 0.0f; },
                [self](float v) {
                    if (self) self->SetFill(v);
                },
                p, RingSeconds(p - fill))
                ->SetEase(engine::Ease::Linear)
                ->OnComplete([self, p, showAnimation] {
                    if (!self) return;
                    self->ring_.reset();
                    if (p > 0) {
                        self->flag_Animation = false;
                        return;
                    }
                    CWSVGManager* manager = CWSVGManager::ShareInstance.Get();
                    // The next colour is chosen before this button goes. The call runs outside
                    // code, so self is tested again afterwards.
                    if (manager && manager->AutoChangeColor) manager->ChooseNextColor(self->Group);
                    if (self) self->RemoveAnimation(showAnimation);
                });
}

void ColorButton::RemoveAnimation(bool showAnimation) {
    if (flag_Animation && !showAnimation) return;
    complete = true;
    // A routine needs an active object; on a hidden button the slot is dropped straight away
    // instead.
    if (showAnimation && gameObject()->activeInHierarchy()) {
        StopRoutine(removal_);
        removal_ = StartRoutine(Removal());
        return;
    }
    SVGColorGroup* group = Group;
    flag_Animation = false;
    if (UBtnScroll* bar = UBtnScroll::ShareInstance.Get()) bar->RemoveBtn(group);
    HideBtn();
}

engine::Routine ColorButton::Removal() {
    co_await engine::WaitSeconds(0.2);
    if (DataManager::CanVibrate()) AndoridVibration::Vibrate();
    const engine::Vector2 start = rt->sizeDelta();
    // Four times the starting size per second empties any button in 0.25 s: 120 units wide shrinks
    // by 480 per second, or 24 in a frame of 0.05 s. The number fades over the same time.
    const float widthRate = 4 * start.x, heightRate = 4 * start.y;
    engine::Text* number = TextNumber.Get();
    const float fadeRate = 4 * (number ? number->color().a : 0);
    for (;;) {
        engine::Vector2 size = rt->sizeDelta();
        if (size.x <= 0) {
            // The slot goes first: hiding the button ends this routine.
            SVGColorGroup* group = Group;
            flag_Animation = false;
            if (UBtnScroll* bar = UBtnScroll::ShareInstance.Get()) bar->RemoveBtn(group);
            HideBtn();
            co_return;
        }
        const float dt = engine::Time::deltaTime();
        size.x = std::max(0.0f, size.x - widthRate * dt);
        size.y = std::max(0.0f, size.y - heightRate * dt);
        rt->SetSizeDelta(size);
        // Fetched anew each frame, since the label may have gone during the wait.
        if ((number = TextNumber.Get())) {
            engine::Color c = number->color();
            c.a = std::max(0.0f, c.a - fadeRate * dt);
            number->SetColor(c);
        }
        // The shrinking width is stored before the bar is told to lay out again, so the neighbours
        // close the gap step by step.
        if (ParentData) ParentData->DataWidth = size.x;
        if (UBtnScroll* bar = UBtnScroll::ShareInstance.Get()) bar->OnValueChange();
        co_await engine::NextFrame();
    }
}

void ColorButton::SetAnchoredPosition(engine::Vector2 pos) {
    rt->SetAnchoredPosition(pos);
    if (engine::Text* number = TextNumber.Get()) {
        auto* numberRt = number->rectTransform();
        // Disc and number have the same anchors and pivot, so the same anchored position keeps
        // them aligned. Any button move has to go through here or the number stays behind.
        numberRt->SetAnchoredPosition(pos);
        const engine::Vector3 local = numberRt->localPosition();
        numberRt->SetLocalPosition({local.x, local.y, 0});
    }
}

void ColorButton::HideBtn() {
    gameObject()->SetActive(false);
}

void ColorButton::OnClickColor() {
    if (CWSVGManager* manager = CWSVGManager::ShareInstance.Get())
        manager->ChooseColor(Group, false, false);
    // Until the game guide is complete, a tap also reports to it, after the colour has been
    // chosen.
    if (!DataManager::IsCompleteGameGuide())
        Torvesk::CWNotificationDelegateCenter::dispatchEvent(
            MsgEvent::Msg_Guide, Torvesk::MakeNotificationData({{"GuideIndex", 21}}));
}
