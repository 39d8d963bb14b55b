/*
 * Shows one hint bubble at a time and keeps the tutorial's position in DataManager, not in the
 * component. A Msg_Guide event that names the stored step leads to ShowNextGuide, which looks up
 * the following step in kSteps, shows its hint and stores it; a step without a hint closes the
 * tutorial for good. SkipGuide ends it early, with or without a live instance. Apart from the
 * steps, progress through the picture is reported against a list of ascending thresholds.
 */
#include "screens/painting/GameGuide.h"

#include <array>
#include <utility>

#include "data/DataManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "framework/MsgEvent.h"
#include "services/TKAnalytics.h"

using namespace Torvesk;

namespace {

// The tutorial's steps in the order they are taken.
constexpr std::array kSteps = {
    UserGuideIndex::None,
    UserGuideIndex::ShowGuidePanel,
    UserGuideIndex::GuidePanelContinue,
    UserGuideIndex::Guide_TapToChooseColor,
    UserGuideIndex::Guide_PinchToZoom,
    UserGuideIndex::Guide_TapToPaintColor,
    UserGuideIndex::Complete,
};

const engine::Color kBubble{0.12f, 0.12f, 0.16f, 0.86f};
constexpr float kBubbleWidth = 820;
constexpr float kBubbleHeight = 132;

// Without an analytics service the event is dropped and the tutorial goes on.
void SendGuideEvent(const std::string& context) {
    if (TKAnalytics* analytics = TKAnalytics::instance.Get()) analytics->EventGuide(context);
}

// The bubble anchored at `anchor` of its parent, its `pivot` there, moved by `offset`.
engine::GameObject* PlaceBubble(GameGuideItem* item, engine::Vector2 anchor, engine::Vector2 pivot,
                                engine::Vector2 offset) {
    auto* rt = engine::RectOf(item->gameObject());
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetSizeDelta({kBubbleWidth, kBubbleHeight});
    rt->SetAnchoredPosition(offset);
    return item->gameObject();
}

}  // namespace

// --- Bubble.

GameGuideItem* GameGuideItem::Build(engine::GameObject* parent, const std::string& name,
                                    std::string stringId) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    auto* item = go->AddComponent<GameGuideItem>();
    item->GuideStringID = std::move(stringId);
    engine::GameObject* bubble = engine::CreateStretchedUIObject("Bubble", go);
    auto* image = bubble->AddComponent<engine::Image>();
    image->SetColor(kBubble);
    // The hint lies over the palette and the picture: taps go through it to them.
    image->raycastTarget = false;
    item->GuideItemRoot = bubble;
    engine::GameObject* label = engine::CreateStretchedUIObject("Text", bubble);
    item->TextContent = engine::AddLabel(label, "", 50, engine::Color::white());
    // The term follows the player's language, as every other text of the screen does.
    AddTermText(label)->SetTerm(item->GuideStringID);
    return item;
}

void GameGuideItem::OnEnable() {
    Show();
}

void GameGuideItem::OnDestroy() {
    // The tweens write to the bubble's transform, so they must not outlive it.
    if (show_) show_->Kill();
}

// Restarts from a closed bubble each time: the running sequence is killed before the width is set
// to zero, or it would overwrite the value. The whole pop takes 0.25 + 0.15 + 0.15 = 0.55 s.
void GameGuideItem::Show() {
    engine::GameObject* root = GuideItemRoot.Get();
    if (!root) return;
    auto* rt = engine::RectOf(root);
    if (show_) show_->Kill();
    rt->SetLocalScale({0, 1, 1});
    auto step = [rt](float x, float seconds) {
        return engine::UITweens::Scale(rt, engine::Vector3{x, 1, 1}, seconds)
            ->SetEase(engine::Ease::InOutSine);
    };
    show_ = engine::Sequence::Create();
    show_->Append(step(1.05f, 0.25f))->Append(step(0.98f, 0.15f))->Append(step(1, 0.15f));
}

// --- Tutorial.

GameGuide* GameGuide::Build(engine::GameObject* panel, float paletteHeight) {
    engine::GameObject* root = engine::CreateStretchedUIObject("GameGuide", panel);
    auto* guide = root->AddComponent<GameGuide>();
    // Adds a hidden hint to the list. Call order matters, since the list index becomes the number
    // in the "GameStep" event. The first hint hangs above the palette: a paletteHeight of 200 puts
    // its lower edge 240 above the panel's bottom.
    auto add = [&](UserGuideIndex step, const char* name, const char* term, engine::Vector2 anchor,
                   engine::Vector2 pivot, engine::Vector2 offset) {
        GameGuideItem* item = GameGuideItem::Build(root, name, term);
        engine::GameObject* hint = PlaceBubble(item, anchor, pivot, offset);
        hint->SetActive(false);
        guide->ListGuideTarget.push_back({step, hint});
    };
    // Choosing a colour points at the palette bar; zooming and painting at the picture.
    add(UserGuideIndex::Guide_TapToChooseColor, "GuideChooseColor", "guide_choose_color", {0.5f, 0},
        {0.5f, 0}, {0, paletteHeight + 40});
    add(UserGuideIndex::Guide_PinchToZoom, "GuideZoom", "guide_zoom", {0.5f, 0.5f}, {0.5f, 0.5f},
        {0, 0});
    add(UserGuideIndex::Guide_TapToPaintColor, "GuidePaint", "guide_paint", {0.5f, 0.5f},
        {0.5f, 0.5f}, {0, 0});
    // Must stay ascending, because AnalyticsGuideImageProgress walks it with a single index.
    guide->ListGuide_Progress = {0.25f, 0.5f, 0.75f, 1.0f};
    return guide;
}

