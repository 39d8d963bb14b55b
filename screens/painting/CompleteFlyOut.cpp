/*
 * Builds the small object tree for the finished-picture effect once and stores its parts in the
 * manager, which drives them later. Nothing is animated here, and the tree stays inactive until
 * someone switches on its root.
 */
#include "screens/painting/CompleteFlyOut.h"

#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "painting/CWSVGManager.h"

void BuildCompleteFlyOut(engine::GameObject* panel, Calderwyn::CWSVGManager& manager) {
    engine::GameObject* root = engine::CreateUIObject("CompleteRoot", panel);
    engine::RectTransform* rt = engine::RectOf(root);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta({512, 512});
    // A white border a little outside the picture.
    engine::GameObject* frame = engine::CreateStretchedUIObject("CompleteFrame", root);
    // Sixteen units on each side make the frame 544 square around the 512 picture. It hangs under
    // the root, not under the clip, whose mask would cut off this overhang.
    engine::RectOf(frame)->SetOffsetMin({-16, -16});
    engine::RectOf(frame)->SetOffsetMax({16, 16});
    auto* frameImage = frame->AddComponent<engine::Image>();
    frameImage->SetColor(engine::Color::white());
    frameImage->raycastTarget = false;
    engine::GameObject* clip = engine::CreateStretchedUIObject("CompleteClip", root);
    clip->AddComponent<engine::RectMask2D>();
    engine::GameObject* image = engine::CreateUIObject("CompleteImage", clip);
    engine::RectTransform* imageRect = engine::RectOf(image);
    imageRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    imageRect->SetSizeDelta({512, 512});
    image->AddComponent<engine::RawImage>()->raycastTarget = false;
    // The light is a slanted bright band that crosses the picture once.
    engine::GameObject* light = engine::CreateUIObject("CompleteLight", clip);
    engine::RectTransform* lightRect = engine::RectOf(light);
    lightRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // Far taller than the picture, so that even tilted by 20 degrees, with a vertical reach of
    // about 960, the band spans its full height.
    lightRect->SetSizeDelta({160, 1024});
    lightRect->SetLocalRotation(-20);
    auto* lightImage = light->AddComponent<engine::Image>();
    lightImage->SetColor({1, 1, 1, 0.45f});
    lightImage->raycastTarget = false;
    root->SetActive(false);
    manager.CompleteRoot = root;
    manager.CompleteImage = image;
    manager.CompleteFrame = frame;
    manager.CompleteLight = light;
    // Not built here but taken from the manager, so TargetRoot has to be set before this call.
    manager.CompleteMaskImage = manager.TargetRoot;
}
