/*
 * Collects assets in memory and writes them as one zip archive with a JSON manifest. The typed Add
 * calls check or encode their content and meet in the private Add, which enforces the rules on
 * names and sizes. ToMemory checks the links from sprites to textures and builds the archive, and
 * WriteFile stores that result on disk. Neither changes the writer, so more assets can be added
 * afterwards.
 */
#include "engine/bundle/BundleWriter.h"

#include <algorithm>

#include "engine/bundle/ZipArchive.h"
#include "engine/log/Log.h"
#include "engine/serialization/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/IdValidator.h"

namespace engine {

bool BundleWriter::Add(const std::string& name, AssetType type, std::string extension,
                       std::string bytes, std::string textureRef) {
    // Asset names become file names inside the archive.
    if (!IdValidator::IsValid(name) || name == "manifest") {
        Log::Error("BundleWriter: invalid asset name \"" + name + "\"");
        return false;
    }
    // Compares names regardless of type: a font and a text cannot both be called "title".
    if (std::find(names_.begin(), names_.end(), name) != names_.end()) {
        Log::Error("BundleWriter: asset \"" + name + "\" added twice");
        return false;
    }
    // The same limit AssetBundle applies when it reads an entry back.
    if (bytes.size() > AssetBundle::kMaxEntryBytes) {
        Log::Error("BundleWriter: asset \"" + name + "\" is too large");
        return false;
    }
    names_.push_back(name);
    // "hero" with extension "png" becomes "hero.png". The extensions passed in hold no dot, so
    // different names cannot give the same file name.
    items_.push_back({name, type, name + "." + extension, std::move(bytes), std::move(textureRef)});
    return true;
}

bool BundleWriter::AddSprite(const std::string& name, const Sprite& sprite,
                             std::string textureAsset) {
    return AddSprite(name, SpritePayload::FromSprite(sprite, std::move(textureAsset)));
}

bool BundleWriter::AddSprite(const std::string& name, const SpritePayload& payload) {
    std::string error;
    auto bytes = EncodeSpritePayload(payload, &error);
    if (!bytes) {
        Log::Error("BundleWriter: sprite \"" + name + "\": " + error);
        return false;
    }
    // The texture name is passed separately as well, because ToMemory cannot look into the encoded
    // bytes.
    return Add(name, AssetType::Sprite, "sprite", std::move(*bytes), payload.textureName);
}

bool BundleWriter::AddTexture(const std::string& name, std::string encodedImage) {
    ImageSize size;
    std::string error;
    if (!ReadImageSize(encodedImage, size, &error)) {
        Log::Error("BundleWriter: texture \"" + name + "\": " + error);
        return false;
    }
    // The extension follows the detected format, but the reader goes by the manifest's type and
    // not by the extension.
    return Add(name, AssetType::Texture, size.format == ImageFormat::Png ? "png" : "jpg",
               std::move(encodedImage));
}

bool BundleWriter::AddFont(const std::string& name, std::string ttf) {
    return Add(name, AssetType::Font, "ttf", std::move(ttf));
}
bool BundleWriter::AddText(const std::string& name, std::string text) {
    return Add(name, AssetType::Text, "txt", std::move(text));
}
bool BundleWriter::AddBytes(const std::string& name, std::string bytes) {
    return Add(name, AssetType::Bytes, "bytes", std::move(bytes));
}

std::optional<std::string> BundleWriter::ToMemory() const {
    // Made an array explicitly, so a writer without items still produces the "assets" list the
    // reader insists on.
    Json assets = Json::array();
    for (auto& item : items_) {
        // Checked here and not in Add, so a sprite may be added before the texture it refers to.
        if (!item.textureRef.empty()) {
            auto it = std::find_if(items_.begin(), items_.end(),
                                   [&](const Item& t) { return t.name == item.textureRef; });
            if (it == items_.end() || it->type != AssetType::Texture) {
                Log::Error("BundleWriter: sprite \"" + item.name + "\" refers to texture \"" +
                           item.textureRef + "\", which is not in the bundle");
                return std::nullopt;
            }
        }
        assets.push_back({{"name", item.name},
                          {"type", std::string(AssetTypeName(item.type))},
                          {"file", item.file}});
    }
    Json manifest = {{"assets", assets}};
    std::vector<std::pair<std::string, std::string>> files;
    files.emplace_back("manifest.json", manifest.dump());
    // Copies each item's bytes, so the call needs room for the contents a second time besides the
    // archive.
    for (auto& item : items_) files.emplace_back(item.file, item.bytes);
    std::string error;
    auto zip = WriteZip(files, error);
    if (!zip) Log::Error("BundleWriter: " + error);
    return zip;
}

bool BundleWriter::WriteFile(const std::filesystem::path& file) const {
    // Built completely first, so a refused bundle leaves an existing file untouched.
    auto bytes = ToMemory();
    if (!bytes) return false;
    if (!WriteFileAtomic(file, *bytes)) {
        Log::Error("BundleWriter: cannot write " + file.string());
        return false;
    }
    return true;
}

}  // namespace engine
