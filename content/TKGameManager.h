#pragma once
// The content layer's scene singleton. Its table side: every content table has a version text
// on the server; a newer one than the local table's brings its body down, and the data layer
// takes it. Its bundle side loads picture bundles, previews, fonts and snapshots from the
// packaged data, the data folder or the server.
// All requests run on the engine's HTTP client, whose callbacks arrive on the main thread, and
// every callback checks this object through a Ref before touching it.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/ContentSettings.h"
#include "content/ContentTransport.h"
#include "data/CGraphData.h"
#include "data/ThemeData.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "framework/TKAssetBundleManager.h"

// A font asset the texts use: "android/<Path>" packaged, "FontAssets/<Path>" on the server.
struct TKFontAsset {
    std::string ID, Path;
    int Version = 0;
    std::shared_ptr<const engine::FontFile> fontAsset;
};

// A preview texture in the process-wide cache; its name is the picture id.
struct GraphTexture2d {
    engine::TexturePtr texture;
    GraphLocation location = GraphLocation::Internet;
};

class TKGameManager : public engine::Behaviour {
  public:
    static inline engine::Ref<TKGameManager> ShareInstance;

    // The language tables live above this layer; they plug in here when they exist. An unset
    // hook leaves its table alone: nothing is requested for the texts, and the terms are not
    // stored as applied.
    static inline std::function<int()> GetLanStringVersion;
    static inline std::function<bool(const std::string& json)> ChangeLanStringManager;
    static inline std::function<bool(const std::string& csv)> AddL2LanguageSourceData;
    // Plugs the hooks above into LanaguageConfigure and the FontManager.
    static void UseLanguageTables();
    // The token-reward tip of a compensation; set by the screens.
    static inline std::function<void(int reward)> ShowCompensataTip;
    // Told after each catalogue delta merged; set by the recommender.
    static inline std::function<void()> NotifyS3UpdateReceived;

    // Read from the config in Awake; tests may change it before Start.
    ContentSettings settings;

    int ServerVersion = 0;           // the catalogue's last parsed server version
    int TopBannerServerVersion = 0;  // the top banner's, kept apart from the catalogue's
    std::int64_t TimeRelfashVersion = 0;
    std::shared_ptr<MainGraphData> mainGraphData;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // True when a base path is set; without one nothing is ever sent.
    bool HasServer() const;

    void ServerReflashVersion(float delay = 0);
    void GetVersion();
    void RequestRecommendVersion();
    void RequestMonthDailyVersion();
    void RequestThemeVersion();
    void RequestLanStringVersion();
    void RequestTopBannerVersion();
    void RequestI2Version();
    void RequestPopupVersion();
    void RequestCompensata();
    void RequestVersionController();

    size_t RequestsInFlight() const { return inFlight_.size(); }

    // ---- Picture bundles, preview textures and snapshots. Everything below runs on the main
    // thread; results arrive through callbacks in a later frame, never as return values.
    using BundleCallback = std::function<void(Torvesk::AssetBundle)>;
    using TextureCallback = std::function<void(engine::TexturePtr, const std::string& id)>;
    using TextureLoaded = std::function<void(const std::string& id, engine::TexturePtr)>;

    bool TKWWW = true;             // remote bundles go through the versioned download cache
    bool TKCaching = true;         // remote bundles are kept as files in the data folder
    bool Flag_SpriteSave = false;  // downloaded previews are also written as PNG files
    int MaxWWW = 10;               // attempts of a cache download that breaks off
    bool ShowLog = false;
    bool ShowGraph512 = false;
    bool ShowDaily = false;
    bool ReplayCleanCache = false;
    int AutoChangeColorDuration = 1200;
    // The tutorial panel's pictures (set by the screens when they exist).
    static inline std::function<CGraphDataPtr(const std::string& id)> GuideGraph;

    // Caches; they live for the process.
    static inline std::vector<GraphTexture2d> ListGraphTexture2D;
    static inline std::vector<std::string> ListDownloadingID;
    static inline std::set<std::string> ListFailedPreviewID;
    static inline std::map<std::string, engine::SpritePtr> ListCSptire;
    struct SaveTexure {
        engine::TexturePtr texture;
        std::string ID, Expand;
    };
    static inline std::deque<SaveTexure> List_SavingTexuture2d;

    void LoadLocalAssetBundle(const std::string& path, BundleCallback callback, bool streamingPath);
    void LoadRemoteAssetBundle(const std::string& path, bool autoUnload, BundleCallback callback,
                               bool forceDownload, int ver);
    bool SaveAssetBundleToLocal(const std::string& data, const std::string& path);
    // The picture's layer bundle "<GraphID>s"; the caller releases it through
    // TKAssetBundleManager.
    void GetGraphData(const CGraphData& cGraph, BundleCallback callback);
    void GetSpriteFromLocalAssetsBundle(
        const CGraphData& cGraph,
        std::function<void(engine::SpritePtr, const std::string& id)> callback);
    // The folder of the versioned download cache.
    static std::filesystem::path BundleCacheFolder();

