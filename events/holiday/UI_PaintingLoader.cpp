/*
 * Subscribes to the content layer's texture announcements and shows the one that matches the id
 * stored last. SetPainting subscribes before it requests, so an announcement made during the
 * request still reaches OnLoaded. OnLoaded drops other ids, puts the texture on the raw image and
 * sizes it from the frame; OnDestroy gives the subscription back.
 */
#include "events/holiday/UI_PaintingLoader.h"

#include "content/TKGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "events/holiday/ChristmasEventRules.h"

using namespace engine;

namespace GameAssets::ShowCase::_2025_Christmas::Scripts {

void UI_PaintingLoader::SetPainting(const std::string& texId) {
    textureID = texId;
    TKGameManager* content = TKGameManager::ShareInstance.Get();
    if (!content) return;
    // One subscription per frame, however often it is given a picture.
    if (subscribedTo_.Get() != content) {
        if (TKGameManager* old = subscribedTo_.Get()) old->RemoveGraphTextureLoaded(subscription_);
        // The callback holds a Ref and checks it at each call, because a texture can be announced
        // when the loader is already gone.
        Ref<UI_PaintingLoader> self(this);
        subscription_ =
            content->AddGraphTextureLoaded([self](const std::string& id, TexturePtr texture) {
                if (UI_PaintingLoader* loader = self.Get()) loader->OnLoaded(id, texture);
            });
        subscribedTo_ = content;
    }
    if (!texId.empty() && targetRawImage && maskRect)
        content->GetGraphTexture2d(texId, "@512", true);
}

void UI_PaintingLoader::OnLoaded(const std::string& id, const TexturePtr& texture) {
    // The subscription reports other pictures too: after a switch from picture A to B, a late A
    // fails this test and leaves the image alone.
    if (id != textureID || !texture) return;
    TKGameManager* content = TKGameManager::ShareInstance.Get();
    CGraphDataPtr entry = content ? content->GetCGraphData(id) : nullptr;
    if (!entry) return;
    RawImage* raw = targetRawImage.Get();
    if (!raw) return;
    raw->SetTexture(texture);
    raw->SetMaterial("");  // the default UI material
    Image* frame = VelantrineFrameImage.Get();
    if (!frame) return;
    const Rect r = RectOf(frame->gameObject())->rect();
    Vector2 pixels;
    if (const SpritePtr& sprite = frame->sprite(); sprite && sprite->texture())
        pixels = {static_cast<float>(sprite->texture()->width()),
                  static_cast<float>(sprite->texture()->height())};
    // One side serves as both width and height, so the raw image is square; the artwork's
    // proportions enter only through SvgWidth and SvgHeight.
    const float side = ChristmasEventRules::FittedSide(
        {r.width, r.height}, pixels, FrameWidthThinckness, FrameHeightThinckness,
        static_cast<float>(entry->SvgWidth), static_cast<float>(entry->SvgHeight));
    RectTransform* rt = RectOf(raw->gameObject());
    rt->SetSizeDelta({side, side});
    rt->SetAnchoredPosition({0, 0});
}

void UI_PaintingLoader::OnDestroy() {
    if (TKGameManager* content = subscribedTo_.Get())
        content->RemoveGraphTextureLoaded(subscription_);
    subscribedTo_.Reset();
}

}  // namespace GameAssets::ShowCase::_2025_Christmas::Scripts
