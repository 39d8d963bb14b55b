// Preview textures: the cache keyed by picture id, the pending requests, the event that hands
// textures out, and the one-per-frame PNG writer of downloaded previews.
#include <algorithm>
#include <exception>
#include <system_error>

#include <fmt/format.h>

#include "content/TKGameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/KeyedIndex.h"
#include "engine/log/Log.h"
#include "engine/render/ImageConversion.h"
#include "engine/routine/Routine.h"
#include "engine/storage/Files.h"
#include "engine/storage/IdValidator.h"
#include "engine/storage/Paths.h"
#include "framework/TKHelper.h"

namespace fs = std::filesystem;

bool TKGameManager::GetGraphTexture2d(const std::string& id, const std::string& Expand,
                                      bool Graph) {
    bool packaged = false;
    if (Graph) {
        CGraphDataPtr entry = GetCGraphData(id);
        if (!entry) return false;
        packaged = entry->location == GraphLocation::Local;
    }
    return FetchPreview(id, Expand, packaged);
}

bool TKGameManager::GetThemeCover(const ThemeData& theme) {
    // A built-in theme's cover ships with the app, under the theme's id.
    return FetchPreview(theme.ID, "", theme.Location == GraphLocation::Local);
}

bool TKGameManager::FetchPreview(const std::string& id, const std::string& Expand, bool packaged) {
    if (engine::TexturePtr cached = GetTexture2DFromList(id)) {
        RaiseTextureLoaded(id, cached);
        return true;
    }
    if (AddDownloadingList(id)) return false;
    ListFailedPreviewID.erase(id);
    if (!engine::IdValidator::Check(id, "preview texture") ||
        !engine::IdValidator::Check(id + Expand, "preview texture")) {
        DeleteFromDownLoadList(id);
        RaiseTextureLoaded(id, nullptr);
        return false;
    }
    const fs::path data = engine::Paths::Current().data;
    std::error_code ec;
    // A snapshot or saved copy that does not decode is passed over for the bundle.
    engine::TexturePtr local;
    if (fs::is_regular_file(data / (id + "c.png"), ec))
        local = GetTexture2DFromLocalFile(data / (id + "c.png"), id, GraphLocation::Local);
    if (!local && Flag_SpriteSave && fs::is_regular_file(data / (id + Expand + ".png"), ec))
        local =
            GetTexture2DFromLocalFile(data / (id + Expand + ".png"), id, GraphLocation::Internet);
    if (local) {
        DeleteFromDownLoadList(id);
        RaiseTextureLoaded(id, local);
        return false;
    }
    engine::Ref<TKGameManager> self(this);
    if (packaged) {
        const std::string path = "android/svg/sprite/" + id + Expand;
        if (ShowLog) engine::Log::Info("GetGraphTexture2d  I_LoadLocalAssetBundle " + path);
        LoadLocalAssetBundle(
            path,
            [self, id, Expand, path](Torvesk::AssetBundle bundle) {
                if (self) self->OnPreviewBundle(id, Expand, true, path, bundle);
            },
            true);
    } else {
        LoadRemoteAssetBundle(
            id + Expand, true,
            [self, id, Expand](Torvesk::AssetBundle bundle) {
                if (self) self->OnPreviewBundle(id, Expand, false, "", bundle);
            },
            false, 0);
    }
    return false;
}

void TKGameManager::OnPreviewBundle(const std::string& id, const std::string& Expand, bool packaged,
                                    const std::string& path, const Torvesk::AssetBundle& bundle) {
    engine::SpritePtr sprite;
    if (bundle) {
        const auto& names = bundle->GetAllAssetNames();
        if (packaged && ShowLog)
            engine::Log::Info("Get AssetBundle " + id + " " + std::to_string(names.size()));
        if (!names.empty() && bundle->TypeOf(names[0]) == engine::AssetType::Sprite)
            sprite = bundle->LoadSprite(names[0]);
        TKAssetBundleManager::UnloadBundle(bundle);
    }
    engine::TexturePtr texture = sprite ? sprite->texture() : nullptr;
    DeleteFromDownLoadList(id);
    if (!texture) {
        engine::Log::Warning("I_LoadLocalAssetBundle null " + id + (packaged ? " " + path : ""));
        // A downloaded bundle without a preview is not kept, so the next request asks again.
        if (!packaged) {
            std::error_code ec;
            fs::remove(engine::Paths::Current().data / (id + Expand), ec);
            fs::remove_all(BundleCacheFolder() / (id + Expand), ec);
        }
        RaiseTextureLoaded(id, nullptr);
        return;
    }
    texture->SetName(id);
    AddTexture2DToList(texture, GraphLocation::Internet);
    if (!packaged && Flag_SpriteSave) AddTexture2DtoSavingList({texture, id, Expand});
    RaiseTextureLoaded(id, texture);
}

