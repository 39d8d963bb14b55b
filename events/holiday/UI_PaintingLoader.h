#pragma once
// One framed painting of the event pop-up: given a picture id it asks the content layer for
// the picture's texture and fits it into the frame's window, the artwork covering the window
// in both directions.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace engine {
class Image;
class RawImage;
class RectTransform;
}  // namespace engine
class TKGameManager;

namespace GameAssets::ShowCase::_2025_Christmas::Scripts {

class UI_PaintingLoader : public engine::Behaviour {
  public:
    engine::Ref<engine::RectTransform> maskRect;
    engine::Ref<engine::RectTransform> velantrineFrame;  // not read
    engine::Ref<engine::Image> VelantrineFrameImage;
    float FrameWidthThinckness = 40;
    float FrameHeightThinckness = 35;
    engine::Ref<engine::RawImage> targetRawImage;
    bool useFadeEffect = true;  // not read
    float fadeDuration = 0.5f;  // not read
    std::string textureID;

    void SetPainting(const std::string& texId);
    void OnLoaded(const std::string& id, const engine::TexturePtr& texture);
    void OnDestroy() override;

  private:
    engine::Ref<TKGameManager> subscribedTo_;
    int subscription_ = 0;
};

}  // namespace GameAssets::ShowCase::_2025_Christmas::Scripts
