#include "shell/AccountScreens.h"

#include "content/ContentSettings.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/storage/Config.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/UTextLink.h"
#include "painting/PaintingHooks.h"
#include "screens/account/AccountHooks.h"
#include "screens/account/AccountTemplates.h"
#include "screens/account/ReviewPrompt.h"
#include "screens/account/UAchievementPanel.h"
#include "screens/account/UAdsDiamondContinueRewardPanel.h"
#include "screens/account/USettingPanel.h"
#include "screens/account/UUpdatePanel.h"
#include "screens/painting/TipPanel.h"
#include "screens/widgets/WidgetLook.h"
#include "services/CWSignMananger.h"
#include "services/IRate.h"
#include "services/cloud/VTCloudDataManager.h"
#include "shell/LoadManager.h"
#include "shell/UIManager.h"
#include "tessera/BuildVersion.h"

using engine::GameObject;

namespace {

// This release's notes, one paragraph a term.
const std::vector<std::string> kNotes = {"notes_1_a", "notes_1_b", "notes_1_c", "notes_1_d"};
constexpr int kNotesVersion = 1;
constexpr int kNotesReward = 20;

// On the home screen: the continue reward's button is recomputed each time the home screen
// shows, and the update notes open at its first showing.
class AccountHomeStart : public engine::Behaviour {
  public:
    void OnEnable() override {
        // Over the home screen's own content, which it builds when it first shows.
        for (const auto& b : Buttons)
            if (GameObject* o = b.Get()) o->SetAsLastSibling();
        if (auto* panel = UAdsDiamondContinueRewardPanel::ShareInstance.Get())
            panel->ShowRewardButton();
        if (started_) return;
        started_ = true;
        if (auto* ui = UIManager::ShareInstance.Get()) ui->ShowUpdatePanel();
    }

    std::vector<engine::Ref<GameObject>> Buttons;

