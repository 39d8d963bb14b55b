#pragma once
// The catalogue's packaged pictures: layer bundles "android/svg/svg/<GraphID>s" and preview
// bundles "android/svg/sprite/<GraphID>@512" in the packaged data. Server pictures come
// through the content client; these are the ones that ship with the game.
#include <functional>
#include <string>

#include "data/CGraphData.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/render/Sprite.h"

namespace PackagedPictures {

// The layer bundle of a picture, or null (logged) for a bad id or a missing bundle.
engine::AssetBundlePtr LayerBundle(const std::string& GraphID);
// The preview sprite; null (logged) when there is none.
engine::SpritePtr Preview(const std::string& GraphID);

}  // namespace PackagedPictures
