#pragma once
// Shared callback and value types of the painting screen. Picture entries are passed by their
// picture id until the catalogue record exists; colour groups belong to the painting engine.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/render/Sprite.h"
#include "screens/widgets/TipType.h"  // Hashtable
#include "services/CWAdsBase.h"

namespace Calderwyn {
class SVGColorGroup;
}
using Calderwyn::SVGColorGroup;

// The written file's path, or none when the snapshot could not be taken.
using CallBackAftetTakePhotoFunction = std::function<void(std::optional<std::string> path)>;
