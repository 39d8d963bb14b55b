#include "shell/AutoPlayRoad.h"

#include "engine/log/Log.h"
#include "painting/CWSVGManager.h"
#include "screens/home/UGraphCategoryPageView.h"
#include "screens/painting/AutoPlayDriver.h"
#include "screens/painting/Cap.h"
#include "screens/painting/ColorButton.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/GraphPanel.h"
#include "screens/painting/UBtnScroll.h"
#include "shell/MainCanvas.h"
#include "shell/UIManager.h"

namespace {

bool Shown(const engine::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

}  // namespace

AutoPlayRoad* AutoPlayRoad::Install(AutoPlayDriver& driver, UIManager& root) {
    auto* road = root.gameObject()->AddComponent<AutoPlayRoad>();
    road->ui = &root;
    engine::Ref<AutoPlayRoad> ref(road);
    driver.OpenPicture = [ref](const std::string& id) { return ref && ref->Open(id); };
    driver.Settled = [ref](const std::string& id) { return !ref || ref->Settled(id); };
    driver.Uncovered = [ref] { return !ref || ref->Uncovered(); };
    // A colour is chosen on its palette button, as a player taps it.
    driver.SelectColor = [](Calderwyn::SVGColorGroup* group) {
        if (UBtnScroll* bar = UBtnScroll::ShareInstance.Get())
            if (ColorButton* button = bar->ButtonOf(group);
                button && button->gameObject()->activeInHierarchy()) {
                button->OnClickColor();
                return;
            }
        // A colour without a button (its slot scrolled away) is chosen directly.
        if (auto* m = Calderwyn::CWSVGManager::ShareInstance.Get())
            m->ChooseColor(group, false, false);
    };
    return road;
}

bool AutoPlayRoad::Open(const std::string& id) {
    CGraphDataPtr entry = UIManager::FindEntry(id);
    if (!entry) {
        engine::Log::Error("autoplay: no picture " + id + " in the catalogue");
        return false;
    }
    walk_.Stop();
    walk_ = StartRoutine(Walk(std::move(entry)));
    return walk_.Valid();
}

bool AutoPlayRoad::AtHome() const {
    UIManager* root = ui.Get();
    if (!root || !Shown(root->uCoverPanel.Get())) return false;
    engine::GameObject* mask = root->MaskInactive.Get();
    return !(mask && mask->activeInHierarchy()) && !Shown(root->ImageClickTipsPanel.Get()) &&
           !Shown(root->_UGraphPanel.Get()) && !Shown(GamePanel::ShareInstance.Get());
}

bool AutoPlayRoad::InPainting(const std::string& id) const {
    Calderwyn::CWSVGManager* m = Calderwyn::CWSVGManager::ShareInstance.Get();
    return m && m->cGraphData && m->cGraphData->GraphID == id &&
           (m->Opening() || m->Flag_Playing || m->CompletionRequested());
}

bool AutoPlayRoad::Uncovered() const {
    // The picture card lands on the painting area and the opening overlay fades after it.
    UIManager* root = ui.Get();
    if (!root) return true;
    const GraphPanel* card = root->_UGraphPanel.Get();
    return !root->LoadingGraph && !(Shown(card) && card->Current == GraphPanel::View::Loading);
}

bool AutoPlayRoad::Settled(const std::string& id) const {
    if (Cap* cap = Cap::ShareInstance.Get(); cap && cap->Busy()) return false;
    Calderwyn::CWSVGManager* m = Calderwyn::CWSVGManager::ShareInstance.Get();
    if (!m || !m->CompletionRequested() || !m->cGraphData || m->cGraphData->GraphID != id)
        return true;
    // The card's celebration follows the snapshot.
    const GraphPanel* card = ui ? ui->_UGraphPanel.Get() : nullptr;
    return card && Shown(card) && card->Current == GraphPanel::View::AnimationComplete &&
           card->GraphID == id;
}

engine::Routine AutoPlayRoad::Walk(CGraphDataPtr entry) {
    const std::string id = entry->GraphID;
    // Home first: out of the painting screen, the card and the tips, as Escape takes a player.
    double start = engine::Time::time();
    while (!AtHome()) {
        if (engine::Time::time() - start > StepTimeLimit) {
            engine::Log::Error("autoplay: the home screen did not show for " + id);
            co_return;
        }
        engine::GameObject* mask = ui ? ui->MaskInactive.Get() : nullptr;
        if (!(mask && mask->activeInHierarchy())) BackKey::GoBack();
        co_await engine::NextFrame();
    }

    UIManager* root = ui.Get();
    if (!root) co_return;
    // A tap on the picture's cell on the first page, once its thumbnail is in; a picture the
    // page does not show goes to ShowGraph as from a cell without a preview.
    bool tapped = false;
    UGraphCategoryPageView* pages = UGraphCategoryPageView::ShareInstance.Get();
    MainGraphScroll* page =
        pages && !pages->ListPerGraph.empty() ? pages->ListPerGraph.front().Get() : nullptr;
    start = engine::Time::time();
    while (page && !tapped && engine::Time::time() - start < StepTimeLimit) {
        MainGraphItem* cell = page->ShowItem(id);
        if (!cell) break;
        if (!cell->Waiting()) {
            cell->OnClick();
            tapped = true;
            break;
        }
        co_await engine::NextFrame();
        root = ui.Get();
        if (!root) co_return;
    }
    if (!tapped) root->ShowGraph(entry, {}, {}, nullptr, {});

    // A started or finished picture asks first: "Continue" on the tips, then "Paint again"
    // on the card of a finished one.
    bool tipsAnswered = false, cardAnswered = false;
    start = engine::Time::time();
    while (!InPainting(id)) {
        if (engine::Time::time() - start > StepTimeLimit) {
            engine::Log::Error("autoplay: the painting screen did not open " + id);
            co_return;
        }
        root = ui.Get();
        if (!root) co_return;
        if (UImageClickTipsPanel* tips = root->ImageClickTipsPanel.Get();
            !tipsAnswered && Shown(tips) && tips->ImageData && tips->ImageData->GraphID == id) {
            tipsAnswered = true;
            tips->OnClickContinue();
        }
        if (GraphPanel* card = root->_UGraphPanel.Get();
            !cardAnswered && Shown(card) && card->Current == GraphPanel::View::Complete &&
            card->GraphID == id) {
            cardAnswered = true;
            root->PlayGraph2(entry, false);
        }
        co_await engine::NextFrame();
    }
}
