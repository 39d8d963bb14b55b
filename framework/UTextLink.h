#pragma once
// Tappable links in a text. The engine's text has no link markup, so the links are areas of
// the text's rect (its local space) with an id each, set by the owner; a tap on one opens its
// id as a web address. Only http and https addresses are opened, by the desktop's opener.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"

namespace engine {
class Camera;
}

class UTextLink : public engine::Behaviour, public engine::IPointerClickHandler {
  public:
    struct Link {
        std::string id;
        engine::Rect area;
    };
    std::vector<Link> Links;

    // Hands a web address to the desktop; false when it could not. Tests replace it.
    static inline std::function<bool(const std::string&)> OpenURL;
    // xdg-open started with an argument vector, never through a shell.
    static bool OpenWithDesktop(const std::string& url);
    // "http://" or "https://" (any case) and a rest without blanks or control characters.
    static bool IsWebLink(std::string_view id);
    // Opens a web link; any other id is logged and ignored. True when it was handed on.
    static bool OpenLink(const std::string& id);

    // The id of the link under the screen point, if any.
    std::optional<std::string> FindLink(engine::Vector2 screenPoint,
                                        const engine::Camera* camera) const;
    void OnPointerClick(engine::PointerEventData& e) override;
};
