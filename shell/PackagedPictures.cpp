/*
 * Turns a picture id into a path in the packaged data and opens the bundle found there. Both
 * functions check the id before it becomes part of a path. LayerBundle hands the open bundle to
 * its caller, while Preview takes one sprite out and unloads the bundle itself.
 */
#include "shell/PackagedPictures.h"

#include "engine/log/Log.h"
#include "engine/storage/IdValidator.h"

namespace PackagedPictures {

engine::AssetBundlePtr LayerBundle(const std::string& GraphID) {
    if (!engine::IdValidator::Check(GraphID, "picture bundle")) return nullptr;
    return engine::AssetBundle::LoadFromStreamingAssets("android/svg/svg/" + GraphID + "s");
}

engine::SpritePtr Preview(const std::string& GraphID) {
    if (!engine::IdValidator::Check(GraphID, "picture preview")) return nullptr;
    engine::SpritePtr sprite;
    if (auto bundle = engine::AssetBundle::LoadFromStreamingAssets("android/svg/sprite/" + GraphID +
                                                                   "@512")) {
        // The first sprite in the bundle's listing order is taken; its name is not compared with
        // the id.
        for (const auto& name : bundle->GetAllAssetNames())
            if (bundle->TypeOf(name) == engine::AssetType::Sprite) {
                sprite = bundle->LoadSprite(name);
                break;
            }
        bundle->Unload();
    }
    if (!sprite) engine::Log::Warning("No preview for picture " + GraphID);
    return sprite;
}

}  // namespace PackagedPictures
