#pragma once
// Builds a bundle in the layout AssetBundle reads: assets in the order they are added, one
// file each, and "manifest.json" first.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/SpritePayload.h"

namespace engine {

class BundleWriter {
  public:
    // Each add is refused (false, log line) for a name that is not a valid id, a name used
    // already, or content the reader would refuse.
    bool AddSprite(const std::string& name, const Sprite& sprite, std::string textureAsset = {});
    bool AddSprite(const std::string& name, const SpritePayload& payload);
    bool AddTexture(const std::string& name, std::string encodedImage);  // PNG or JPEG
    bool AddFont(const std::string& name, std::string ttf);
    bool AddText(const std::string& name, std::string text);
    bool AddBytes(const std::string& name, std::string bytes);

    const std::vector<std::string>& AssetNames() const { return names_; }

    // Nullopt with a log line when a sprite refers to a texture that was not added.
    std::optional<std::string> ToMemory() const;
    bool WriteFile(const std::filesystem::path& file) const;

  private:
    struct Item {
        std::string name;
        AssetType type;
        std::string file;
        std::string bytes;
        std::string textureRef;
    };
    bool Add(const std::string& name, AssetType type, std::string extension, std::string bytes,
             std::string textureRef = {});
    std::vector<std::string> names_;
    std::vector<Item> items_;
};

}  // namespace engine
