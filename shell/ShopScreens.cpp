/*
 * Connects the shop and pop-up screens to the UI root through static hooks, so they can reach it
 * without holding it themselves. InstallShopScreens also creates the named pop-up parent that
 * BuildPopUpQueue later searches for, so it has to run first.
 */
#include "shell/ShopScreens.h"

#include "engine/core/GameObject.h"
#include "screens/home/CoverPanel.h"
#include "screens/home/popup/PopUpTemplates.h"
#include "screens/home/popup/ThemePopUpPanel.h"
#include "screens/home/shop/HomeTokenCounter.h"
#include "screens/home/shop/ShopTemplate.h"
#include "screens/home/shop/UShopToolItem.h"
#include "shell/UIManager.h"

using engine::GameObject;

namespace {

const char* kPopUpParent = "Parent_PopUp";

}  // namespace

void InstallShopScreens(UIManager* ui, GameObject* design) {
    RegisterShopTemplate();
    RegisterPopUpTemplates();
    // The hooks are static and can outlive the UI root. Once it is gone the Ref tests false, and
    // they do nothing or return 0.
    engine::Ref<UIManager> uiRef(ui);
    UShopPanel::SafeAreaTopHeight = [uiRef] { return uiRef ? uiRef->SafeAreaTopHeight() : 0.0f; };
    UShopToolItem::ShowTip = [uiRef](TipType tip, const Hashtable& table) {
        if (uiRef) uiRef->ShowTipPanel(tip, table);
    };
    ThemePopUpPanel::OpenThemePage = [uiRef](ThemeItem* card) {
        if (uiRef) uiRef->ShowOneThemePanel(card, ThemeItemClickFrom::TopBanner);
    };
    CoverPanel::ShowPopUpQueue = [] {
        // Looked up at call time, since the queue is built separately and may not exist yet.
        if (ContinuePopupManager* queue = ContinuePopupManager::ShareIntance.Get())
            queue->ShowPopUp(1);
    };
    // The adverts lie over the home and its pages, under the tips.
    GameObject* parent = engine::CreateStretchedUIObject(kPopUpParent, design);
    // The new parent starts as the last child. Taking the tips panel's index, say 4, pushes that
    // panel to 5 and so keeps it in front.
    if (GameObject* tips = ui->Parent_TipsPanel.Get())
        parent->SetSiblingIndex(tips->SiblingIndex());
    if (ui->uCoverPanel) BuildHomeTokenCounter(ui->uCoverPanel->gameObject());
}

ContinuePopupManager* BuildPopUpQueue(UIManager* ui, std::vector<PopUpData> order) {
    auto* queue = GameObject::Create("ContinuePopupManager")->AddComponent<ContinuePopupManager>();
    queue->ListPopupOrder = std::move(order);
    // Searches direct children only. Without a UI root, a canvas or a match, Parent_PopUp is left
    // as it was.
    if (GameObject* design = ui ? ui->Mapping_UICanvas.Get() : nullptr)
        for (int i = 0; i < design->ChildCount(); ++i)
            if (design->Child(i)->name() == kPopUpParent) queue->Parent_PopUp = design->Child(i);
    return queue;
}