UserGuideIndex GameGuide::NextGuideIndex(int stored) {
    // The bound stops one short of the end, so kSteps[i + 1] stays in range and a stored Complete
    // falls through to None.
    for (size_t i = 0; i + 1 < kSteps.size(); ++i)
        if (static_cast<int>(kSteps[i]) == stored) return kSteps[i + 1];
    return UserGuideIndex::None;
}

void GameGuide::SkipGuide() {
    // This check makes repeated calls harmless: the skip event goes out once, and a finished
    // tutorial is not reported as skipped.
    if (DataManager::IsCompleteGameGuide()) return;
    DataManager::CompleteGameGuide();
    SendGuideEvent("GameSkip");
    if (GameGuide* guide = ShareInstance.Get()) {
        guide->HideTargets();
        guide->gameObject()->SetActive(false);
    }
}

void GameGuide::Awake() {
    ShareInstance = this;
    HideTargets();
    // OnDestroy removes the listener with a delegate built from the same object and method, so the
    // two must be changed together.
    CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_Guide, CWOnNotificationDelegate(this, &GameGuide::doEventGetGuide));
}

void GameGuide::OnDestroy() {
    // Cleared only if it still points here, so a newer tutorial keeps its place.
    if (ShareInstance == this) ShareInstance.Reset();
    CWNotificationDelegateCenter::removeEventListener(
        MsgEvent::Msg_Guide, CWOnNotificationDelegate(this, &GameGuide::doEventGetGuide));
}

void GameGuide::HideTargets() {
    for (const GuideTarget& target : ListGuideTarget)
        if (engine::GameObject* hint = target.GuideTargetObject.Get()) hint->SetActive(false);
}

void GameGuide::ResetGuide() {
    HideTargets();
}

void GameGuide::ShowNextGuide() {
    if (DataManager::IsCompleteGameGuide()) return;
    // The stored step is the hint now on screen. From GuidePanelContinue this gives
    // Guide_TapToChooseColor, found at index 0 and sent as "GameStep0"; from Guide_TapToPaintColor
    // it gives Complete, which has no hint and ends the tutorial. A stored None leads to
    // ShowGuidePanel, which has no hint here either, so the hints depend on the stored step having
    // reached GuidePanelContinue.
    const UserGuideIndex next = NextGuideIndex(DataManager::GetGuideIndex());
    HideTargets();
    // A later entry for the same step replaces an earlier one.
    const GuideTarget* target = nullptr;
    size_t position = 0;
    for (size_t i = 0; i < ListGuideTarget.size(); ++i)
        if (ListGuideTarget[i].GuideIndex == next) {
            target = &ListGuideTarget[i];
            position = i;
        }
    if (!target) {
        gameObject()->SetActive(false);
        DataManager::CompleteGameGuide();
        SendGuideEvent("GameComplete");
        return;
    }
    const int step = static_cast<int>(target->GuideIndex);
    if (engine::GameObject* hint = target->GuideTargetObject.Get()) hint->SetActive(true);
    SendGuideEvent("GameStep" + std::to_string(position));
    // Storing the step is what lets doEventGetGuide recognise the event that finishes it.
    DataManager::SetGuide(step);
}

void GameGuide::doEventGetGuide(const Notification& notification) {
    // Events for other steps are ignored. So is a repeat of the same event: the first one moved
    // the stored step on, and the second no longer matches.
    if (notification.GetInt("GuideIndex", -1) == DataManager::GetGuideIndex()) ShowNextGuide();
}

void GameGuide::AnalyticsGuideImageProgress(const std::string& id, float p) {
    // Reports at most one threshold per call, and the threshold rather than p itself. A first call
    // with 0.6 sends 0.25, the next with 0.6 sends 0.5, and a third sends nothing until p reaches
    // 0.75. The size check comes first, so the index is not read past the end.
    if (_IndexProgress >= static_cast<int>(ListGuide_Progress.size()) ||
        p < ListGuide_Progress[_IndexProgress])
        return;
    const float threshold = ListGuide_Progress[_IndexProgress];
    ++_IndexProgress;
    if (TKAnalytics* analytics = TKAnalytics::instance.Get())
        analytics->EventGuideProgess(id, threshold);
}
