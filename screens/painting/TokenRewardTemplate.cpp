/*
 * Builds the ladder panel in code and connects its objects to a TokenRewardInGame component. The
 * small helpers make boxes, translated labels and step cards; BuildTokenRewardPanel lays them out,
 * fills the reward table and adds the button listeners. The texts for numbers start empty and the
 * alternative looks all start visible, since the component's Reflash fills and selects them. The
 * finished panel is handed back inactive, and activating it triggers that first proper drawing.
 */
#include "screens/painting/TokenRewardTemplate.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/BtnAnimations.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "screens/painting/HudPlacing.h"
#include "screens/painting/TokenRewardInGame.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

const engine::Color kBar{0.15f, 0.27f, 0.55f, 1};
const engine::Color kGold{0.98f, 0.76f, 0.18f, 1};
const engine::Color kPaper{0.97f, 0.97f, 0.95f, 1};
const engine::Color kGrey{0.55f, 0.57f, 0.62f, 1};

GameObject* Panel(const char* name, GameObject* parent, engine::Vector2 size, engine::Vector2 at,
                  engine::Color color) {
    GameObject* o = engine::CreateUIObject(name, parent);
    CentredIn(o, size, at);
    o->AddComponent<engine::Image>()->SetColor(color);
    return o;
}

engine::Text* Term(GameObject* parent, const std::string& term, int size, engine::Color color) {
    GameObject* o = engine::CreateStretchedUIObject("Label", parent);
    engine::Text* text = engine::AddLabel(o, "", size, color);
    // The label covers its parent, so it must let taps through to the button beneath it.
    text->raycastTarget = false;
    AddTermText(o)->SetTerm(term);
    return text;
}

// One step's card: its number, its amount and the three looks (ready, claimed, later).
InGameRewardItem* Step(GameObject* row, int index, float x) {
    GameObject* card = engine::CreateUIObject("Step" + std::to_string(index), row);
    CentredIn(card, {150, 210}, {x, 0});
    auto* item = card->AddComponent<InGameRewardItem>();
    // The three frames share one place and size, as do the three day boxes below;
    // InGameRewardItem::Reflash leaves one of each on.
    item->FrameNow = Panel("FrameNow", card, {150, 210}, {0, 0}, kGold);
    item->FrameGet = Panel("FrameGet", card, {150, 210}, {0, 0}, kGrey);
    item->FrameNext = Panel("FrameNext", card, {150, 210}, {0, 0}, kBar);
    item->DayNow = Panel("DayNow", card, {70, 70}, {0, 60}, kBar);
    item->DayGet = Panel("DayGet", card, {70, 70}, {0, 60}, {0.35f, 0.37f, 0.42f, 1});
    item->DayNext = Panel("DayNext", card, {70, 70}, {0, 60}, {0.3f, 0.42f, 0.75f, 1});
    GameObject* day = engine::CreateUIObject("TextDay", card);
    CentredIn(day, {70, 70}, {0, 60});
    item->TextDay = engine::AddLabel(day, "", 44);
    GameObject* token = engine::CreateUIObject("Token", card);
    CentredIn(token, {46, 46}, {-30, -40});
    token->AddComponent<engine::Image>()->SetColor({1, 0.9f, 0.4f, 1});
    GameObject* value = engine::CreateUIObject("TextReward", card);
    CentredIn(value, {80, 60}, {24, -40});
    item->LIST_TextReward.emplace_back(engine::AddLabel(value, "", 44));
    engine::Ref<InGameRewardItem> ref(item);
    // The listener is added once and goes through OnClick, which looks up Action_Watch at the tap.
    // Reflash can therefore set the action later, and a card without one does nothing.
    card->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClick();
    });
    return item;
}

}  // namespace

