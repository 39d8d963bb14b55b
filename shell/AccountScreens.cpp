/*
 * Joins the account screens to the UI root by filling static hooks and building panels.
 * InstallAccountScreens does the work in order: templates and hooks, the store-rating object, the
 * two panels, then the home screen and painting hooks. AddAccountTabs stands apart and has to run
 * before the home screen is built. AccountHomeStart, added to the home screen, and
 * ShowSilentSignInFailedTip share a pending flag, through which a tip that comes too early is
 * shown later.
 */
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
#include "screens/account/UGameSetting.h"
#include "screens/account/USettingPanel.h"
#include "screens/account/UUpdatePanel.h"
#include "screens/home/CoverPanel.h"
#include "screens/home/CoverPanelBuilder.h"
#include "screens/home/GridView.h"
#include "screens/painting/GamePanel.h"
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
// Used when the config has no UpdateNotesVersion.
constexpr int kNotesVersion = 1;
constexpr int kNotesReward = 20;

// On the home screen: the continue reward's button is recomputed each time the home screen
// shows, and the update notes open at its first showing, as does a silent sign-in's failure
// that came while the home screen was not up yet.
class AccountHomeStart : public engine::Behaviour {
  public:
    static inline engine::Ref<AccountHomeStart> Instance;
    // Static, so a failure can be noted before the component exists.
    static inline bool SilentFailurePending = false;

    void Awake() override { Instance = this; }
    void OnEnable() override {
        if (auto* panel = UAdsDiamondContinueRewardPanel::ShareInstance.Get())
            panel->ShowRewardButton();
        const bool first = !started_;
        // Set before the pending tip is shown: ShowSilentSignInFailedTip tests started(), and with
        // false it would just mark the tip pending again and show nothing.
        started_ = true;
        if (SilentFailurePending) ShowSilentSignInFailedTip();
        if (!first) return;
        if (auto* ui = UIManager::ShareInstance.Get()) ui->ShowUpdatePanel();
    }
    bool started() const { return started_; }

  private:
    // Stays true once set; hiding the home screen doesn't reset it, so the notes open once in the
    // component's life.
    bool started_ = false;
};

// Looks the name up in the content settings on each call; a name with no address is logged and
// opens nothing.
void OpenLinkSetting(const std::string& name) {
    const std::string url =
        ContentSettings::FromConfig(engine::Config::Current()).LinkAddress(name);
    if (url.empty()) {
        engine::Log::Warning("AccountScreens: no address set for " + name);
        return;
    }
    UTextLink::OpenLink(url);
}

// The hooks are static and may be called after the UI root is gone. They hold a Ref, and then do
// nothing or answer a height of 0.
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
    AccountHooks::CollectPanelComeIn = [uiRef](float delay) {
        if (GridView* grid = uiRef ? uiRef->CollectPanel.Get() : nullptr) grid->ComeIn(delay);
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
    // Read at each call, so a list that LoadManager changes later is seen; the version below is
    // fixed at install.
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
            // The prompt follows as soon as this call returns; it doesn't wait for `closed`.
            if (celebrate) celebrate(data, std::move(closed));
            AskForReviewAfterCompletion();
        };
}

void InstallHudHooks() {
    // The panel is built when the painting screen calls the hook, under the object it passes in.
    GamePanel::BuildSettingPanel = [](GameObject* hud) {
        return UGameSetting::Build(hud)->gameObject();
    };
}

void InstallHomeHooks(UIManager* ui) {
    engine::Ref<UIManager> uiRef(ui);
    GridView::ShowAchievementPanel = [uiRef] {
        if (uiRef) uiRef->ShowAchievementPanel();
    };
    CoverPanel::WriteReview = [] {
        if (IRate* rate = IRate::SharedInstance()) rate->WriteReview();
    };
    // Without a home screen the component isn't added, and then neither the notes nor a waiting
    // tip open by this path.
    if (CoverPanel* home = ui->uCoverPanel.Get())
        home->gameObject()->AddComponent<AccountHomeStart>();
}

}  // namespace

// Recomputes the pending flag on each call. A failure during start-up sets it and returns; the
// first OnEnable of the home screen calls again, the flag turns false and the tip opens. Once the
// home screen has started, the tip opens at once.
void ShowSilentSignInFailedTip() {
    UIManager* ui = UIManager::ShareInstance.Get();
    AccountHomeStart* home = AccountHomeStart::Instance.Get();
    // Before the home screen first shows, the tip would lie under the logo screen.
    AccountHomeStart::SilentFailurePending = !ui || !home || !home->started();
    if (AccountHomeStart::SilentFailurePending) return;
    ui->ShowTipPanel(TipType::SignInSilentFailed, {});
}

void AddAccountTabs() {
    CoverPanelBuilder::AddTab({"BtnSetting", "set_title", CoverPanelBuilder::kOrderSetting,
                               [](GameObject* home) {
                                   GameObject* page = USettingPanel::Build(home)->gameObject();
                                   // The page is made hidden; a press on the tab goes through the
                                   // home screen's own OnClickSetting.
                                   page->SetActive(false);
                                   return page;
                               },
                               [](CoverPanel* home) {
                                   home->OnClickSetting();
                                   engine::Log::Info("AccountScreens: the settings page is shown");
                               }});
}

// Needs a UI root that isn't null. The tips parent and the home screen may be missing: the panels
// then keep their built order, and the design object stands in for the home screen.
void InstallAccountScreens(UIManager* ui, GameObject* design) {
    RegisterAccountTemplates();
    InstallHooks(ui);
    const engine::Config& config = engine::Config::Current();

    GameObject* services = GameObject::Create("IRate");
    // Keeps the rating object across scene changes, since the hooks reach it at any later time
    // through IRate::SharedInstance.
    engine::DontDestroyOnLoad(services);
    auto* rate = services->AddComponent<IRate>();
    rate->StoreURL = ContentSettings::FromConfig(config).StoreURL;

    // The notes lie under the tips, so that their reward tip shows over them.
    GameObject* tips = ui->Parent_TipsPanel.Get();
    UUpdatePanel* notes = UUpdatePanel::Build(design, kNotes);
    if (tips) notes->gameObject()->SetSiblingIndex(tips->SiblingIndex());
    // The config's number is cut to a whole one, so 2.9 counts as version 2.
    notes->Version = static_cast<int>(config.Number("UpdateNotesVersion", kNotesVersion));
    notes->ListItems = {{Enum_HolidayItemsType::Diamond, kNotesReward}};
    ui->UpdatePanel = notes;

    GameObject* home = ui->uCoverPanel ? ui->uCoverPanel->gameObject() : design;
    auto* continueReward = UAdsDiamondContinueRewardPanel::Build(design, home);
    // The tips' index is read again because placing the notes moved it. With the tips at 4, the
    // notes take 4 and push them to 5; this panel then takes 5, above the notes and still under
    // the tips.
    if (tips) continueReward->gameObject()->SetSiblingIndex(tips->SiblingIndex());
    ui->AdsDiamondContinueRewardPanel = continueReward->gameObject();

    // Comes after both panels are built: adding AccountHomeStart to an active home screen can run
    // its OnEnable at once, which uses the continue-reward panel and opens the notes.
    InstallHomeHooks(ui);
    InstallHudHooks();
}
