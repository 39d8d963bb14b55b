/*
 * Gathers the categories chosen on the tiles and opens a tutorial picture, either one out of all
 * of them or one that fits a choice. Start fills the tiles and subscribes to their notifications,
 * which keep ListCategories and the continue button in step. OnClickContinue saves the resulting
 * category order. Both PlayDefaultGraph and OnClickContinue store the guide step and then go
 * through OpenTutorialPicture, which shows the home screen if there is no usable sprite.
 */
#include "screens/painting/GuidePanel.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UITweens.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "services/TKAnalytics.h"

using Torvesk::CWNotificationDelegateCenter;

namespace {

// Guide steps given to DataManager::SetGuide: 1 once Start has set the panel up, 10 just before a
// tutorial picture is opened.
constexpr int kShowGuidePanel = 1;
constexpr int kGuidePanelContinue = 10;

void Event(const std::string& step) {
    if (auto* analytics = TKAnalytics::instance.Get()) analytics->EventGuide(step);
}

// `count` must be at least 1, as neither the clamp nor the distribution has a valid range for 0;
// the callers return early on an empty list. A hook's answer is clamped, so 7 out of 3 becomes 2.
int Pick(int count) {
    if (GuidePanel::RandomIndex) return std::clamp(GuidePanel::RandomIndex(count), 0, count - 1);
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

void GoHome() {
    if (GuidePanel::ShowHome) GuidePanel::ShowHome();
}

}  // namespace

void GuidePanel::Start() {
    Event("Start");
    for (auto& [item, data] : ListGuideItem)
        if (auto* tile = item.Get()) tile->InitGuideTheme(data);
    // Any scale above 0 selects the pad sizes; 0 or an unset hook keeps the normal ones.
    if (CanvasScale && CanvasScale() > 0) {
        GuideItemWidth = GuideItemPadWidth;
        GuideItemHeight = GuideItemPadHeight;
    }
    const float top = SafeAreaTopHeight ? SafeAreaTopHeight() : 0.0f;
    const float bottom = SafeAreaBottomHeight ? SafeAreaBottomHeight() : 0.0f;
    if (auto* t = TopFrame.Get()) t->SetSizeDelta({t->sizeDelta().x, t->sizeDelta().y + top});
    if (auto* b = Bottom.Get()) b->SetSizeDelta({b->sizeDelta().x, b->sizeDelta().y + bottom});
    if (auto* s = Scroll.Get()) {
        // The scroll area gets what the two bars leave, so they must have grown by the safe area
        // first. A panel of 1920 with bars of 200 and 300 leaves 1420.
        const float h = engine::RectOf(this)->rect().height -
                        (TopFrame ? TopFrame->rect().height : 0) -
                        (Bottom ? Bottom->rect().height : 0);
        s->SetSizeDelta({s->sizeDelta().x, h});
    }
    CWNotificationDelegateCenter::addEventListener(MsgEvent::Msg_SelectCategory,
                                                   {this, &GuidePanel::DoEventSelectCategory});
    CWNotificationDelegateCenter::addEventListener(MsgEvent::Msg_UnSelectCategory,
                                                   {this, &GuidePanel::DoEventUnSelectCategory});
    listening_ = true;
    DataManager::SetGuide(kShowGuidePanel);
    if (auto* go = BtnContinue.Get()) go->SetActive(false);
}

void GuidePanel::OnDestroy() {
    // Cleared only if it still points here, so a newer panel keeps its place.
    if (ShareInstance == this) ShareInstance.Reset();
    // A panel destroyed before Start has subscribed to nothing and has nothing to remove.
    if (!listening_) return;
    CWNotificationDelegateCenter::removeEventListener(MsgEvent::Msg_SelectCategory,
                                                      {this, &GuidePanel::DoEventSelectCategory});
    CWNotificationDelegateCenter::removeEventListener(MsgEvent::Msg_UnSelectCategory,
                                                      {this, &GuidePanel::DoEventUnSelectCategory});
}

// Rebuilds ListGraph on each call, while OnClickContinue fills it only when it is empty.
void GuidePanel::PlayDefaultGraph() {
    ListGraph.clear();
    // A tutorial picture without a category belongs to no page and no choice: passed over.
    for (const CGraphDataPtr& entry : DataManager::ListGuideGraph)
        if (entry && !entry->ListCategory.empty()) ListGraph.push_back(entry);
    if (ListGraph.empty()) {
        engine::Log::Error("GuidePanel: no tutorial picture; showing the home screen");
        GoHome();
        return;
    }
    const int index = Pick(static_cast<int>(ListGraph.size()));
    engine::Log::Info("Default Graph " + std::to_string(index) + " " + ListGraph[index]->GraphID);
    DataManager::SetGuide(kGuidePanelContinue);
    OpenTutorialPicture(ListGraph[index]);
}

void GuidePanel::OpenTutorialPicture(const CGraphDataPtr& entry) {
    engine::Ref<GuidePanel> self(this);
    // The single end for all the sources below: the LoadSprite hook, the content layer, or null
    // when there is no content layer. The picture or home screen opens even if the panel has gone;
    // only the hiding needs it.
    auto show = [self, entry](engine::SpritePtr sprite) {
        if (!sprite || !sprite->texture()) {
            engine::Log::Error("GuidePanel: the tutorial picture " + entry->GraphID +
                               " has no sprite; showing the home screen");
            if (self) self->gameObject()->SetActive(false);
            GoHome();
            return;
        }
        if (ShowGraph)
            ShowGraph(entry, {0, 0}, {entry->SvgWidth, entry->SvgHeight}, sprite->texture(),
                      {0, 0});
        if (self) self->gameObject()->SetActive(false);
    };
    if (LoadSprite) {
        LoadSprite(entry, show);
        return;
    }
    TKGameManager* content = TKGameManager::ShareInstance.Get();
    if (!content) {
        show(nullptr);
        return;
    }
    content->GetSpriteFromLocalAssetsBundle(
        *entry, [show](engine::SpritePtr sprite, const std::string&) { show(sprite); });
}

CGraphDataPtr GuidePanel::GetCGraphData(const std::string& id) const {
    for (const CGraphDataPtr& entry : ListGraph)
        if (entry && entry->GraphID == id) return entry;
    return nullptr;
}

void GuidePanel::PulseContinue() {
    auto* go = BtnContinue.Get();
    if (!go) return;
    go->SetActive(true);
    auto* rt = engine::RectOf(go);
    // Stops what is still running on the button. The hiding sequence of an unselect has the same
    // target and ends by switching the button off, which would undo a new choice made during it.
    engine::Tween::KillTarget(rt);
    auto sequence = engine::Sequence::Create();
    sequence->Append(engine::UITweens::Scale(rt, 1.05f, 0.25f)->SetEase(engine::Ease::InOutSine));
    sequence->Append(engine::UITweens::Scale(rt, 0.98f, 0.15f)->SetEase(engine::Ease::InOutSine));
    sequence->Append(engine::UITweens::Scale(rt, 1.0f, 0.15f)->SetEase(engine::Ease::InOutSine));
    sequence->SetTarget(rt);
}

void GuidePanel::DoEventSelectCategory(const Torvesk::Notification& notification) {
    const auto category = notification.GetEnum("GraphCategory", GraphCategory::None);
    // A category is listed once, so a repeated notification does not give it more weight in the
    // random pick.
    if (std::find(ListCategories.begin(), ListCategories.end(), category) == ListCategories.end())
        ListCategories.push_back(category);
    PulseContinue();
    // Reported for the first choice only; unselecting does not reset the flag.
    if (!Choose_flag) {
        Choose_flag = true;
        Event("ChooseItem");
    }
}

void GuidePanel::DoEventUnSelectCategory(const Torvesk::Notification& notification) {
    const auto category = notification.GetEnum("GraphCategory", GraphCategory::None);
    std::erase(ListCategories, category);
    // While other choices remain the button only pulses. After the last one it shrinks away over
    // half a second and is then switched off.
    if (!ListCategories.empty()) {
        PulseContinue();
        return;
    }
    auto* go = BtnContinue.Get();
    if (!go) return;
    auto* rt = engine::RectOf(go);
    engine::Tween::KillTarget(rt);
    engine::Ref<engine::GameObject> button(go);
    auto sequence = engine::Sequence::Create();
    sequence->Append(engine::UITweens::Scale(rt, 1.05f, 0.25f));
    sequence->Append(engine::UITweens::Scale(rt, 0.0f, 0.25f));
    sequence->AppendCallback([button] {
        if (auto* b = button.Get()) b->SetActive(false);
    });
    sequence->SetTarget(rt);
}

// The chosen ones keep the order in which they were picked. With 3 and 1 chosen out of 1 to 4, the
// result is 3, 1, 2, 4.
std::vector<GraphCategory> GuidePanel::CategoryOrder(const std::vector<GraphCategory>& chosen) {
    std::vector<GraphCategory> rest;
    for (GraphCategory c : AllGraphCategories())
        if (std::find(chosen.begin(), chosen.end(), c) == chosen.end()) rest.push_back(c);
    // Compared as unsigned, so a negative value goes to the end: -1 counts as 4294967295.
    std::stable_sort(rest.begin(), rest.end(), [](GraphCategory a, GraphCategory b) {
        return static_cast<std::uint32_t>(a) < static_cast<std::uint32_t>(b);
    });
    std::vector<GraphCategory> order = chosen;
    order.insert(order.end(), rest.begin(), rest.end());
    return order;
}

// Picks one chosen category at random and opens the first tutorial picture that has it as its
// leading category; a match further down a picture's list does not count.
void GuidePanel::OnClickContinue() {
    Event("PanelContinue");
    if (ListCategories.empty()) return;
    // PlayDefaultGraph may not have run, so the list is filled here by the same rule.
    if (ListGraph.empty())
        for (const CGraphDataPtr& entry : DataManager::ListGuideGraph)
            if (entry && !entry->ListCategory.empty()) ListGraph.push_back(entry);
    const int n = static_cast<int>(ListCategories.size());
    const GraphCategory pick = ListCategories[Pick(n)];
    CGraphDataPtr picture;
    for (const CGraphDataPtr& entry : ListGraph)
        if (entry && !entry->ListCategory.empty() && entry->ListCategory.front() == pick) {
            picture = entry;
            break;
        }
    // Must come before ListCategories is replaced by the full order below, or every category would
    // be reported as chosen.
    for (GraphCategory c : ListCategories) Event("PanelChooseCategory" + GraphCategoryName(c));
    Event("PanelChooseNumner_" + std::to_string(n));
    // Nothing has been saved yet and the choices are untouched, so the panel stays open for
    // another try.
    if (!picture) {
        engine::Log::Warning("GuidePanel: no tutorial picture of " + GraphCategoryName(pick));
        return;
    }
    ListCategories = CategoryOrder(ListCategories);
    DataManager::SetCategorySort(ListCategories);
    DataManager::SetGuide(kGuidePanelContinue);
    OpenTutorialPicture(picture);
}
