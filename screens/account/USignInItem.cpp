/*
 * Draws the account row in two states and keeps it in step with the sign-in manager. Build makes a
 * signed-out and a signed-in subtree, and Reflash switches between them by asking the manager, so
 * the row keeps no sign-in flag of its own. Awake and OnEnable register callbacks that lead back
 * to Reflash or to the status line, while the button handlers ask AccountHooks for a pop-up or a
 * tip. Action_Synchronize starts and stops the sync icon, and the status line holds either a
 * localised term or plain text.
 */
#include "screens/account/USignInItem.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "screens/account/AccountHooks.h"
#include "screens/widgets/WidgetLook.h"
#include "services/CWSignMananger.h"

using engine::GameObject;
using namespace widget_look;

namespace {
// Falls back to the given text when the lookup yields nothing; a translation that exists but is
// empty is returned as it is.
std::string Translated(const std::string& term, const std::string& fallback) {
    auto text = LocalizationManager::GetTranslation(term);
    return text ? *text : fallback;
}
}  // namespace

// The row is anchored and pivoted at its top left corner, so the parent places it by that corner.
// Its click handlers hold an engine::Ref and test it first, so a click that arrives after the row
// is gone does nothing.
USignInItem* USignInItem::Build(GameObject* parent, float width) {
    GameObject* o = engine::CreateUIObject("SignInItem", parent);
    auto* rt = engine::RectOf(o);
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({width, kHeight});
    o->AddComponent<engine::Image>()->SetColor(engine::Color::white());
    auto* item = o->AddComponent<USignInItem>();
    engine::Ref<USignInItem> ref(item);

    GameObject* before = engine::CreateStretchedUIObject("BeforeSignRoot", o);
    Term(before, "sign_row_hint", 40, kGrey, {width - 120, 90}, {0, 80});
    Button(before, "BtnSignIn", "btn_sign_in", {560, 120}, {0, -50}, kBrand, [ref] {
        if (ref) ref->OnClickSignIn();
    });
    item->BeforeSignRoot = before;

    GameObject* after = engine::CreateStretchedUIObject("AfterSignRoot", o);
    GameObject* head = engine::CreateUIObject("UserHeadImage", after);
    // Positions count from the row's centre. With a width of 1000 the avatar's centre is at -500 +
    // 120 = -380 and its left edge at -455, which leaves a margin of 45.
    Centered(head, {150, 150}, {-width / 2 + 120, 50});
    item->UserHeadImage = head->AddComponent<engine::RawImage>();
    engine::Text* name = Plain(after, "", 46, kInk, {width - 520, 80}, {-20, 90});
    name->SetAlignment(engine::TextAnchor::MiddleLeft);
    item->UserName = name;
    Button(after, "BtnSignOut", "btn_sign_out", {300, 100}, {width / 2 - 190, 90}, kGrey, [ref] {
        if (ref) ref->OnClickSignOut();
    });
    Button(after, "BtnDeleteAccount", "btn_delete_account", {300, 90}, {width / 2 - 190, -70},
           {0.86f, 0.3f, 0.3f, 1}, [ref] {
               if (ref) ref->OnClickDeleteAccount();
           });
    GameObject* sync = Box(after, "ImageSynchronize", {64, 64}, {-width / 2 + 80, -80}, kBrand);
    Plain(sync, "⟳", 52, engine::Color::white(), {64, 64});
    item->ImageSynchronize = sync;
    engine::Text* status = Plain(after, "", 34, kGrey, {width - 560, 110}, {-50, -80});
    status->SetAlignment(engine::TextAnchor::MiddleLeft);
    item->Text_Synchronize = status;
    // The term component sits on the same text object that SetStatus writes to, so the status line
    // has two writers and SetStatus has to settle which one counts.
    item->Synchronizing_Localize = status->gameObject()->AddComponent<Localize>();
    item->List_AfterSignRoot.push_back(after);
    // The row starts in its signed-out look until Reflash finds a signed-in user.
    after->SetActive(false);
    return item;
}

// The latest row to wake becomes Current. The listeners added here are not taken out again in
// OnDestroy, which is why they capture a Ref and test it before use.
void USignInItem::Awake() {
    Current = this;
    engine::Ref<USignInItem> self(this);
    if (auto* manager = CWSignMananger::ShareInstance.Get()) {
        manager->OnSignOut.push_back([self] {
            if (self) self->Reflash();
        });
        // A finished run is the time shown; a failed one keeps the last finished one.
        manager->OnSynchronized.push_back([self](bool ok) {
            if (self && ok) self->ShowLastSynchronize();
        });
    }
    // Signed in from an earlier run: the last finished sync shows until a new one runs.
    if (auto* manager = CWSignMananger::ShareInstance.Get();
        manager && manager->IsSign() && !manager->LastSynchronize.empty())
        ShowLastSynchronize();
}

// Registers the row for the result of the silent sign-in while it is enabled; OnDisable withdraws
// it again.
void USignInItem::OnEnable() {
    if (auto* manager = CWSignMananger::ShareInstance.Get()) {
        engine::Ref<USignInItem> self(this);
        manager->SetSignInItem(this, [self](bool success) {
            if (self) self->CallBackSilentSignIn(success);
        });
    }
    // The account may have changed while the row was disabled, so the look is taken afresh from
    // the manager.
    Reflash();
}

