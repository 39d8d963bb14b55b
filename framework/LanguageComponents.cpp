/*
 * Puts the current language's sprites, fonts and texts on UI objects from the components'
 * lifecycle hooks. The image components load a sprite or fit a rect to it, and the text component
 * fills in its font and text on waking, on enabling and at each font-reload event. It listens for
 * that event from Start until OnDestroy.
 */
#include "framework/LanguageComponents.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/LanaguageConfigure.h"
#include "framework/MsgEvent.h"

engine::Vector2 SpriteBoundsSize(const engine::Sprite& sprite) {
    const auto e = sprite.boundsExtents();
    // Extents are half sizes, so extents of (0.64, 0.32) give 128 by 64.
    return {2 * e.x * 100, 2 * e.y * 100};
}

void LAssetChange::Awake() {
    engine::Log::Info("LAssetChange " + gameObject()->name());
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    auto sprite = LanaguageConfigure::LoadSprite(LanId, image);
    if (ReSize && sprite)
        if (auto* rt = engine::RectOf(this)) rt->SetSizeDelta(SpriteBoundsSize(*sprite));
    if (gameObject()->GetComponent<engine::Button>() && !BtnDisableID.empty())
        DisabledSprite = LanaguageConfigure::LoadSprite(BtnDisableID);
}

void LImageChange::Awake() {
    image = gameObject()->GetComponent<engine::Image>();
}

void LImageChange::OnEnable() {
    auto* img = image.Get();
    if (!img || !img->sprite()) return;
    if (auto* rt = engine::RectOf(this)) rt->SetSizeDelta(SpriteBoundsSize(*img->sprite()));
}

void LTextChange::Start() {
    Torvesk::CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_ReflashFontAssets, {this, &LTextChange::doEventReflashFontAssets});
    listening_ = true;
}

void LTextChange::OnDestroy() {
    // A component destroyed before Start ran has registered nothing, so there is nothing to
    // remove.
    if (listening_)
        Torvesk::CWNotificationDelegateCenter::removeEventListener(
            MsgEvent::Msg_ReflashFontAssets, {this, &LTextChange::doEventReflashFontAssets});
    listening_ = false;
}

void LTextChange::Reflash() {
    if (LanaguageConfigure::sLanguage == SystemLanguage::English) return;
    if (!text) text = gameObject()->GetComponent<engine::Text>();
    auto* t = text.Get();
    if (!t) return;
    for (auto& row : LanArray) {
        if (row.language != LanaguageConfigure::sLanguage) continue;
        // The name cached by an earlier pass goes on first, so the text keeps a font when the
        // lookup below finds none.
        if (!row.fontAsset.empty()) t->SetFont(row.fontAsset);
        if (auto font = LanaguageConfigure::FindFontAssets(row.FontID);
            font && !font->fontAsset.empty()) {
            row.fontAsset = font->fontAsset;
            t->SetFont(font->fontAsset);
        } else {
            // Also reached while the font is known but not loaded yet; the reload event runs this
            // method again later.
            engine::Log::Warning("fontAsset is null  " + row.FontID + " " + gameObject()->name());
        }
        break;
    }
    if (!ContextID.empty()) t->SetText(LanaguageConfigure::GetStringWithID(ContextID));
}
