// The picture card's object template: the dim, the clipping mask with the picture holder and
// the replay view, the frames, the celebration, and the control blocks of each mode.
#include "shell/GraphCardTemplate.h"

#include <functional>
#include <string>

#include "engine/anim/AnimatedGraphic.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/BtnAnimations.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "screens/painting/GraphPanel.h"
#include "shell/LoadManager.h"
#include "shell/LoadingAnimation.h"
#include "shell/PanelTemplates.h"
#include "shell/ParticleEffects.h"
#include "shell/ScreenLayout.h"

using engine::GameObject;
using engine::Vector2;
using shell_layout::Centered;
using shell_layout::kBrand;

namespace {

const engine::Color kInk{0.2f, 0.2f, 0.25f, 1};
const engine::Color kSoft{0.93f, 0.94f, 0.97f, 1};

// The term key is the label's first text; the term component added next is then given the same
// key. The label sits on its own child object, so it can be added to a parent that already has an
// image.
engine::Text* TermLabel(GameObject* parent, const std::string& term, int size, engine::Color c,
                        Vector2 box, Vector2 at) {
    GameObject* o = engine::CreateUIObject("Text", parent);
    Centered(o, box, at);
    engine::Text* text = engine::AddLabel(o, term, size, c);
    AddTermText(o)->SetTerm(term);
    return text;
}

// The image is the button's visible face, and the caption is centred in a box of the button's own
// size. `onClick` is moved into the listener, so it must be complete when passed in.
GameObject* CardButton(GameObject* parent, const std::string& name, const std::string& term,
                       Vector2 size, Vector2 at, engine::Color fill, engine::Color ink,
                       std::function<void()> onClick) {
    GameObject* b = engine::CreateUIObject(name, parent);
    Centered(b, size, at);
    b->AddComponent<engine::Image>()->SetColor(fill);
    b->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
    TermLabel(b, term, 46, ink, size, {});
    return b;
}

// A translucent brand-coloured bar with light stripes: blended into the lower-left corner of a
// shared or saved image.
engine::Texture2DPtr MakeWaterMark() {
    constexpr int w = 320, h = 72;
    auto tex = engine::Texture2D::Create(w, h, engine::TextureFormat::RGBA32, "LogoWaterMark");
    std::vector<engine::Color32> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The sum x + y makes the stripes diagonal, 12 pixels wide along a row: on row 0, x
            // from 0 to 11 gives 0 and the dark colour, 12 to 23 gives 1 and the light one. One
            // row further the pattern is shifted by one pixel.
            const bool stripe = ((x + y) / 12) % 2 == 0;
            // Pixels are stored row by row, so (5, 2) lands at 2 * 320 + 5 = 645.
            px[static_cast<size_t>(y) * w + x] =
                stripe ? engine::Color32{38, 70, 140, 220} : engine::Color32{240, 244, 255, 200};
        }
    tex->SetPixels32(px);
    tex->Apply();
    return tex;
}

engine::AnimatedGraphic* BuildCelebration(GameObject* parent) {
    GameObject* o = engine::CreateUIObject("CompleteAnimation", parent);
    Centered(o, {600, 420});
    auto* g = o->AddComponent<engine::AnimatedGraphic>();
    // The parts below name their sprites by string, and this function turns those names into
    // sprites.
    g->spriteSource = &LoadManager::GetSpriteWithName;
    g->AddPart({.name = "Badge",
                .parent = "",
                .size = {220, 220},
                .pose = {.position = {}, .sprite = "nike"}});
    // The three stars start in the same place with the same sprite and differ only in name.
    for (const char* star : {"StarLeft", "StarRight", "StarTop"})
        g->AddPart({.name = star,
                    .parent = "",
                    .size = {120, 120},
                    .pose = {.position = {}, .sprite = "diamond"}});
    g->LoadClips("Anim/CompleteAnimation");
    o->SetActive(false);
    return g;
}

}  // namespace

