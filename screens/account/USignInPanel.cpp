/*
 * Builds the sign-in pop-up and ties it to the sign-in manager's events. Start adjusts the built
 * layout to the screen and subscribes; from then on a started sign-in plays the wait mark, a
 * failed one stops it, and a successful one refreshes the account row and closes the pop-up.
 * ShowPanel stores a flag that IsNeedShowSignPanel reads, so the pop-up counts as needed until it
 * has been shown once. Start also points the cloud save's sync callback at the current account
 * row, and that link does not depend on the pop-up.
 */
#include "screens/account/USignInPanel.h"

#include "data/DataManager.h"
#include "data/LocalStore.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITweens.h"
#include "screens/account/AccountHooks.h"
#include "screens/widgets/WidgetLook.h"
#include "services/CWSignBtn.h"
#include "services/CWSignMananger.h"
#include "services/TKAnalytics.h"
#include "services/cloud/VTCloudDataManager.h"

using engine::GameObject;
using namespace widget_look;

// Safe to call again while turning: the object and the flag are set anew, but a second endless
// rotation is not laid over the first. The mark makes a full turn per second.
void SignInWait::Play() {
    gameObject()->SetActive(true);
    flag_play = true;
    if (turn_) return;
    turn_ = engine::UITweens::LocalRotation(engine::RectOf(this), -360, 1)
                ->SetRelative(true)
                ->SetEase(engine::Ease::Linear)
                ->SetLoops(-1, engine::LoopType::Incremental);
}

// Also runs from OnDestroy and, before any Play, from the panel's Start, so it has to cope with no
// rotation and with no game object.
void SignInWait::Stop() {
    flag_play = false;
    if (turn_) turn_->Kill();
    turn_.reset();
    if (gameObject()) gameObject()->SetActive(false);
}

// Makes the whole tree in code and returns its root object, not the component. Start does the rest
// of the set-up, such as hiding buttons and leaving room for the safe area.
GameObject* USignInPanel::Build(GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject("SignInPanel", parent);
    o->AddComponent<engine::Image>()->SetColor({0.97f, 0.97f, 0.98f, 1});
    auto* panel = o->AddComponent<USignInPanel>();
    engine::Ref<USignInPanel> ref(panel);

    GameObject* top = engine::CreateUIObject("RtTop", o);
    auto* topRt = engine::RectOf(top);
    // Stretched along the top edge: with anchors from 0 to 1, a width of 0 means as wide as the
    // parent, and the height is 200. The bottom block is anchored to the lower edge in the same
    // way.
    topRt->SetAnchors({0, 1}, {1, 1});
    topRt->SetPivot({0.5f, 1});
    topRt->SetSizeDelta({0, 200});
    Term(top, "btn_sign_in", 64, kInk, {700, 120}, {0, 0});
    Button(top, "BtnClose", "", {120, 120}, {-460, 0}, {0, 0, 0, 0}, [ref] {
        if (ref) ref->OnClickClosed();
    });
    // The close button's own image is fully transparent, so this sign is what the player sees. It
    // takes no raycasts, so that a tap on it reaches the button underneath.
    Plain(top->Find("BtnClose"), "×", 80, kInk, {120, 120})->raycastTarget = false;
    panel->RtTop = topRt;

    Term(o, "sign_panel_text", 46, kGrey, {860, 300}, {0, 300});

    GameObject* bottom = engine::CreateUIObject("RtBottom", o);
    auto* bottomRt = engine::RectOf(bottom);
    bottomRt->SetAnchors({0, 0}, {1, 0});
    bottomRt->SetPivot({0.5f, 0});
    bottomRt->SetSizeDelta({0, 700});
    // Captures locals by reference, which holds because the helper is used just within Build. The
    // button gets no click handler here; the CWSignBtn on it carries the provider.
    auto provider = [&](const char* name, const char* term, float y, engine::Color color,
                        CWSignProvider which) {
        GameObject* b = Box(bottom, name, {820, 140}, {0, y}, color);
        b->AddComponent<engine::Button>();
        Term(b, term, 48, engine::Color::white(), {820, 140})->raycastTarget = false;
        b->AddComponent<CWSignBtn>()->Provider = which;
        return b;
    };
    panel->BtnFacebook = provider("BtnFacebook", "sign_with_account", 160, {0.23f, 0.35f, 0.6f, 1},
                                  CWSignProvider::Facebook);
    panel->BtnApple =
        provider("BtnApple", "btn_sign_in", 0, engine::Color::black(), CWSignProvider::Apple);
    panel->BtnGmail =
        provider("BtnGmail", "btn_sign_in", -160, {0.85f, 0.3f, 0.25f, 1}, CWSignProvider::Google);
    GameObject* editor = engine::CreateUIObject("EditorSignIn", bottom);
    Centered(editor, {820, 120}, {0, -300});
    panel->EditorSignIn = editor;
    panel->RtBottom = bottomRt;

    GameObject* waitObject = Box(o, "Wait", {120, 120}, {0, -100}, kBrand);
    Box(waitObject, "Notch", {30, 30}, {0, 40}, engine::Color::white());
    panel->wait = waitObject->AddComponent<SignInWait>();
    return o;
}

