#pragma once
// Shared callback and value types of the painting screen. Picture entries are passed by their
// picture id until the catalogue record exists; colour groups belong to the painting engine.
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/render/Sprite.h"
#include "services/CWAdsBase.h"

namespace Calderwyn {
class SVGColorGroup;
}
using Calderwyn::SVGColorGroup;

using Hashtable = std::map<std::string, std::variant<int, bool, std::string>>;
using CallBackAftetTakePhotoFunction = std::function<void(const std::string& path)>;
