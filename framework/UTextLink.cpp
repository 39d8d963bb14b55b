/*
 * Turns a tap on a text into an opened web address. OnPointerClick picks the camera that fits the
 * canvas, FindLink maps the screen point into the rect's local space and searches Links, and
 * OpenLink lets only ids that pass IsWebLink reach the opener. That opener is OpenURL when one is
 * set, else OpenWithDesktop.
 */
#include "framework/UTextLink.h"

#include <cctype>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ShareSheet.h"

using namespace engine;

bool UTextLink::IsWebLink(std::string_view id) {
    auto startsWith = [&](std::string_view scheme) {
        if (id.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(id[i])) != scheme[i]) return false;
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    for (char ch : id) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

bool UTextLink::OpenWithDesktop(const std::string& url) {
    return sdk::OpenWithDesktop(url);
}

bool UTextLink::OpenLink(const std::string& id) {
    if (!IsWebLink(id)) {
        Log::Warning("UTextLink: link ignored, not a web address: " + id);
        return false;
    }
    const auto& open = OpenURL ? OpenURL : OpenWithDesktop;
    return open(id);
}

std::optional<std::string> UTextLink::FindLink(Vector2 screenPoint, const Camera* camera) const {
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(RectOf(this), screenPoint, camera,
                                                                  local))
        return std::nullopt;
    // Where areas overlap, the earlier entry in Links wins.
    for (const Link& link : Links)
        if (link.area.Contains(local)) return link.id;
    return std::nullopt;
}

void UTextLink::OnPointerClick(PointerEventData& e) {
    if (!gameObject()->GetComponent<Text>()) return;
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    // An overlay canvas, or none at all, gives a null camera.
    const Camera* camera =
        canvas && canvas->renderMode != RenderMode::ScreenSpaceOverlay ? Camera::main() : nullptr;
    if (auto id = FindLink(e.position, camera)) OpenLink(*id);
}
