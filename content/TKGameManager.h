#pragma once
// The content-server client's table side: every content table has a version text on the
// server; a newer one than the local table's brings its body down, and the data layer takes it.
// All requests run on the engine's HTTP client, whose callbacks arrive on the main thread, and
// every callback checks this object through a Ref before touching it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentSettings.h"
#include "content/ContentTransport.h"
#include "data/CGraphData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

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