    bool GetGraphTexture2d(const std::string& id, const std::string& Expand, bool Graph);
    // A theme's cover, fetched under the theme id like a picture's preview: from the packaged
    // bundles for a built-in theme, else from the server.
    bool GetThemeCover(const ThemeData& theme);
    engine::TexturePtr GetTexture2DFromLocalFile(const std::filesystem::path& path,
                                                 const std::string& id, GraphLocation location,
                                                 TextureCallback callback = nullptr);
    static engine::TexturePtr GetTexture2DFromList(const std::string& id);
    static void AddTexture2DToList(const engine::TexturePtr& texture, GraphLocation location);
    static bool AddDownloadingList(const std::string& id);
    // True when the last request for this picture's preview ended without one (a missing or
    // broken bundle); cleared when a request starts again or a preview arrives.
    static bool IsPreviewFailed(const std::string& id);
    static void DeleteFromDownLoadList(const std::string& id);
    void LoadSingle(const std::string& key, std::function<void(engine::TexturePtr)> callback);
    // The textures of `keys`, in the keys' order, each present once it arrived; reported once
    // every key has answered, or after kPrepareTexturesSeconds with what arrived by then (a
    // texture that never answers must not hold the caller up for ever).
    using TextureList = std::vector<std::pair<std::string, engine::TexturePtr>>;
    static constexpr double kPrepareTexturesSeconds = 10;
    void PrepareTextures(const std::vector<std::string>& keys,
                         std::function<void(TextureList)> onComplete);
    void AddTexture2DtoSavingList(SaveTexure item);
    bool SavingTextures() const { return savingWriter_; }
    static engine::SpritePtr CreateSpriteWithTexture(const engine::TexturePtr& texture);
    // OnGraphTextureLoaded: a texture request ended. A request that found nothing raises it
    // with none, so that waiters end.
    int AddGraphTextureLoaded(TextureLoaded handler);
    void RemoveGraphTextureLoaded(int token);
    size_t GraphTextureLoadedCount() const { return textureLoaded_.size(); }

    bool SaveByteToLocalCSprite(const std::string& graphID, const std::vector<std::uint8_t>& bytes);
    engine::TexturePtr GetLocalCSprite(const std::string& graphID);
    std::optional<std::vector<std::uint8_t>> GetCSpriteToByte(const std::string& id);
    static std::vector<std::uint8_t> GetCompressedThumbnail(const std::vector<std::uint8_t>& png);
    void DeleteCSpriteTexture2d(const std::string& id);
    void DeleteAllCSprite();

    void GetFontAsset(TKFontAsset& fontAsset, int v, std::function<void()> callback);
    void RequestFontAsset(TKFontAsset& fontAsset, int v, std::function<void()> callback);

    // List cells waiting for a picture's sprite, newest last; a cell is known by its address
    // and shown through its callback. A cell forgets itself when disabled or destroyed.
    using ShowSprite = std::function<void(engine::SpritePtr, const std::string& id)>;
    struct CoverItemWithID {
        const void* Item;
        std::string ID;
        ShowSprite Show;
    };
    std::vector<CoverItemWithID> ListCoverItemWithID;
    void AddCoverItem(const void* item, const std::string& id, ShowSprite show);
    void RemoveConverItem(const void* item);
    void AfterGetSprite(const std::string& id, const engine::SpritePtr& sprite);

    CGraphDataPtr GetCGraphData(const std::string& GraphID) const;
    const std::map<GraphCategory, std::vector<CGraphDataPtr>>* GetDictGraph() const;
    const std::vector<CGraphDataPtr>* GetGraphListWithCategory(GraphCategory category) const;
    int GetGraphCategoryCount() const;
    std::vector<GraphCategory> GetGraphCategories() const;
    const std::vector<CGraphDataPtr>* GetGraphCategoryListWithIndex(int i) const;
    GraphCategory GetGraphCategorWithIndex(int i) const;
    CGraphDataPtr FindNextGraph() const;
    std::vector<CGraphDataPtr> GetGoogleGraph(const CGraphData& src);
    std::vector<CGraphDataPtr> ListRes;

  private:
    engine::Routine I_LoadLocalAssetBundle(std::string path, BundleCallback callback,
                                           bool streamingPath);
    engine::Routine I_LoadRemoteAssetBundle(std::string url, std::string path, bool autoUnload,
                                            BundleCallback callback, int layer, int ver);
    engine::Routine Ie_AutoUnload(Torvesk::AssetBundle bundle);
    void GetBundleBytes(const std::string& url, std::function<void(const engine::HttpResponse&)>);
    bool FetchPreview(const std::string& id, const std::string& Expand, bool packaged);
    void OnPreviewBundle(const std::string& id, const std::string& Expand, bool packaged,
                         const std::string& path, const Torvesk::AssetBundle& bundle);
    void RaiseTextureLoaded(const std::string& id, const engine::TexturePtr& texture);
    engine::Routine Cor_SaveAssetBundleTextureToLocal();
    void InstallGraphSource();

    std::vector<std::pair<int, TextureLoaded>> textureLoaded_;
    int nextTextureToken_ = 0;
    bool savingWriter_ = false;

  private:
    // One step of a table: the version text, then its body when the server's is newer.
    struct Table {
        const char* name;
        const char* breadcrumb;  // the dump's name of the step
        std::string versionPath;
        std::string bodyPrefix;  // + N
        bool skipOnForceUpdate;
        int debugOverride;
        std::function<int()> localVersion;
        // Applies the body; false when it was not applied (the version then stays).
        std::function<bool(const std::string& body, int version)> apply;
    };
    void RequestTable(Table table);
    void RequestDelta(int version);
    void OnDeltaBody(int version, const std::string& body);
    void ShowCatalogue(const std::string& logLine);
    bool ForcedUpdate() const;
    std::string JsonBase() const { return settings.ServerVersionJsonPath; }
    void Send(const std::string& path, ContentTransport::Kind kind,
              std::function<void(TKGameManager&, const std::string&)> onText,
              std::function<void(TKGameManager&)> onError = nullptr);

    std::vector<engine::HttpHandle> inFlight_;
    int deltaInFlight_ = 0;  // the version of the delta being fetched, 0 when none
};
