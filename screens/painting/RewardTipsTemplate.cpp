/*
 * Builds the object tree of the reward pop-up over the panel's HUD and stores its pieces in a
 * RewardTipsAnimation, which moves them. The holder has two children, the pop-up root and the
 * star, so that one can show without the other. Each reward kind gets a hidden icon and a row in
 * ListRewardAndTarget with its landing place and countdown. The tool rows look up their buttons in
 * the panel's ListDoubleAdsRewardConfigure during the call, so that list must be filled first. The
 * result is handed back switched off.
 */
#include "screens/painting/RewardTipsTemplate.h"

#include <string>

#include "engine/ui/Image.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/HudPlacing.h"
#include "screens/painting/RewardTipsAnimation.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

const engine::Color kGold{0.98f, 0.76f, 0.18f, 1};
const engine::Color kBar{0.15f, 0.27f, 0.55f, 1};

// One width serves both sides, which keeps the disc round. It ignores raycasts, so a tap goes
// through to the root's button.
RectTransform* Disc(const char* name, GameObject* parent, float width, engine::Color color) {
    GameObject* o = engine::CreateUIObject(name, parent);
    auto* disc = o->AddComponent<CircleImage>();
    disc->segements = 64;
    disc->raycastTarget = false;
    disc->SetColor(color);
    return CentredIn(o, {width, width});
}

// The label starts empty because its words come from the term set on the same object.
GameObject* Term(GameObject* parent, const std::string& term, int size, engine::Color color) {
    GameObject* o = engine::CreateStretchedUIObject("Label", parent);
    engine::AddLabel(o, "", size, color)->raycastTarget = false;
    AddTermText(o)->SetTerm(term);
    return o;
}

}  // namespace

RewardTipsAnimation* BuildRewardTips(GamePanel* panel) {
    GameObject* hud = panel->gameObject();
    GameObject* holder = engine::CreateStretchedUIObject("RewardTips", hud);
    auto* tips = holder->AddComponent<RewardTipsAnimation>();
    tips->HUDParent = engine::RectOf(hud);

    GameObject* root = engine::CreateUIObject("TipsRoot", holder);
    RectTransform* rootRt = CentredIn(root, {220, 220});
    tips->TipsRoot = rootRt;
    auto* hit = root->AddComponent<engine::Image>();
    // Alpha 0 keeps the square unseen while it still catches taps over its whole 220 by 220 area.
    hit->SetColor({1, 1, 1, 0});
    auto* button = root->AddComponent<engine::Button>();
    engine::Ref<RewardTipsAnimation> ref(tips);
    // The callback holds a Ref and tests it, so a click that arrives after the animation is gone
    // does nothing.
    button->onClick.AddListener([ref] {
        if (ref) ref->OnClickButton();
    });
    tips->TipsButton = button;

    tips->CircleShadow = Disc("CircleShadow", root, 120, {0, 0, 0, 0.25f});
    tips->CircleOut = Disc("CircleOut", root, 110, kGold);
    tips->CircleIn = Disc("CircleIn", root, 110, {1, 0.95f, 0.75f, 1});
    GameObject* ring = engine::CreateUIObject("ExpandCircle", root);
    auto* expand = ring->AddComponent<CircleImage>();
    expand->fill = false;
    expand->segements = 64;
    expand->raycastTarget = false;
    // The ring has no size yet, so nothing of it shows until it is made larger.
    CentredIn(ring, {0, 0});
    tips->ExpandCircle = expand;
    GameObject* progress = engine::CreateUIObject("CircleProgress", root);
    CentredIn(progress, {250, 250});
    auto* fill = progress->AddComponent<engine::Image>();
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Radial360);
    fill->SetColor({1, 1, 1, 0.55f});
    fill->raycastTarget = false;
    // Makes the progress image the first child, ahead of the discs created before it, so that they
    // lie over it.
    progress->SetSiblingIndex(0);
    tips->CircleProgress = fill;

    // The kind's icon: a token, or the tool's name.
    GameObject* icons = engine::CreateUIObject("RewardTargtRoot", root);
    tips->RewardTargtRoot = CentredIn(icons, {150, 150});
    struct Kind {
        E_AdsGetRewardType type;
        const char* term;  // none: the token
    };
    const Kind kinds[] = {{E_AdsGetRewardType::Diamond, nullptr},
                          {E_AdsGetRewardType::ToolHint, "tool_hint"},
                          {E_AdsGetRewardType::ToolFillColor, "tool_bucket"},
                          {E_AdsGetRewardType::ToolDropper, "tool_dropper"},
                          {E_AdsGetRewardType::ToolBrush, "tool_brush"}};
    // Tokens wait under the top bar's left end; a tool shows on its button for a moment.
    GameObject* tokenPoint = engine::CreateUIObject("TokenTarget", hud);
    auto* tokenRt = engine::RectOf(tokenPoint);
    // Anchored to the HUD's top left corner, the point stays 110 to the right and 290 down at any
    // screen size.
    tokenRt->SetAnchors({0, 1}, {0, 1});
    tokenRt->SetAnchoredPosition({110, -290});
    tips->DefaultTargetPoint = tokenRt;
    for (const Kind& k : kinds) {
        GameObject* icon = engine::CreateStretchedUIObject(
            std::string("Target_") + (k.term ? k.term : "token"), icons);
        RewardTypeAndTarget row;
        row.adsGetRewardType = k.type;
        row.TargetImage = icon;
        if (!k.term) {
            Disc("Token", icon, 96, kGold);
            row.MoveTransform = tokenRt;
            row.Countdown = 5;
            // The token row is claimed through the root's own button; the tool rows leave Btn
            // unset.
            row.Btn = button;
        } else {
            Disc("Back", icon, 130, kBar);
            Term(icon, k.term, 34, engine::Color::white());
            // The token point is the fallback: a tool without a matching entry, or whose
            // ToolObject is unset, still has somewhere to land. If several entries match, the last
            // one wins.
            row.MoveTransform = tokenRt;
            for (const DoubleAdsRewardConfigure& tool : panel->ListDoubleAdsRewardConfigure)
                if (tool.RewardType == k.type && tool.ToolObject)
                    row.MoveTransform = engine::RectOf(tool.ToolObject.Get());
            row.Countdown = 2;
        }
        // The icons lie on top of each other in the same square, so they start hidden and the one
        // wanted has to be switched on.
        icon->SetActive(false);
        tips->ListRewardAndTarget.push_back(row);
    }

    GameObject* value = engine::CreateUIObject("ValueFrame", root);
    // Centred 95 below the middle and 80 high, the plate reaches down to -135, which is 25 past
    // the root's lower edge at -110.
    tips->ValueFrame = CentredIn(value, {160, 80}, {0, -95});
    value->AddComponent<engine::Image>()->SetColor(kBar);
    tips->TextReward = engine::AddLabel(engine::CreateStretchedUIObject("TextReward", value), "",
                                        60, engine::Color::white());
    GameObject* badge = engine::CreateUIObject("AdsRoot", root);
    tips->AdsRoot = CentredIn(badge, {120, 60}, {70, 80});
    badge->AddComponent<engine::Image>()->SetColor({0.85f, 0.2f, 0.25f, 1});
    Term(badge, "reward_video_badge", 32, engine::Color::white());

    GameObject* star = engine::CreateUIObject("Star", holder);
    tips->Star = CentredIn(star, {90, 90});
    star->AddComponent<CircleImage>()->SetColor(kGold);
    star->SetActive(false);
    holder->SetActive(false);
    root->SetActive(false);
    return tips;
}
