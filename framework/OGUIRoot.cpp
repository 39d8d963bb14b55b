/*
 * Picks a fitting policy once on waking, then turns the screen size and the camera's aspect into a
 * scale for the root and a view rectangle. Each frame only compares the screen's version with the
 * last one seen and recomputes when it differs.
 */
#include "framework/OGUIRoot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/TKHelper.h"

namespace Torvesk {

void OGUIRoot::Awake() {
    auto& screen = engine::Screen::Get();
    // Shortening both ratios lets near-equal shapes tie: 750/1334 (0.5622) and 1080/1920 (0.5625)
    // both become 0.56, and a tie selects FIXED_WIDTH.
    float d = TKHelper::FloatRound(ResolutionWidth / ResolutionHeight, 2);
    float s = screen.height() > 0
                  ? TKHelper::FloatRound(
                        static_cast<float>(screen.width()) / static_cast<float>(screen.height()), 2)
                  : 0;
    ResolutionPolicy =
        d >= s ? Torvesk::ResolutionPolicy::FIXED_WIDTH : Torvesk::ResolutionPolicy::FIXED_HEIGHT;
    camera = engine::Camera::main();
    UpdateSize();
    // Reads viewport_, so it must come after UpdateSize.
    rr = viewport_.z * 200 / ResolutionWidth;
}

void OGUIRoot::Update() {
    if (engine::Screen::Get().Version() != screenVersion_) UpdateSize();
}

void OGUIRoot::UpdateSize() {
    auto& screen = engine::Screen::Get();
    // Stored before the early return, so an unusable size is not retried until the version
    // changes.
    screenVersion_ = screen.Version();
    screenWidth = static_cast<float>(screen.width());
    screenHeight = static_cast<float>(screen.height());
    if (screenWidth <= 0 || screenHeight <= 0 || ResolutionWidth <= 0 || ResolutionHeight <= 0)
        return;
    engine::Camera* cam = camera.Get();
    float aspect = cam ? cam->aspect() : screenWidth / screenHeight;
    switch (ResolutionPolicy) {
        case Torvesk::ResolutionPolicy::SHOW_ALL:
            scaleX = scaleY = std::min(1.0f, ResolutionHeight * aspect / ResolutionWidth);
            break;
        case Torvesk::ResolutionPolicy::EXACT_FIT:
            scaleX = (screenWidth / screenHeight) / (ResolutionWidth / ResolutionHeight);
            scaleY = 1;
            break;
        case Torvesk::ResolutionPolicy::FIXED_HEIGHT:
            scaleX = scaleY = 1;
            break;
        case Torvesk::ResolutionPolicy::FIXED_WIDTH:
            // With the default design and an aspect of 0.5 this gives 1334 * 0.5 / 750, about
            // 0.89.
            scaleX = scaleY = ResolutionHeight * aspect / ResolutionWidth;
            break;
    }
    if (auto* rt = engine::RectOf(this)) rt->SetLocalScale({scaleX, scaleY, 1});
    float halfH = cam ? cam->orthographicSize : 0, halfW = halfH * aspect;
    viewport_ = {-halfW, -halfH, halfW, halfH};
}

}  // namespace Torvesk