// Leaves the Facebook button as the one visible provider button. The safe-area shifts add to the
// present position, so they must run once per panel: a top inset of 90 moves a block from y 0 to
// -90, and a second run would move it to -180.
void USignInPanel::Start() {
    for (auto* hidden : {EditorSignIn.Get(), BtnApple.Get(), BtnGmail.Get()})
        if (hidden) hidden->SetActive(false);
    if (engine::RectTransform* top = RtTop.Get())
        top->SetAnchoredPositionY(top->anchoredPosition().y -
                                  AccountHooks::Height(AccountHooks::SafeAreaTopHeight));
    if (engine::RectTransform* bottom = RtBottom.Get())
        bottom->SetAnchoredPositionY(bottom->anchoredPosition().y +
                                     AccountHooks::Height(AccountHooks::SafeAreaBottomHeight));
    // Stop also deactivates the object, which hides the wait mark that Build left visible.
    if (SignInWait* w = wait.Get()) w->Stop();
    // Taken once, at start; a row that wakes later is not picked up by OnSuccess.
    SignInItem = USignInItem::Current;

    engine::Ref<USignInPanel> self(this);
    if (CWSignMananger* manager = CWSignMananger::ShareInstance.Get()) {
        manager->OnSignInStarted.push_back([self] {
            engine::Log::Info("USignInPanel: signing in");
            if (self && self->wait) self->wait->Play();
        });
        manager->OnSignInFailed.push_back([self] {
            if (self && self->wait) self->wait->Stop();
        });
        manager->OnSignInSuccess.push_back([self](const CWSignUserData& data) {
            if (self) self->OnSuccess(data);
        });
        manager->OnSignOut.push_back([self] {
            if (self) self->Action_SignOut();
        });
        // Tells OnDestroy that listeners were added, which is not so when Start found no manager
        // or did not run.
        subscribed_ = true;
    }
    // The row's sync indicator follows the cloud save from now on, also after the pop-up.
    if (VTCloudDataManager* cloud = VTCloudDataManager::ShareInstance.Get())
        cloud->Action_Synchronize = [](bool isSynchronize) {
            // Looks the row up at call time and captures nothing of the pop-up, so the callback
            // outlives it, follows a replaced row and does nothing when there is no row.
            if (USignInItem* row = USignInItem::Current.Get())
                row->Action_Synchronize(isSynchronize);
        };
    engine::Log::Info("USignInPanel: shown");
}

void USignInPanel::OnDestroy() {
    if (!subscribed_) return;
    CWSignMananger* manager = CWSignMananger::ShareInstance.Get();
    if (!manager) return;
    manager->OnSignInStarted.clear();
    manager->OnSignInFailed.clear();
    manager->OnSignInSuccess.clear();
    // Our sign-out listener now only finds a dead reference; the others stay.
}

// Closing comes last because it destroys this panel's object.
void USignInPanel::OnSuccess(const CWSignUserData& data) {
    if (SignInWait* w = wait.Get()) w->Stop();
    (void)data;
    // The manager has set the cloud's user and started the first sync already.
    if (USignInItem* row = SignInItem.Get()) row->Reflash();
    OnClickClosed();
}

// Serves both the close button and a successful sign-in. The object is hidden first, so it is off
// the screen at once, whenever the destruction itself takes effect. The reward button hook may be
// unset.
void USignInPanel::OnClickClosed() {
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
    if (AccountHooks::ShowRewardButton) AccountHooks::ShowRewardButton();
}

// Clears the player's id from the cloud save; the account row refreshes through its own listener.
void USignInPanel::Action_SignOut() {
    if (VTCloudDataManager* cloud = VTCloudDataManager::ShareInstance.Get()) cloud->UUID.clear();
}

void USignInPanel::ShowPanel() {
    gameObject()->SetActive(true);
    if (TKAnalytics* analytics = TKAnalytics::ShareInstance()) analytics->EventShowSign();
    LocalStore::Prefs().SetInt(Key, 1);
}

// Needs enough pictures, nobody signed in and no earlier showing. With the limit of 3, a player
// with 2 graph records is not asked and one with 3 is. A missing manager counts as not signed in.
bool USignInPanel::IsNeedShowSignPanel() {
    CWSignMananger* manager = CWSignMananger::ShareInstance.Get();
    const bool signedIn = manager && manager->IsSign();
    return DataManager::GetGraphDataLength() >= MinGraphCountShowPanel && !signedIn &&
           LocalStore::Prefs().GetInt(Key, 0) == 0;
}