engine::TexturePtr TKGameManager::GetTexture2DFromLocalFile(const fs::path& path,
                                                            const std::string& id,
                                                            GraphLocation location,
                                                            TextureCallback callback) {
    auto texture = engine::Texture2D::Create(1, 1, engine::TextureFormat::RGBA32, id);
    auto bytes = engine::ReadFile(path);
    if (!bytes || !engine::ImageConversion::LoadImage(
                      *texture, std::vector<std::uint8_t>(bytes->begin(), bytes->end()))) {
        engine::Log::Error("GetTexture2DFromLocalFile: " + path.string() + " is no image");
        if (callback) callback(nullptr, id);
        return nullptr;
    }
    texture->SetName(id);
    AddTexture2DToList(texture, location);
    if (callback) callback(texture, id);
    return texture;
}

namespace {

// Every visible cell asks for its preview on every bind and poll: the cache has thousands.
struct TextureName {
    const std::string* operator()(const GraphTexture2d& record) const {
        return record.texture ? &record.texture->name() : nullptr;
    }
};
engine::KeyedIndex<std::vector<GraphTexture2d>, TextureName>& TextureIndex() {
    static engine::KeyedIndex<std::vector<GraphTexture2d>, TextureName> index;
    return index;
}

}  // namespace

engine::TexturePtr TKGameManager::GetTexture2DFromList(const std::string& id) {
    const size_t at = TextureIndex().Find(ListGraphTexture2D, id, TextureName{});
    return at == TextureIndex().npos ? nullptr : ListGraphTexture2D[at].texture;
}

void TKGameManager::AddTexture2DToList(const engine::TexturePtr& texture, GraphLocation location) {
    if (!texture) return;
    const size_t at = TextureIndex().Find(ListGraphTexture2D, texture->name(), TextureName{});
    if (at != TextureIndex().npos) {
        ListGraphTexture2D[at].texture = texture;
        ListGraphTexture2D[at].location = location;
        return;
    }
    ListGraphTexture2D.push_back({texture, location});
    TextureIndex().Appended(ListGraphTexture2D, TextureName{});
}

bool TKGameManager::AddDownloadingList(const std::string& id) {
    if (std::find(ListDownloadingID.begin(), ListDownloadingID.end(), id) !=
        ListDownloadingID.end())
        return true;
    ListDownloadingID.push_back(id);
    return false;
}

void TKGameManager::DeleteFromDownLoadList(const std::string& id) {
    std::erase(ListDownloadingID, id);
}

int TKGameManager::AddGraphTextureLoaded(TextureLoaded handler) {
    textureLoaded_.emplace_back(++nextTextureToken_, std::move(handler));
    return nextTextureToken_;
}

void TKGameManager::RemoveGraphTextureLoaded(int token) {
    std::erase_if(textureLoaded_, [token](const auto& h) { return h.first == token; });
}

bool TKGameManager::IsPreviewFailed(const std::string& id) {
    return ListFailedPreviewID.count(id) > 0;
}

void TKGameManager::RaiseTextureLoaded(const std::string& id, const engine::TexturePtr& texture) {
    if (texture)
        ListFailedPreviewID.erase(id);
    else
        ListFailedPreviewID.insert(id);
    // Handlers unsubscribe themselves while this runs, so it walks a copy.
    const auto handlers = textureLoaded_;
    for (const auto& [token, handler] : handlers) {
        try {
            handler(id, texture);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("OnGraphTextureLoaded ") + e.what());
        }
    }
}

void TKGameManager::LoadSingle(const std::string& key,
                               std::function<void(engine::TexturePtr)> callback) {
    auto token = std::make_shared<int>(0);
    engine::Ref<TKGameManager> self(this);
    *token = AddGraphTextureLoaded(
        [self, key, token, callback](const std::string& id, engine::TexturePtr texture) {
            if (id != key) return;
            if (self) self->RemoveGraphTextureLoaded(*token);
            if (callback) callback(std::move(texture));
        });
    GetGraphTexture2d(key, "", true);
}

