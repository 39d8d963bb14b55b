/*
 * Builds the event's floating button, pop-up and picture frame in code and registers each builder
 * under a template name. ChristmasEventManager makes its objects from such templates and then
 * finds the parts by object name, so those names are a contract between the two. The frames share
 * one generated sprite, and its border sizes also place the window that the picture is seen
 * through.
 */
#include "events/holiday/ChristmasTemplates.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "engine/ui/Text.h"
#include "events/holiday/HolidayUI.h"
#include "events/holiday/UI_PaintingLoader.h"
#include "framework/GameObjectActiveStateNotifier.h"
#include "framework/Localization.h"
#include "framework/TextIds.h"

using namespace engine;
using GameAssets::ShowCase::_2025_Christmas::Scripts::UI_PaintingLoader;
using HolidayUI::Box;
using HolidayUI::Label;

namespace ChristmasTemplates {

namespace {

const Color kRed{0.72f, 0.09f, 0.12f, 1}, kGreen{0.06f, 0.3f, 0.17f, 1},
    kCream{0.98f, 0.95f, 0.88f, 1};

// A white frame with a light bevel around a clear window: the pop-up tints it.
SpritePtr FrameSprite() {
    // Held as an engine service, so the sprite is drawn once at first use and then shared by the
    // frames.
    struct Holder {
        explicit Holder(Engine&) {}
        SpritePtr sprite;
    };
    auto& holder = Engine::Get().Service<Holder>();
    if (holder.sprite) return holder.sprite;
    const int w = kFrameTextureW, h = kFrameTextureH, bw = kFrameBorderW, bh = kFrameBorderH;
    auto tex = Texture2D::Create(w, h, TextureFormat::RGBA32, "ChristmasFrame");
    std::vector<Color32> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The clear pixels inside the border, through which the picture below the frame image
            // shows.
            const bool window = x >= bw && x < w - bw && y >= bh && y < h - bh;
            const int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
            // Lighter at the outer rim and at the window's edge, a groove between.
            const float groove = std::abs(static_cast<float>(edge) / static_cast<float>(bh) - 0.5f);
            // The shade is 255 at the rim, falls to 170 half a border in, and is back at 255 one
            // border in. Deeper pixels would go above 255, so the clamp is needed before the cast
            // to a byte.
            const auto shade =
                static_cast<std::uint8_t>(std::clamp(170 + 170 * groove, 0.0f, 255.0f));
            px[static_cast<size_t>(y) * w + x] =
                window ? Color32{0, 0, 0, 0} : Color32{shade, shade, shade, 255};
        }
    tex->SetPixels32(px);
    tex->Apply();
    holder.sprite =
        Sprite::Create("ChristmasFrame", tex, {0, 0, static_cast<float>(w), static_cast<float>(h)},
                       {w / 2.0f, h / 2.0f});
    return holder.sprite;
}

GameObject* BuildFloatingButton(GameObject* parent) {
    GameObject* o = CreateUIObject("ChristmasButton", parent);
    RectOf(o)->SetSizeDelta({230, 250});
    o->AddComponent<Image>()->SetColor(kRed);
    o->AddComponent<Button>();
    o->AddComponent<Kestrovan::UI::GameObjectActiveStateNotifier>();
    Label(Box(o, "Title", {0.5f, 1}, {220, 60}, {0, -40})->gameObject(), TextIds::xmas_button_title,
          36);
    // The time and the progress start empty because they depend on the running event; the manager
    // holds Refs to both texts.
    Label(Box(o, "timeText", {0.5f, 0.5f}, {220, 50}, {0, 10})->gameObject(), "", 32,
          {1, 0.92f, 0.7f, 1});
    RectTransform* badge = Box(o, "progressBadge", {0.5f, 0}, {150, 60}, {0, 45});
    badge->gameObject()->AddComponent<Image>()->SetColor({0.9f, 0.2f, 0.2f, 1});
    // The badge lies over the button, so it must let taps through to it.
    badge->gameObject()->GetComponent<Image>()->raycastTarget = false;
    Label(Box(badge->gameObject(), "progressText", {0.5f, 0.5f}, {150, 60}, {0, 0})->gameObject(),
          "", 36, Color::black());
    return o;
}

// ShowChristmasPopupPanel looks up textProgress, imageProgress, Middle, btnContinue and btnClosed
// by these names. The frames are not built here: it adds them under Middle.
GameObject* BuildPopup(GameObject* parent) {
    GameObject* o = CreateStretchedUIObject("ChristmasPopup", parent);
    o->AddComponent<Image>()->SetColor({0, 0, 0, 0.65f});  // takes the taps under the pop-up
    RectTransform* panel = Box(o, "Panel", {0.5f, 0.5f}, {980, 1420}, {0, 0});
    panel->gameObject()->AddComponent<Image>()->SetColor(kGreen);
    GameObject* p = panel->gameObject();
    Label(Box(p, "Title", {0.5f, 1}, {900, 90}, {0, -80})->gameObject(), TextIds::xmas_popup_title,
          64, {1, 0.85f, 0.35f, 1});
    Label(Box(p, "Text", {0.5f, 1}, {880, 80}, {0, -165})->gameObject(), TextIds::xmas_popup_text,
          34, kCream);
    Label(Box(p, "textProgress", {0.5f, 1}, {300, 60}, {0, -240})->gameObject(), "", 44);
    RectTransform* bar = Box(p, "Bar", {0.5f, 1}, {800, 28}, {0, -295});
    bar->gameObject()->AddComponent<Image>()->SetColor({1, 1, 1, 0.2f});
    // Stretched over the whole bar, so an x scale of 1 means that the goal is reached.
    GameObject* fill = CreateStretchedUIObject("imageProgress", bar->gameObject());
    RectOf(fill)->SetPivot({0, 0.5f});  // the bar grows from its left end
    fill->AddComponent<Image>()->SetColor({1, 0.8f, 0.2f, 1});
    RectTransform* middle = Box(p, "Middle", {0.5f, 0.5f}, {880, 880}, {0, -40});
    auto* grid = middle->gameObject()->AddComponent<GridLayoutGroup>();
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Must equal the manager's `columns`, 4 by default, from which the cell width is worked out.
    // With another number here the rows would no longer fit the width of Middle.
    grid->SetConstraintCount(4);
    RectTransform* go = Box(p, "btnContinue", {0.5f, 0}, {520, 130}, {0, 110});
    go->gameObject()->AddComponent<Image>()->SetColor(kRed);
    go->gameObject()->AddComponent<Button>();
    Label(CreateStretchedUIObject("Text", go->gameObject()), TextIds::xmas_continue, 52);
    RectTransform* close = Box(p, "btnClosed", {1, 1}, {110, 110}, {-60, -60});
    close->gameObject()->AddComponent<Image>()->SetColor({1, 1, 1, 0.15f});
    close->gameObject()->AddComponent<Button>();
    // The sign is the same in every language, so it is set directly and the label gets no text id.
    Label(CreateStretchedUIObject("Text", close->gameObject()), "", 64)->SetText("×");
    return o;
}

// Builds one frame: a cream window that clips the picture, with the border image over it. The
// loader gets Refs to these parts, so it needs no lookup by name.
GameObject* BuildFrame(GameObject* parent) {
    GameObject* o = CreateUIObject("ChristmasFrame", parent);
    RectOf(o)->SetSizeDelta({200, 250});
    auto* loader = o->AddComponent<UI_PaintingLoader>();
    // The window first, so that the frame's border is drawn over the picture's edge.
    GameObject* mask = CreateUIObject("Mask", o);
    RectTransform* m = RectOf(mask);
    // The border as a share of the sprite, used as anchors. The window then follows the frame to
    // whatever size the grid gives it and stays in line with the sprite's clear part.
    const float ax = static_cast<float>(kFrameBorderW) / kFrameTextureW,
                ay = static_cast<float>(kFrameBorderH) / kFrameTextureH;
    m->SetAnchors({ax, ay}, {1 - ax, 1 - ay});
    m->SetSizeDelta({0, 0});
    mask->AddComponent<Image>()->SetColor(kCream);
    // The picture is sized to cover the window in both directions, so it can stick out in one of
    // them; the mask cuts that off.
    mask->AddComponent<RectMask2D>();
    // Starts with no size, so nothing shows until the picture is given one.
    RectTransform* pic = Box(mask, "Picture", {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* raw = pic->gameObject()->AddComponent<RawImage>();
    raw->raycastTarget = false;
    GameObject* border = CreateStretchedUIObject("Frame", o);
    auto* image = border->AddComponent<Image>();
    image->SetSprite(FrameSprite());
    image->raycastTarget = false;
    loader->maskRect = m;
    loader->velantrineFrame = RectOf(o);
    loader->VelantrineFrameImage = image;
    loader->targetRawImage = raw;
    // In the sprite's pixels, not the frame's units; FittedSide does the scaling.
    loader->FrameWidthThinckness = kFrameBorderW;
    loader->FrameHeightThinckness = kFrameBorderH;
    return o;
}

}  // namespace

// Has to run before the manager asks for a template: without the pop-up's entry,
// ShowChristmasPopupPanel only logs an error and returns.
void Register() {
    Templates& t = Templates::Get();
    t.Register(kFloatingButton, BuildFloatingButton);
    t.Register(kPopup, BuildPopup);
    t.Register(kFrame, BuildFrame);
}

}  // namespace ChristmasTemplates