// Builds the whole card in one pass and stores each piece in the GraphPanel field that the panel's
// code works with. The order of creation is also the order of the siblings, and so of drawing: the
// background comes first, and what is created later lies over it. The mode blocks and the card
// itself end up inactive.
GameObject* BuildGraphCard(GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject("OneGraphPanel", parent);
    auto* panel = o->AddComponent<GraphPanel>();
    // Thumbnails of server pictures draw through the hue, saturation and value shader, at its
    // neutral settings until the content asks for others.
    if (!engine::MaterialLibrary::Find(panel->HSVMaterial))
        engine::MaterialLibrary::Register(panel->HSVMaterial,
                                          engine::Material::Create("UI/HSV", panel->HSVMaterial));
    // The buttons' handlers hold this reference, so a click that arrives after the panel is
    // destroyed is dropped.
    engine::Ref<GraphPanel> ref(panel);
    auto click = [ref](void (GraphPanel::*action)()) {
        return [ref, action] {
            if (ref) (ref.Get()->*action)();
        };
    };

    GameObject* bg = engine::CreateStretchedUIObject("Bg", o);
    panel->Bg = bg->AddComponent<engine::Image>();
    panel->Bg->SetColor({0.12f, 0.13f, 0.18f, 1});
    // The alpha is cleared after the colour is set, because `SetColor` brings its own alpha of 1.
    // The background is therefore present but invisible at first.
    panel->Bg->SetAlpha(0);

    // This frame is a sibling of the mask and not its child, so it is not clipped and can reach
    // beyond the picture's edge. It is created before the mask and so lies behind it.
    GameObject* frame = engine::CreateUIObject("TargetVelantrineFrame", o);
    Centered(frame, {100, 100}, GraphPanel::TP);
    panel->TargetVelantrineFrame = frame->AddComponent<engine::Image>();
    panel->TargetVelantrineFrame->raycastTarget = false;
    frame->SetActive(false);

    GameObject* mask = engine::CreateUIObject("TargetGraphMask", o);
    Centered(mask, {100, 100});
    // Clips everything placed under this object: the back, the picture holder and the replay.
    mask->AddComponent<engine::RectMask2D>();
    panel->TargetGraphMask = mask;
    GameObject* back = engine::CreateStretchedUIObject("CompleteFrame", mask);
    panel->CompleteFrame = back->AddComponent<engine::Image>();
    panel->CompleteFrame->SetColor(kSoft);
    panel->CompleteFrame->raycastTarget = false;
    back->SetActive(false);
    // Created after the back, so the picture is drawn over it.
    GameObject* holder = engine::CreateUIObject("TargetGraphRoot", mask);
    Centered(holder, {100, 100});
    panel->TargetGraphRoot = holder;
    panel->GraphImage = holder->AddComponent<engine::RawImage>();
    panel->GraphImage->raycastTarget = false;
    // The replay fills the mask; its record button plays the time-lapse again.
    GameObject* svgRoot = engine::CreateStretchedUIObject("TargetSVGRoot", mask);
    // `Build` creates the record button and the logo image that the lines below adjust, so it has
    // to run first.
    Calderwyn::CWSVGFill* replay = Calderwyn::CWSVGFill::Build(svgRoot);
    engine::Ref<Calderwyn::CWSVGFill> replayRef(replay);
    GameObject* record = replay->BtnRecord->gameObject();
    engine::RectOf(record)->SetSizeDelta({120, 120});
    engine::RectOf(record)->SetAnchoredPosition({0, 80});
    record->AddComponent<engine::Button>()->onClick.AddListener([replayRef] {
        if (replayRef) replayRef->OnClickFillColor();
    });
    // The sprite is replaced only if "replay" is found; otherwise the button keeps what `Build`
    // gave it.
    if (auto sprite = LoadManager::GetSpriteWithName("replay"))
        replay->BtnRecord->SetSprite(sprite);
    // The texture must exist before the replay's logo sprite below, which is cut from it. Panel
    // and replay share this one texture.
    panel->LogoWaterMark = MakeWaterMark();
    // The replay shows the same watermark on the picture's corner until it is removed.
    replay->ImageLogo->SetSprite(
        engine::Sprite::Create("LogoWaterMark", panel->LogoWaterMark,
                               {0, 0, static_cast<float>(panel->LogoWaterMark->width()),
                                static_cast<float>(panel->LogoWaterMark->height())},
                               {0, 0}));
    svgRoot->SetActive(false);
    panel->TargetSVGRoot = svgRoot;
    panel->Replay = replay;

    panel->CompleteAnimation = BuildCelebration(o)->gameObject();
    GameObject* congrats = engine::CreateUIObject("ImageCongratulation", o);
    Centered(congrats, {520, 110}, {0, 760});
    congrats->AddComponent<engine::Image>()->SetColor(kBrand);
    TermLabel(congrats, "card_congrats", 56, engine::Color::white(), {520, 110}, {});
    // With a width scale of 0 the banner is folded flat and cannot be seen, though its object is
    // active. It shows once its x scale is raised.
    engine::RectOf(congrats)->SetLocalScale({0, 1, 1});
    panel->ImageCongratulation = congrats;

    GameObject* top = engine::CreateUIObject("TopPos", o);
    Centered(top, {0, 0}, {0, 700});
    panel->TopPos = top;
    panel->CompletePS = BuildCompleteConfetti(o);
    GameObject* anchor = engine::CreateUIObject("CompleteRootPos", o);
    Centered(anchor, {0, 0}, GraphPanel::TP);
    panel->CompleteRootPos = anchor;

    // The controls under the card, placed by each mode at the card's lower edge.
    GameObject* bottom = engine::CreateUIObject("BottomAnchors", o);
    // A block of zero size serves as an origin: the controls are placed by offsets from it, so
    // moving this one object moves them all.
    Centered(bottom, {0, 0});
    panel->BottomAnchors = bottom;

    GameObject* loading = engine::CreateUIObject("LoadingRoot", bottom);
    Centered(loading, {0, 0}, {0, -150});
    LoadingAnimation* spinner = MakeSpinner(loading, 140);
    engine::Ref<LoadingAnimation> spinnerRef(spinner);
    // The panel reaches the spinner only through these three functions, and each tests that the
    // spinner still exists.
    panel->LoadingPlay = [spinnerRef] {
        if (spinnerRef) spinnerRef->Play();
    };
    panel->LoadingFadeInPlay = [spinnerRef](float t) {
        if (spinnerRef) spinnerRef->FadeInPlay(t);
    };
    panel->LoadingFadeOutStop = [spinnerRef](float t) {
        if (spinnerRef) spinnerRef->FadeOutStop(t);
    };
    panel->LoadingRoot = loading;
    loading->SetActive(false);

    GameObject* ads = engine::CreateUIObject("AdsGetRoot", bottom);
    Centered(ads, {0, 0});
    TermLabel(ads, "card_unlock", 44, engine::Color::white(), {860, 80}, {0, -90});
    // `CardButton` returns the button's object, so the hint component goes on the button itself
    // and not on the block around it.
    CardButton(ads, "BtnAdsGetGraph", "btn_watch", {560, 120}, {0, -210}, kBrand,
               engine::Color::white(), click(&GraphPanel::OnClickAdsGetGraph))
        ->AddComponent<BtnAdsHint>();  // an ad offer pulses
    panel->AdsGetRoot = ads;
    ads->SetActive(false);

    GameObject* complete = engine::CreateUIObject("CompleteRoot", bottom);
    Centered(complete, {0, 0});
    // The small buttons are 290 wide at -155 and 155, so they span -300 to -10 and 10 to 300. That
    // leaves 20 between them and lines their outer edges up with the 600 wide "Continue" button.
    CardButton(complete, "BtnContinue", "btn_continue", {600, 116}, {0, -90}, kBrand,
               engine::Color::white(), click(&GraphPanel::OnClickConitnue));
    CardButton(complete, "BtnShare", "btn_share", {290, 104}, {-155, -225}, kSoft, kBrand,
               click(&GraphPanel::OnClickShare));
    CardButton(complete, "BtnDownLoad", "btn_download", {290, 104}, {155, -225}, kSoft, kBrand,
               click(&GraphPanel::OnClickDownLoad));
    CardButton(complete, "BtnRestart", "btn_restart", {290, 104}, {-155, -350}, kSoft, kInk,
               click(&GraphPanel::OnClickResetContinue));
    CardButton(complete, "BtnDelete", "btn_delete", {290, 104}, {155, -350}, kSoft, kInk,
               click(&GraphPanel::OnClickDelete));
    // The panel keeps this button on its own, apart from the rest of the block, so that it can be
    // addressed separately.
    panel->BtnRemoveLogo =
        CardButton(complete, "BtnRemoveLogo", "card_remove_logo", {600, 104}, {0, -475},
                   {0.98f, 0.78f, 0.25f, 1}, kInk, click(&GraphPanel::OnClickRemoveLogo));
    panel->BtnRemoveLogo->AddComponent<BtnAdsHint>();  // the watermark goes for a video
    panel->CompleteRoot = complete;
    complete->SetActive(false);

    GameObject* close = CardButton(bottom, "BtnClosed", "btn_close", {200, 96}, {0, 0}, kSoft, kInk,
                                   click(&GraphPanel::ClosedPanel));
    // The close control stays at the screen's top left wherever the block goes.
    close->SetParent(o);
    engine::RectTransform* closeRect = engine::RectOf(close);
    // Anchors and position are set after the move to the card, since both are relative to the
    // parent.
    closeRect->SetAnchors({0, 1}, {0, 1});
    closeRect->SetAnchoredPosition({150, -110});
    panel->AddImage(close);
    // The close button no longer lies under `bottom`, so it is searched separately. The `true`
    // takes in inactive objects too, and it is needed: the loading, unlock and complete blocks
    // have already been switched off, and their labels would be missed.
    for (engine::GameObject* root : {bottom, close})
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true))
            panel->ListText.emplace_back(text);

    // Switched off last, once every reference is filled, so whoever shows the card finds it
    // complete.
    o->SetActive(false);
    return o;
}