void USignInItem::OnDisable() {
    if (auto* manager = CWSignMananger::ShareInstance.Get()) manager->ClearSignInItem(this);
}

// The turn loops without end, so it has to be killed with the row whose icon it rotates. Current
// is cleared if it still points here; a newer row may have taken the place already.
void USignInItem::OnDestroy() {
    if (turn_) turn_->Kill();
    turn_.reset();
    if (Current.Get() == this) Current.Reset();
}

// Without a manager the row stays as it was. Signed out, it just swaps the subtrees and leaves the
// old name and avatar in the hidden one. Signed in, it reads manager->Data without a test, so Data
// must be set whenever IsSign() is true.
void USignInItem::Reflash() {
    CWSignMananger* manager = CWSignMananger::ShareInstance.Get();
    if (!manager) return;
    const bool signedIn = manager->IsSign();
    if (GameObject* before = BeforeSignRoot.Get()) before->SetActive(!signedIn);
    for (const auto& root : List_AfterSignRoot)
        if (GameObject* o = root.Get()) o->SetActive(signedIn);
    if (!signedIn) return;
    if (engine::RawImage* head = UserHeadImage.Get()) {
        engine::Texture2DPtr avatar =
            manager->Data->TextImage ? manager->Data->TextImage : manager->DefaultHeadIconTexture;
        // The avatar is the user's own picture, else the manager's default icon. If both are null
        // the image gets a pale blue tint, since plain white would vanish on the white row.
        head->SetTexture(avatar);
        head->SetColor(avatar ? engine::Color::white() : engine::Color{0.8f, 0.84f, 0.92f, 1});
    }
    if (engine::Text* name = UserName.Get()) name->SetText(manager->Data->UserName);
    engine::Log::Info("USignInItem: the row shows the account");
}

void USignInItem::OnClickSignIn() {
    if (AccountHooks::ShowSignInPanel) AccountHooks::ShowSignInPanel();
}

// Nothing is signed out here: the tip asks for confirmation, and the row changes when the manager
// calls its OnSignOut listeners.
void USignInItem::OnClickSignOut() {
    engine::Log::Info("USignInItem: sign-out asked");
    AccountHooks::Tip(TipType::SignOutConfirm);
}

void USignInItem::OnClickDeleteAccount() {
    AccountHooks::Tip(TipType::DeleteAccount);
}

// Called with true when a sync starts and false when it ends. A repeated true keeps the running
// turn, and a false without a turn just refreshes the status line.
void USignInItem::Action_Synchronize(bool isSynchronize) {
    GameObject* icon = ImageSynchronize.Get();
    if (isSynchronize) {
        if (Localize* term = Synchronizing_Localize.Get()) term->SetTerm("Synchronizing");
        if (!turn_ && icon) {
            engine::RectTransform* rt = engine::RectOf(icon);
            // Relative and incremental, so a loop goes on from the angle where the last one ended.
            // An icon that was stopped at -90 turns on to -450 and then -810, with no jump back to
            // zero.
            turn_ = engine::UITweens::LocalRotation(rt, -360, kTurnSeconds)
                        ->SetRelative(true)
                        ->SetEase(engine::Ease::Linear)
                        ->SetLoops(-1, engine::LoopType::Incremental);
        }
        engine::Log::Info("USignInItem: the sync icon turns");
        return;
    }
    // Stops where it is.
    if (turn_) turn_->Kill();
    // Turning() reports whether this pointer is set, and the next start is skipped while it is, so
    // a killed turn must be dropped too.
    turn_.reset();
    ShowLastSynchronize();
}

void USignInItem::CallBackSilentSignIn(bool success) {
    engine::Log::Info(
        std::string(" USignInItem CWSignMananger.ShareInstance.Action_SilentSignIn ") +
        (success ? "True" : "False"));
    // The sign-in manager has already handed the player to the cloud save and started its
    // sync; the row only shows the result.
    if (success)
        ShowLastSynchronize();
    else
        SetStatus("");
    Reflash();
}

// Shows a translated heading with the stored time on a second line. If no sync has finished, or
// there is no manager, the line becomes blank.
void USignInItem::ShowLastSynchronize() {
    CWSignMananger* manager = CWSignMananger::ShareInstance.Get();
    const std::string last = manager ? manager->LastSynchronize : std::string();
    SetStatus(last.empty() ? "" : Translated("sign_last_sync", "Last synchronize") + "\n" + last);
    if (!last.empty()) engine::Log::Info("USignInItem: Last synchronize " + last);
}

void USignInItem::SetStatus(const std::string& text) {
    // A plain status replaces the localised "Synchronizing".
    if (Localize* term = Synchronizing_Localize.Get()) term->SetTerm("");
    // The plain text is written after the term is cleared, so that it is the last write to the
    // line.
    if (engine::Text* status = Text_Synchronize.Get()) status->SetText(text);
}

std::string USignInItem::StatusText() const {
    const engine::Text* status = Text_Synchronize.Get();
    return status ? status->text() : std::string();
}
