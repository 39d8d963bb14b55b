/*
 * Turns a zip archive into typed assets in two stages. Loading ends in Parse, which reads the
 * manifest and every listed file into entries_ and accepts or refuses the bundle as a whole. The
 * typed Load calls then go through Find, build the object on first use and cache it in the entry,
 * so later calls share it. Unload empties the entries and leaves a flag that makes further loads
 * fail with a message of their own.
 */
#include "engine/bundle/AssetBundle.h"

#include <set>

#include "engine/bundle/ZipArchive.h"
#include "engine/log/Log.h"
#include "engine/serialization/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

namespace engine {
namespace {

void Refuse(const std::string& bundle, const std::string& why) {
    Log::Error("AssetBundle " + bundle + " refused: " + why);
}

// Counted in bytes: a name of 256 is accepted, one of 257 refused.
constexpr std::size_t kMaxAssetName = 256;

}  // namespace

// These strings are part of the bundle format: BundleWriter puts them in the manifest and Parse
// looks them up, so renaming one makes existing bundles unreadable.
std::string_view AssetTypeName(AssetType type) {
    switch (type) {
        case AssetType::Sprite:
            return "sprite";
        case AssetType::Texture:
            return "texture";
        case AssetType::Font:
            return "font";
        case AssetType::Text:
            return "text";
        case AssetType::Bytes:
            return "bytes";
    }
    // Reached only by a value outside the enumerators.
    return "bytes";
}

std::optional<AssetType> AssetTypeFromName(std::string_view name) {
    // Searches through AssetTypeName, so the two directions cannot disagree. A new enumerator must
    // be added to this list too, or its name is reported as unknown. The match is case-sensitive:
    // "Sprite" finds nothing.
    for (auto t : {AssetType::Sprite, AssetType::Texture, AssetType::Font, AssetType::Text,
                   AssetType::Bytes})
        if (AssetTypeName(t) == name) return t;
    return std::nullopt;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    auto bytes = ReadFile(file);
    if (!bytes) {
        Refuse(file.string(), "cannot read the file");
        return nullptr;
    }
    return LoadFromMemory(*bytes, file.string());
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromStreamingAssets(const std::string& relativePath) {
    std::filesystem::path rel(relativePath);
    // An absolute path has to be caught here, because joining it to the root with / would discard
    // the root.
    bool escapes = rel.empty() || rel.is_absolute();
    // Looks at the parts as written, without resolving them, so "ui/../menu" is refused although
    // it would end up inside the folder.
    for (auto& part : rel)
        if (part == "..") escapes = true;
    if (escapes) {
        Refuse(relativePath, "not a path inside the packaged data");
        return nullptr;
    }
    return LoadFromFile(Paths::Current().streamingAssets / rel);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes, std::string name) {
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    // Set before Parse, whose refusal messages name the bundle.
    bundle->name_ = std::move(name);
    if (!bundle->Parse(bytes)) return nullptr;
    return bundle;
}

// Works on local containers and assigns the members only at the very end, so a failure at any step
// leaves names_ and entries_ empty.
bool AssetBundle::Parse(std::string_view bytes) {
    std::string error;
    auto zip = ZipReader::Open(bytes, error);
    if (!zip) {
        Refuse(name_, error);
        return false;
    }
    std::string manifestText;
    if (!zip->Read("manifest.json", kMaxManifestBytes, manifestText, error)) {
        Refuse(name_, "manifest.json: " + error);
        return false;
    }
    auto manifest = ParseJson(manifestText);
    // The order matters: contains and the lookup of "assets" are reached only once the value is
    // known to be an object.
    if (!manifest || !manifest->is_object() || !manifest->contains("assets") ||
        !(*manifest)["assets"].is_array()) {
        Refuse(name_, "manifest.json is not an object with an \"assets\" list");
        return false;
    }

    // Sums the data as read, so a file listed by two assets counts twice. Five entries of 250 MiB
    // each pass the entry limit, but the sum reaches 1250 MiB at the fifth and exceeds the 1024
    // MiB allowed.
    std::uint64_t total = 0;
    std::vector<std::string> names;
    std::map<std::string, Entry> entries;
    const auto& assets = (*manifest)["assets"];
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const auto& a = assets[i];
        // Messages identify the asset by its index until its name is known to be usable.
        std::string where = "asset " + std::to_string(i);
        std::string assetName, typeName, file;
        if (!JsonRead(a, "name", assetName) || !JsonRead(a, "type", typeName) ||
            !JsonRead(a, "file", file)) {
            Refuse(name_, where + " lacks a name, type or file");
            return false;
        }
        if (assetName.empty() || assetName.size() > kMaxAssetName) {
            Refuse(name_, where + " has an empty or overlong name");
            return false;
        }
        where = "asset \"" + assetName + "\"";
        auto type = AssetTypeFromName(typeName);
        if (!type) {
            Refuse(name_, where + " has unknown type \"" + typeName + "\"");
            return false;
        }
        // Without this check emplace would keep the first entry while the name list showed the
        // asset twice.
        if (entries.count(assetName)) {
            Refuse(name_, where + " is listed twice");
            return false;
        }
        Entry entry;
        entry.type = *type;
        std::string data;
        if (!zip->Read(file, kMaxEntryBytes, data, error)) {
            Refuse(name_, where + ": " + error);
            return false;
        }
        total += data.size();
        if (total > kMaxBundleBytes) {
            Refuse(name_, "contents exceed the bundle size limit");
            return false;
        }
        // Sprites are decoded completely here and keep no raw bytes. Textures get a header check
        // only, so damage in their pixel data shows up in LoadTexture.
        if (*type == AssetType::Sprite) {
            if (!DecodeSpritePayload(data, entry.sprite, error)) {
                Refuse(name_, where + ": " + error);
                return false;
            }
        } else {
            if (*type == AssetType::Texture) {
                ImageSize size;
                if (!ReadImageSize(data, size, &error)) {
                    Refuse(name_, where + ": " + error);
                    return false;
                }
            }
            entry.bytes = std::move(data);
        }
        names.push_back(assetName);
        entries.emplace(assetName, std::move(entry));
    }
    // A sprite may only point at a texture of the same bundle.
    for (auto& [assetName, entry] : entries) {
        // Runs after the whole manifest is read, so a sprite may be listed before its texture. An
        // empty texture name means the sprite has none.
        if (entry.type != AssetType::Sprite || entry.sprite.textureName.empty()) continue;
        auto it = entries.find(entry.sprite.textureName);
        if (it == entries.end() || it->second.type != AssetType::Texture) {
            Refuse(name_, "sprite \"" + assetName + "\" refers to missing texture \"" +
                              entry.sprite.textureName + "\"");
            return false;
        }
    }
    names_ = std::move(names);
    entries_ = std::move(entries);
    return true;
}

std::optional<AssetType> AssetBundle::TypeOf(const std::string& asset) const {
    auto it = entries_.find(asset);
    if (it == entries_.end()) return std::nullopt;
    return it->second.type;
}

AssetBundle::Entry* AssetBundle::Find(const std::string& asset, AssetType type) {
    // Checked first, since the emptied map would otherwise report the asset as missing. The
    // pointer returned below leads into entries_ and is valid until Unload.
    if (unloaded_) {
        Log::Error("AssetBundle " + name_ + ": cannot load \"" + asset + "\", bundle is unloaded");
        return nullptr;
    }
    auto it = entries_.find(asset);
    if (it == entries_.end()) {
        Log::Error("AssetBundle " + name_ + ": no asset \"" + asset + "\"");
        return nullptr;
    }
    if (it->second.type != type) {
        Log::Error("AssetBundle " + name_ + ": asset \"" + asset + "\" is a " +
                   std::string(AssetTypeName(it->second.type)) + ", not a " +
                   std::string(AssetTypeName(type)));
        return nullptr;
    }
    return &it->second;
}

SpritePtr AssetBundle::LoadSprite(const std::string& asset) {
    Entry* e = Find(asset, AssetType::Sprite);
    if (!e) return nullptr;
    if (!e->loaded) {
        TexturePtr texture;
        if (!e->sprite.textureName.empty()) {
            // Goes through the cache, so sprites naming the same texture share one object. The
            // call adds no entries, so e stays valid.
            texture = LoadTexture(e->sprite.textureName);
            if (!texture) return nullptr;
        }
        e->loaded = e->sprite.ToSprite(asset, std::move(texture));
    }
    return std::const_pointer_cast<Sprite>(std::static_pointer_cast<const Sprite>(e->loaded));
}

TexturePtr AssetBundle::LoadTexture(const std::string& asset) {
    Entry* e = Find(asset, AssetType::Texture);
    if (!e) return nullptr;
    if (!e->loaded) {
        std::string error;
        // Gets a copy of the bytes, and the entry keeps its own. A failure is not cached: the next
        // call decodes and logs again.
        auto texture = EncodedTexture::FromBytes(asset, e->bytes, &error);
        if (!texture) {
            Log::Error("AssetBundle " + name_ + ": texture \"" + asset + "\": " + error);
            return nullptr;
        }
        e->loaded = texture;
    }
    // The cache holds a pointer to const void, so the cast must name exactly the type that was
    // stored, EncodedTexture and not a base. Find has already matched the entry's type.
    return std::const_pointer_cast<EncodedTexture>(
        std::static_pointer_cast<const EncodedTexture>(e->loaded));
}

std::shared_ptr<const FontFile> AssetBundle::LoadFont(const std::string& asset) {
    Entry* e = Find(asset, AssetType::Font);
    if (!e) return nullptr;
    // Copies the bytes into the new object, which therefore stays usable after Unload.
    if (!e->loaded) e->loaded = std::make_shared<const FontFile>(FontFile{asset, e->bytes});
    return std::static_pointer_cast<const FontFile>(e->loaded);
}

std::shared_ptr<const TextAsset> AssetBundle::LoadText(const std::string& asset) {
    Entry* e = Find(asset, AssetType::Text);
    if (!e) return nullptr;
    if (!e->loaded) e->loaded = std::make_shared<const TextAsset>(TextAsset{asset, e->bytes});
    return std::static_pointer_cast<const TextAsset>(e->loaded);
}

std::shared_ptr<const BytesAsset> AssetBundle::LoadBytes(const std::string& asset) {
    Entry* e = Find(asset, AssetType::Bytes);
    if (!e) return nullptr;
    if (!e->loaded) e->loaded = std::make_shared<const BytesAsset>(BytesAsset{asset, e->bytes});
    return std::static_pointer_cast<const BytesAsset>(e->loaded);
}

void AssetBundle::Unload() {
    // Never reset, so an unloaded bundle cannot be used again; name_ is kept for the messages.
    unloaded_ = true;
    names_.clear();
    entries_.clear();  // drops the bundle's references; callers' shared copies live on
}

}  // namespace engine
