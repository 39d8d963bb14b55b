#pragma once
// What the painting controller asks of the screens, the services and the UI root for its
// tools and its completion. The higher layers set these when they exist; an unset hook does
// nothing (or answers none), and the controller goes on without it.
#include <functional>
#include <optional>
#include <string>

#include "data/CGraphData.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Calderwyn {

struct PaintingHooks {
    // UI root.
    static inline std::function<void(int tag, float scrollTime)> ShowShopWithTag;
    static inline std::function<void()> ShowHintBucketTips;
    static inline std::function<void(float seconds, std::function<void()> done)> ShowMask;
    static inline std::function<void(float seconds, std::function<void()> done)> CloseMask;
    static inline std::function<void()> ShowCoverPanel;
    // The world position of the picture card's completion root, or none.
    static inline std::function<std::optional<engine::Vector3>()> GetCompleteRootPos;
    // Hands the finished picture to the card; `closed` runs when the card is closed.
    static inline std::function<void(const CGraphData&, std::function<void()> closed)>
        ShowCompleteAnimationGraph;

    // Analytics.
    static inline std::function<void(const std::string& GraphID)> EventHint;
    static inline std::function<void(const std::string& GraphID)> EventToolColorFill;
    // The completion events of one picture (the picture's, its count's and the total's).
    static inline std::function<void(const std::string& GraphID, const std::string& suffix)>
        EventCompleteGraph;

    // Ads.
    static inline std::function<void()> HideBanner;
    static inline std::function<void()> ShowBanner;
    // Shows an interstitial at the placement when one is ready.
    static inline std::function<void(const std::string& placement)> ShowInterstitial;

    // Audio.
    static inline std::function<void(const std::string& clip)> PlaySound;

    // Painting screen.
    static inline std::function<void()> StopFinderHelper;
    // The touch rewards start their goal again (a new picture).
    static inline std::function<void()> GeneralNextGoal;
    static inline std::function<void()> HideSettingPanel;
    static inline std::function<void()> PanelInCapCanvas;
    static inline std::function<void()> HidePaintingPanel;
    // The snapshot service: writes "<saveName>.png" after `delay` seconds and answers the
    // file's path, or none when it could not.
    static inline std::function<void(const std::string& id, const std::string& saveName,
                                     std::function<void(std::optional<std::string> path)> done,
                                     float delay)>
        TakePhoto;

    // Content: the picture's texture from the texture cache, or none.
    static inline std::function<engine::TexturePtr(const std::string& GraphID)> GetTexture;

    static void Clear() {
        ShowShopWithTag = nullptr;
        ShowHintBucketTips = nullptr;
        ShowMask = CloseMask = nullptr;
        ShowCoverPanel = nullptr;
        GetCompleteRootPos = nullptr;
        ShowCompleteAnimationGraph = nullptr;
        EventHint = EventToolColorFill = nullptr;
        EventCompleteGraph = nullptr;
        HideBanner = ShowBanner = nullptr;
        ShowInterstitial = nullptr;
        PlaySound = nullptr;
        StopFinderHelper = HideSettingPanel = PanelInCapCanvas = HidePaintingPanel = nullptr;
        GeneralNextGoal = nullptr;
        TakePhoto = nullptr;
        GetTexture = nullptr;
    }
};

}  // namespace Calderwyn