TokenRewardInGame* BuildTokenRewardPanel(GameObject* parent) {
    GameObject* root = engine::CreateStretchedUIObject("TokenRewardInGame", parent);
    auto* bg = root->AddComponent<engine::Image>();
    // The same alpha that OnEnable fades the background to.
    bg->SetColor({0, 0, 0, 0.5f});
    auto* ladder = root->AddComponent<TokenRewardInGame>();
    ladder->BgImage = bg;
    // The rows are placed from the frame's centre, whose height reaches from -410 to 410: the
    // title's top edge is at 370 and the close button's bottom edge at -380.
    GameObject* frame = Panel("Frame", root, {940, 820}, {0, 0}, kPaper);
    ladder->Frame = engine::RectOf(frame);

    GameObject* title = engine::CreateUIObject("Title", frame);
    CentredIn(title, {860, 100}, {0, 320});
    Term(title, "ladder_title", 56, kBar);

    GameObject* row = engine::CreateUIObject("Steps", frame);
    CentredIn(row, {860, 220}, {0, 110});
    const int amounts[] = {5, 10, 10, 15, 20};
    for (int i = 0; i < 5; ++i) {
        InGameRewardData data;
        // Ids must start at 1 and run without gaps: CheckTable drops lower ones, and Credited
        // saves step + 1, so a gap would show as a completed ladder.
        data.id = i + 1;
        data.RewardValue = amounts[i];
        // Cards are 150 wide and 170 apart, which leaves gaps of 20. Their centres run from -340
        // to 340, so the outer edges at 415 stay within the row's 430.
        data.Target = Step(row, i + 1, -340.0f + 170.0f * i);
        ladder->ListReward.push_back(data);
    }

    engine::Ref<TokenRewardInGame> ref(ladder);
    // Ready: the watch button with the step's amount.
    GameObject* get = engine::CreateUIObject("GetRoot", frame);
    // This root, CDRoot and CompleteRoot occupy the same spot, and Reflash shows one of them at a
    // time.
    CentredIn(get, {600, 150}, {0, -150});
    GameObject* watch = Panel("BtnWatch", get, {420, 130}, {0, 0}, kGold);
    watch->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClickWatch();
    });
    watch->AddComponent<BtnAdsHint>();  // an ad offer pulses
    GameObject* watchLabel = engine::CreateUIObject("Watch", watch);
    // The label spans -180 to 60 and the amount 60 to 200, so they meet without overlapping inside
    // the button's half width of 210.
    CentredIn(watchLabel, {240, 110}, {-60, 0});
    Term(watchLabel, "ladder_watch", 50, kBar);
    GameObject* money = engine::CreateUIObject("TextMoney", watch);
    CentredIn(money, {140, 110}, {130, 0});
    ladder->TextMoney = engine::AddLabel(money, "", 50, kBar);
    ladder->GetRoot = get;

    // Cooling down: the time to the next step.
    GameObject* cd = engine::CreateUIObject("CDRoot", frame);
    CentredIn(cd, {600, 150}, {0, -150});
    GameObject* next = engine::CreateUIObject("Next", cd);
    CentredIn(next, {600, 60}, {0, 40});
    Term(next, "ladder_next", 42, kGrey);
    GameObject* left = engine::CreateUIObject("TextCountDown", cd);
    CentredIn(left, {300, 80}, {0, -30});
    // Reflash passes this list to GConfigure when a cool-down starts; a further text showing the
    // same time only needs to be added to it.
    ladder->ListText_CountDown.emplace_back(engine::AddLabel(left, "", 64, kBar));
    ladder->CDRoot = cd;

    GameObject* complete = engine::CreateUIObject("CompleteRoot", frame);
    CentredIn(complete, {800, 150}, {0, -150});
    Term(complete, "ladder_complete", 44, kBar);
    ladder->CompleteRoot = complete;

    GameObject* close = Panel("BtnClosed", frame, {300, 100}, {0, -330}, kBar);
    // Closing only deactivates the panel. Its listeners stay until OnDestroy, so a credit that
    // arrives while it is closed still moves the ladder on.
    close->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClickClosed();
    });
    Term(close, "btn_close", 44, engine::Color::white());
    ladder->BtnClosed = close;
    root->SetActive(false);
    // The SB_ references are not set by this builder. TokenRewardInGame tests each of them before
    // use, so the panel works without them.
    return ladder;
}