  private:
    bool started_ = false;
};

void OpenLinkSetting(const std::string& name) {
    const std::string url =
        ContentSettings::FromConfig(engine::Config::Current()).LinkAddress(name);
    if (url.empty()) {
        engine::Log::Warning("AccountScreens: no address set for " + name);
        return;
    }
    UTextLink::OpenLink(url);
}

void InstallHooks(UIManager* ui) {
    engine::Ref<UIManager> uiRef(ui);
    AccountHooks::GetSpriteWithName = &LoadManager::GetSpriteWithName;
    AccountHooks::ShowTipPanel = [uiRef](TipType tip, const Hashtable& table) {
        if (uiRef) uiRef->ShowTipPanel(tip, table);
    };
    AccountHooks::ShowSignInPanel = [uiRef] {
        if (uiRef) uiRef->ShowSignInPanel();
    };
    AccountHooks::ShowShopPanel = [uiRef] {
        if (uiRef) uiRef->ShowShopPanel();
    };
    AccountHooks::ShowDailyGiftPanel = [uiRef] {
        if (uiRef) uiRef->ShowDailyGiftPanel();
    };
    AccountHooks::ShowRateUsPanel = [uiRef] {
        if (uiRef) uiRef->ShowuRateUsPanel();
    };
    AccountHooks::ShowRewardButton = [] {
        if (auto* panel = UAdsDiamondContinueRewardPanel::ShareInstance.Get())
            panel->ShowRewardButton();
    };
    AccountHooks::CollectPanelComeIn = [](float) {
        if (UIManager::CollectPanelReflash) UIManager::CollectPanelReflash();
    };
    AccountHooks::SafeAreaTopHeight = [uiRef] { return uiRef ? uiRef->SafeAreaTopHeight() : 0.0f; };
    AccountHooks::SafeAreaBottomHeight = [uiRef] {
        return uiRef ? uiRef->SafeAreaBottomHeight() : 0.0f;
    };
    AccountHooks::BottomFrameHeight = [uiRef] {
        GameObject* frame = uiRef ? uiRef->BottomFrame.Get() : nullptr;
        return frame ? engine::RectOf(frame)->rect().height : 0.0f;
    };
    AccountHooks::OpenLinkSetting = &OpenLinkSetting;
    AccountHooks::ListMsk = [] { return LoadManager::ListMsk; };
    AccountHooks::AppVersion = TESSERA_VERSION;

    // The tips' buttons.
    TipPanel::SignOut = [] {
        if (auto* manager = CWSignMananger::ShareInstance.Get()) manager->SignOut();
    };
    TipPanel::DeleteUser = [] {
        VTCloudDataManager* cloud = VTCloudDataManager::ShareInstance.Get();
        if (!cloud) return;
        // The sign-out follows only a deletion the cloud confirmed.
        cloud->DeleteUser([](bool ok) {
            if (!ok) {
                engine::Log::Warning("AccountScreens: the cloud record was not deleted");
                return;
            }
            if (auto* manager = CWSignMananger::ShareInstance.Get()) manager->SignOut();
        });
    };
    TipPanel::GotoStore = [] {
        if (IRate* rate = IRate::SharedInstance()) rate->GotoShop();
    };

    // After a finished picture's celebration opens, the review prompt has its turn.
    auto celebrate = Calderwyn::PaintingHooks::ShowCompleteAnimationGraph;
    Calderwyn::PaintingHooks::ShowCompleteAnimationGraph =
        [celebrate](const CGraphData& data, std::function<void()> closed) {
            if (celebrate) celebrate(data, std::move(closed));
            AskForReviewAfterCompletion();
        };
}

// Until the home screen has its settings tab: a settings and an achievements button on the
// home screen, the settings page over it.
void BuildHomeButtons(UIManager* ui, GameObject* design) {
    GameObject* home = ui->uCoverPanel ? ui->uCoverPanel->gameObject() : nullptr;
    if (!home) return;
    auto* start = home->AddComponent<AccountHomeStart>();
    GameObject* holder = engine::CreateStretchedUIObject("SettingPage", design);
    holder->SetSiblingIndex(home->SiblingIndex() + 1);
    USettingPanel* page = USettingPanel::Build(holder);
    engine::Ref<GameObject> holderRef(holder);
    GameObject* back = widget_look::Button(page->TopFrameRt->gameObject(), "BtnBack", "",
                                           {140, 140}, {}, {0, 0, 0, 0}, [holderRef] {
                                               if (holderRef) holderRef->SetActive(false);
                                           });
    auto* backRt = engine::RectOf(back);
    backRt->SetAnchors({0, 0}, {0, 0});
    backRt->SetAnchoredPosition({90, 85});
    widget_look::Plain(back, "<", 80, engine::Color::white(), {140, 140})->raycastTarget = false;
    holder->SetActive(false);

    auto corner = [&](const char* name, const char* mark, float x, std::function<void()> tap) {
        GameObject* b = widget_look::Box(home, name, {130, 130}, {}, widget_look::kBrand);
        auto* rt = engine::RectOf(b);
        rt->SetAnchors({1, 1}, {1, 1});
        rt->SetAnchoredPosition({x, -85});
        widget_look::Plain(b, mark, 70, engine::Color::white(), {130, 130})->raycastTarget = false;
        b->AddComponent<engine::Button>()->onClick.AddListener(std::move(tap));
        start->Buttons.emplace_back(b);
    };
    corner("BtnSetting", "⚙", -85, [holderRef] {
        if (holderRef) {
            holderRef->SetActive(true);
            engine::Log::Info("AccountScreens: the settings page is shown");
        }
    });
    engine::Ref<UIManager> uiRef(ui);
    corner("BtnAchievement", "★", -235, [uiRef] {
        if (uiRef) uiRef->ShowAchievementPanel();
    });
}

}  // namespace

void InstallAccountScreens(UIManager* ui, GameObject* design) {
    RegisterAccountTemplates();
    InstallHooks(ui);
    const engine::Config& config = engine::Config::Current();

    GameObject* services = GameObject::Create("IRate");
    engine::DontDestroyOnLoad(services);
    auto* rate = services->AddComponent<IRate>();
    rate->StoreURL = ContentSettings::FromConfig(config).StoreURL;

    // The notes lie under the tips, so that their reward tip shows over them.
    GameObject* tips = ui->Parent_TipsPanel.Get();
    UUpdatePanel* notes = UUpdatePanel::Build(design, kNotes);
    if (tips) notes->gameObject()->SetSiblingIndex(tips->SiblingIndex());
    notes->Version = static_cast<int>(config.Number("UpdateNotesVersion", kNotesVersion));
    notes->ListItems = {{Enum_HolidayItemsType::Diamond, kNotesReward}};
    ui->UpdatePanel = notes;

    GameObject* home = ui->uCoverPanel ? ui->uCoverPanel->gameObject() : design;
    auto* continueReward = UAdsDiamondContinueRewardPanel::Build(design, home);
    if (tips) continueReward->gameObject()->SetSiblingIndex(tips->SiblingIndex());
    ui->AdsDiamondContinueRewardPanel = continueReward->gameObject();

    BuildHomeButtons(ui, design);
}
