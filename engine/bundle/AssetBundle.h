#pragma once
// An asset bundle: a zip archive with "manifest.json" listing its assets in order
// ({"assets":[{"name":"0","type":"sprite","file":"0.sprite"}, ...]}). Everything is read and
// checked when the bundle loads, so a damaged bundle is refused as a whole with a log line
// instead of failing later halfway through a picture. Assets are made on their first load and
// shared: unloading the bundle drops its own copies, never the ones callers hold.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle/EncodedTexture.h"
#include "engine/bundle/SpritePayload.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class AssetType { Sprite, Texture, Font, Text, Bytes };

std::string_view AssetTypeName(AssetType type);
std::optional<AssetType> AssetTypeFromName(std::string_view name);

// TTF bytes, for the text layer to open.
struct FontFile {
    std::string name;
    std::string bytes;
};
struct TextAsset {
    std::string name;
    std::string text;
};
struct BytesAsset {
    std::string name;
    std::string bytes;
};

class AssetBundle {
  public:
    // Null, with an error line naming the bundle and the reason, when it cannot be used.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes,
                                                       std::string name = "<memory>");
    // A bundle of the packaged data, by its path under the StreamingAssets folder.
    static std::shared_ptr<AssetBundle> LoadFromStreamingAssets(const std::string& relativePath);

    const std::string& name() const { return name_; }
    // Manifest order; empty once unloaded.
    const std::vector<std::string>& GetAllAssetNames() const { return names_; }
    bool Contains(const std::string& asset) const { return entries_.count(asset) > 0; }
    std::optional<AssetType> TypeOf(const std::string& asset) const;

    // Null with a log line when the asset is missing, of another type, or the bundle is
    // unloaded. Loading the same asset twice gives the same object.
    SpritePtr LoadSprite(const std::string& asset);
    TexturePtr LoadTexture(const std::string& asset);
    std::shared_ptr<const FontFile> LoadFont(const std::string& asset);
    std::shared_ptr<const TextAsset> LoadText(const std::string& asset);
    std::shared_ptr<const BytesAsset> LoadBytes(const std::string& asset);

    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& asset);

    // Frees the bundle's data. Assets already loaded stay valid for whoever holds them.
    void Unload();
    bool IsUnloaded() const { return unloaded_; }

    // Limits that keep a hostile archive from claiming the machine's memory.
    static constexpr std::uint64_t kMaxEntryBytes = 256ull << 20;
    static constexpr std::uint64_t kMaxBundleBytes = 1ull << 30;
    static constexpr std::uint64_t kMaxManifestBytes = 16ull << 20;

  private:
    struct Entry {
        AssetType type = AssetType::Bytes;
        std::string bytes;  // texture, font, text, bytes
        SpritePayload sprite;
        std::shared_ptr<const void> loaded;
    };
    AssetBundle() = default;
    Entry* Find(const std::string& asset, AssetType type);
    bool Parse(std::string_view bytes);

    std::string name_;
    std::vector<std::string> names_;
    std::map<std::string, Entry> entries_;
    bool unloaded_ = false;
};

template <>
inline std::shared_ptr<Sprite> AssetBundle::LoadAsset<Sprite>(const std::string& asset) {
    return LoadSprite(asset);
}
template <>
inline std::shared_ptr<Texture> AssetBundle::LoadAsset<Texture>(const std::string& asset) {
    return LoadTexture(asset);
}
template <>
inline std::shared_ptr<const FontFile> AssetBundle::LoadAsset<const FontFile>(
    const std::string& asset) {
    return LoadFont(asset);
}
template <>
inline std::shared_ptr<const TextAsset> AssetBundle::LoadAsset<const TextAsset>(
    const std::string& asset) {
    return LoadText(asset);
}
template <>
inline std::shared_ptr<const BytesAsset> AssetBundle::LoadAsset<const BytesAsset>(
    const std::string& asset) {
    return LoadBytes(asset);
}

using AssetBundlePtr = std::shared_ptr<AssetBundle>;

}  // namespace engine
