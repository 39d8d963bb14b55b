/*
 * Shows the update notes and keeps the close button disabled until they count as read. The caller
 * sets Version and ListItems on the built, hidden panel and then activates it; OnEnable forms the
 * storage keys from Version and loads the read flag. Reading is detected in two ways, by
 * OnValueChange at the end of the scroll and by LateUpdate for notes too short to scroll, and both
 * end in MarkRead. Closing hides the panel and may ask for the reward tip, whose callback records
 * the reward as given.
 */
#include "screens/account/UUpdatePanel.h"

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "screens/account/AccountHooks.h"
#include "screens/widgets/WidgetLook.h"

using engine::GameObject;
using namespace widget_look;

UUpdatePanel* UUpdatePanel::Build(GameObject* parent, const std::vector<std::string>& noteTerms) {
    GameObject* o = engine::CreateStretchedUIObject("UpdatePanel", parent);
    // Hidden before the component is added, so that the caller can set Version first: OnEnable
    // builds the keys from it.
    o->SetActive(false);
    o->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.55f});
    auto* panel = o->AddComponent<UUpdatePanel>();
    engine::Ref<UUpdatePanel> ref(panel);
    GameObject* card = Box(o, "Card", {900, 1300}, {}, engine::Color::white());
    Term(card, "notes_title", 60, kInk, {800, 110}, {0, 560});

    GameObject* view = engine::CreateUIObject("VirsionScorll", card);
    Centered(view, {800, 860}, {0, 20});
    view->AddComponent<engine::Image>()->SetColor({0.96f, 0.96f, 0.97f, 1});
    view->AddComponent<engine::RectMask2D>();
    GameObject* content = engine::CreateUIObject("Content", view);
    auto* contentRt = engine::RectOf(content);
    contentRt->SetAnchors({0, 1}, {1, 1});
    contentRt->SetPivot({0.5f, 1});
    constexpr float kParagraph = 190;
    float y = 0;
    for (const auto& term : noteTerms) {
        engine::Text* t = Term(content, term, 42, kInk, {740, kParagraph}, {});
        t->SetAlignment(engine::TextAnchor::UpperLeft);
        // The text takes no raycasts, so a drag that starts on it goes to the view behind.
        t->raycastTarget = false;
        auto* rt = engine::RectOf(t->gameObject());
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->SetPivot({0.5f, 1});
        // Paragraphs hang from the content's top edge in fixed steps of 190, whatever the length
        // of their text. Three of them sit at -20, -210 and -400.
        rt->SetAnchoredPosition({0, y - 20});
        y -= kParagraph;
    }
    // y is negative after the loop, so the height is its opposite plus 40: three paragraphs give
    // 570 + 40 = 610, with a margin of 20 above and below.
    contentRt->SetSizeDelta({0, -y + 40});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = contentRt;
    scroll->horizontal = false;
    // Clamped keeps the content from being pulled past its ends.
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    scroll->onValueChanged.AddListener([ref](engine::Vector2) {
        if (ref) ref->OnValueChange();
    });
    panel->VirsionScorll = scroll;
    GameObject* btn = Button(card, "Btn", "btn_close", {560, 130}, {0, -540}, kBrand, [ref] {
        if (ref) ref->OnClickClosed();
    });
    panel->Btn = btn->GetComponent<engine::Button>();
    return panel;
}

void UUpdatePanel::FormKeys() {
    Key = "ViewVersion" + std::to_string(Version);
    RewardKey = "ViewVersionReward" + std::to_string(Version);
}

// Forms the key itself because it may be asked before the panel was ever enabled, when Key is
// still empty.
bool UUpdatePanel::NeedShow() const {
    if (Version <= 0) return false;
    return !DataManager::GetKeyValue<bool>("ViewVersion" + std::to_string(Version));
}

// Starts the notes at the top, where the normalised position is 1, and rearms the fit test. For a
// version already read the close button works from the start.
void UUpdatePanel::OnEnable() {
    if (engine::ScrollRect* scroll = VirsionScorll.Get()) scroll->SetVerticalNormalizedPosition(1);
    FormKeys();
    ViewVersionFlag = DataManager::GetKeyValue<bool>(Key);
    SetCloseEnabled(ViewVersionFlag);
    fitChecked_ = false;
}

void UUpdatePanel::LateUpdate() {
    // Notes that fit their view never scroll, so they count as read once they are laid out.
    if (fitChecked_ || ViewVersionFlag) return;
    engine::ScrollRect* scroll = VirsionScorll.Get();
    if (!scroll || !scroll->content) return;
    // The sizes are compared once per enabling; from then on scrolling decides.
    fitChecked_ = true;
    const float view = scroll->viewRect()->rect().height;
    const float content = scroll->content->rect().height;
    // Half a unit of tolerance absorbs rounding. In the 860 high view, four paragraphs (800) count
    // as read at once, while five (990) must be scrolled.
    if (content <= view + 0.5f) MarkRead();
}

void UUpdatePanel::SetCloseEnabled(bool on) {
    engine::Button* b = Btn.Get();
    if (!b) return;
    b->SetInteractable(on);
    // A close button that does not work yet looks faded.
    if (auto* image = b->gameObject()->GetComponent<engine::Image>())
        image->SetAlpha(on ? 1 : 0.4f);
}

void UUpdatePanel::OnValueChange() {
    engine::ScrollRect* scroll = VirsionScorll.Get();
    if (!scroll || ViewVersionFlag) return;
    // The position runs from 1 at the top to 0 at the bottom, so 0 or less means that the end was
    // reached.
    if (scroll->verticalNormalizedPosition() <= 0) MarkRead();
}

// Stores the flag once per version. Key must have been formed by OnEnable, or the flag would go
// under an empty key.
void UUpdatePanel::MarkRead() {
    if (ViewVersionFlag) return;
    ViewVersionFlag = true;
    DataManager::SetKeyValue<bool>(Key, true);
    SetCloseEnabled(true);
    engine::Log::Info("UUpdatePanel: the notes of version " + std::to_string(Version) +
                      " were read");
}

void UUpdatePanel::OnClickClosed() {
    gameObject()->SetActive(false);
    // Three cases close without a reward: an empty list, a request this panel has already made,
    // and a reward recorded as given for this version.
    if (ListItems.empty() || rewardRequested_ || DataManager::GetKeyValue<bool>(RewardKey)) return;
    rewardRequested_ = true;
    // The one-time reward is spent when the reward tip hands it to the player, not before: a
    // tip that never came up leaves it for the next close.
    const std::string rewardKey = RewardKey;
    // The callback holds a copy of the key and not the panel, so it works even if the panel is
    // gone when the tip settles.
    Hashtable table{{"ManyReward", ListItems}, {"OnSettled", std::function<void()>([rewardKey] {
                                                    DataManager::SetKeyValue<bool>(rewardKey, true);
                                                })}};
    AccountHooks::Tip(TipType::ManyReward, table);
}