void TKGameManager::PrepareTextures(const std::vector<std::string>& keys,
                                    std::function<void(TextureList)> onComplete) {
    auto pendingCount = std::make_shared<int>(0);
    for (const std::string& key : keys) {
        if (GetTexture2DFromList(key)) continue;
        ++*pendingCount;
        LoadSingle(key, [pendingCount](engine::TexturePtr) { --*pendingCount; });
    }
    StartRoutine([](std::vector<std::string> keys, std::shared_ptr<int> count,
                    std::function<void(TextureList)> done) -> engine::Routine {
        co_await engine::NextFrame();
        const double until = engine::Time::time() + kPrepareTexturesSeconds;
        while (*count > 0 && engine::Time::time() < until) co_await engine::NextFrame();
        if (*count > 0)
            engine::Log::Warning(fmt::format(
                "PrepareTextures: {} of {} textures did not arrive within {} s; going on "
                "without them",
                *count, keys.size(), kPrepareTexturesSeconds));
        TextureList result;
        for (const std::string& key : keys) {
            result.emplace_back(key, GetTexture2DFromList(key));
        }
        if (done) done(std::move(result));
    }(keys, pendingCount, std::move(onComplete)));
}

void TKGameManager::AddTexture2DtoSavingList(SaveTexure item) {
    for (const SaveTexure& queued : List_SavingTexuture2d)
        if (queued.ID == item.ID) return;
    List_SavingTexuture2d.push_back(std::move(item));
    if (!savingWriter_) {
        savingWriter_ = true;
        StartRoutine(Cor_SaveAssetBundleTextureToLocal());
    }
}

engine::Routine TKGameManager::Cor_SaveAssetBundleTextureToLocal() {
    while (!List_SavingTexuture2d.empty()) {
        SaveTexure item = std::move(List_SavingTexuture2d.front());
        List_SavingTexuture2d.pop_front();
        std::vector<std::uint8_t> png;
        if (auto* readable = dynamic_cast<engine::Texture2D*>(item.texture.get());
            readable && readable->isReadable()) {
            png = engine::ImageConversion::EncodeToPNG(*readable);
        } else if (auto copy = TKHelper::CopyTextureWithRenderTexture(item.texture.get())) {
            png = engine::ImageConversion::EncodeToPNG(*copy);
        }
        const fs::path path = engine::Paths::Current().data / (item.ID + item.Expand + ".png");
        if (png.empty() || !engine::IdValidator::Check(item.ID + item.Expand, "preview copy") ||
            !engine::WriteFileAtomic(
                path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size())))
            engine::Log::Error("SaveTexure: cannot write " + path.string());
        else
            engine::Log::Info("存储文件 " + path.string());
        co_await engine::NextFrame();
    }
    savingWriter_ = false;
}

engine::SpritePtr TKGameManager::CreateSpriteWithTexture(const engine::TexturePtr& texture) {
    if (!texture) return nullptr;
    if (auto it = ListCSptire.find(texture->name()); it != ListCSptire.end()) return it->second;
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    auto sprite = engine::Sprite::Create(texture->name(), texture, {0, 0, w, h}, {w / 2, h / 2});
    ListCSptire[texture->name()] = sprite;
    return sprite;
}

void TKGameManager::AddCoverItem(const void* item, const std::string& id, ShowSprite show) {
    for (CoverItemWithID& waiting : ListCoverItemWithID)
        if (waiting.Item == item) {
            waiting.ID = id;
            waiting.Show = std::move(show);
            return;
        }
    ListCoverItemWithID.push_back({item, id, std::move(show)});
}

void TKGameManager::RemoveConverItem(const void* item) {
    std::erase_if(ListCoverItemWithID, [item](const CoverItemWithID& c) { return c.Item == item; });
}

void TKGameManager::AfterGetSprite(const std::string& id, const engine::SpritePtr& sprite) {
    if (!sprite) engine::Log::Warning(" AfterGetSprite  " + id + " sprite is null");
    // Newest first; each cell leaves the list before it is shown, so it may register again.
    for (size_t i = ListCoverItemWithID.size(); i-- > 0;) {
        if (i >= ListCoverItemWithID.size() || ListCoverItemWithID[i].ID != id) continue;
        CoverItemWithID cell = std::move(ListCoverItemWithID[i]);
        ListCoverItemWithID.erase(ListCoverItemWithID.begin() + static_cast<long>(i));
        if (cell.Show) cell.Show(sprite, id);
    }
}
