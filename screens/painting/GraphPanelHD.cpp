// The picture card's high-resolution image: share, gallery download and watermark removal.
#include <fmt/format.h>

#include "data/DataManager.h"
#include "engine/core/Clocks.h"
#include "engine/log/Log.h"
#include "engine/render/ImageConversion.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "framework/CWAdsScene.h"
#include "framework/TKHelper.h"
#include "screens/painting/DownLoadPng.h"
#include "screens/painting/GraphPanel.h"
#include "services/TKAnalytics.h"

namespace {
// Tip numbers of the notices shown here.
constexpr int kTipDownload = 0, kTipDownloadFailed = 6, kTipRemoveLogo = 8;

void ShowTip(int tip) {
    if (GraphPanel::hooks.ShowTip) GraphPanel::hooks.ShowTip(tip);
}
}  // namespace

// For the id "a12" the file is a12hdlogo.png or a12hd.png. The two names keep the marked and the
// plain image from overwriting each other.
std::string GraphPanel::HDPath(const std::string& id, bool withlogo) {
    return (engine::Paths::Current().data / (id + (withlogo ? "hdlogo.png" : "hd.png"))).string();
}

// The numbers are joined without padding or separators: "a12" on the 5th at 9:07:03 gives
// imagea125973_hd.png.
std::string GraphPanel::GalleryName(const std::string& id, const std::tm& local, bool withlogo) {
    return fmt::format("image{}{}{}{}{}{}", id, local.tm_mday, local.tm_hour, local.tm_min,
                       local.tm_sec, withlogo ? "_hdlogo.png" : "_hd.png");
}

// Renders the picture, adds the mark if asked, writes the PNG to `path` and only then calls the
// success callback, so that callback can count on the file being there. A missing texture or a
// failed write calls the failure callback instead. Either may be null, and neither is called once
// the card is gone.
void GraphPanel::GeneralHD(const std::string& id, const std::string& path, bool withlogo,
                           std::function<void(engine::Texture2DPtr)> callBackFunctionAfterGetSprite,
                           CallBackFunction failedCallBack) {
    engine::Ref<GraphPanel> self(this);
    TKHelper::SVGGraphToTexture2d(
        id, SVGMaterial,
        [self, path, withlogo, done = std::move(callBackFunctionAfterGetSprite),
         failed = std::move(failedCallBack)](engine::Texture2DPtr texture) {
            if (!self) return;
            if (!texture) {
                if (failed) failed();
                return;
            }
            engine::Log::Info(" GeneralHD " + path);
            // AddLogo may give back null; the texture is then left as rendered and the export goes
            // on.
            if (withlogo) {
                if (engine::Texture2DPtr marked =
                        TKHelper::AddLogo(texture.get(), self->LogoWaterMark.get()))
                    texture = std::move(marked);
            }
            const std::vector<std::uint8_t> png = engine::ImageConversion::EncodeToPNG(*texture);
            // An empty encoding counts as a failure before anything is written. The string_view
            // only points into `png`, which has to outlive the write.
            if (png.empty() || !engine::WriteFileAtomic(
                                   path, std::string_view(reinterpret_cast<const char*>(png.data()),
                                                          png.size()))) {
                engine::Log::Error("GeneralHD: could not write " + path);
                if (failed) failed();
                return;
            }
            if (done) done(texture);
        });
}

// Has GeneralHD write the file, then encodes the returned texture again and passes those bytes to
// the gallery. One `failed` serves both stages, so the player gets the same tip whether the
// rendering or the gallery save went wrong.
void GraphPanel::DownloadHD(const std::string& id, const std::string& path, bool withlogo) {
    const std::string suffix = DataManager::GetAnalyticsSuffix(id);
    auto failed = [id, suffix] {
        ShowTip(kTipDownloadFailed);
        if (auto* a = TKAnalytics::instance.Get()) a->EventDownLoadFailed(id, suffix);
    };
    GeneralHD(
        id, path, withlogo,
        [id, withlogo, failed](engine::Texture2DPtr texture) {
            const std::vector<std::uint8_t> png = engine::ImageConversion::EncodeToPNG(*texture);
            // Read when the image is ready, so the name carries the time of saving and not of the
            // tap.
            const std::tm local = engine::WallClock::Local(engine::Engine::Get().Wall().UnixNow());
            DownLoadPng::DownLoadPngToGallyFromBytes(std::string(png.begin(), png.end()),
                                                     GalleryName(id, local, withlogo),
                                                     [failed](bool saved) {
                                                         // A save that did not happen is not
                                                         // reported as done.
                                                         if (saved)
                                                             ShowTip(kTipDownload);
                                                         else
                                                             failed();
                                                     });
        },
        failed);
}

void GraphPanel::OnClickShare() {
    if (!GraphData) return;
    const std::string id = GraphID;
    const std::string suffix = DataManager::GetAnalyticsSuffix(id);
    // Counted at the tap, before there is an image, so a share that fails later is still counted.
    const int count = DataManager::AddGraphAnalytices(AnalyticsGraphType::Share, id);
    engine::Log::Info(
        "Share  analyticsSuffix:" + suffix + " clickcount:" + std::to_string(count) +
        " clickSumCount:" +
        std::to_string(DataManager::GetGraphAnalyticsSumCount(AnalyticsGraphType::Click)));
    if (auto* a = TKAnalytics::instance.Get()) {
        a->EventShareGraph(id, suffix);
        a->EventShareGraphCount(suffix);
        a->EventShareGraphCount("all");
    }
    const bool withlogo = !DataManager::HasRemoveWaterMark(id);
    const std::string path = HDPath(id, withlogo);
    // The share hook gets the path only after the file is written. No failure callback is given,
    // so a failed export ends without a tip.
    GeneralHD(
        id, path, withlogo,
        [path](engine::Texture2DPtr) {
            if (hooks.ShareFile) hooks.ShareFile(path, "Subject goes here", "");
        },
        nullptr);
}

void GraphPanel::OnClickDownLoad() {
    if (!GraphData) return;
    const std::string id = GraphID;
    const bool withlogo = !DataManager::HasRemoveWaterMark(id);
    DownloadHD(id, HDPath(id, withlogo), withlogo);
    // Counts the request whatever comes of it; a failure is reported separately by DownloadHD.
    DataManager::AddGraphAnalytices(AnalyticsGraphType::Download, id);
    const std::string suffix = DataManager::GetAnalyticsSuffix(id);
    if (auto* a = TKAnalytics::instance.Get()) {
        a->EventDownLoad(id, suffix);
        a->EventDownloadGraphCount(suffix);
        a->EventDownloadGraphCount("all");
    }
}

// Ignores further taps while a video is pending, so one tap cannot start a second request.
void GraphPanel::OnClickRemoveLogo() {
    if (!GraphData || videoPending_) return;
    const std::string id = GraphID;
    // Set before the request, because the callback could run inside it; set afterwards, the flag
    // would then stay true and block later taps.
    videoPending_ = true;
    engine::Ref<GraphPanel> self(this);
    const bool asked =
        RewardVideo("RemoveLogo" + id, CWAdsScene::Reward_RemoveLogo, [self, id](bool earned) {
            // Cleared whether or not the reward was earned, so the player can try again. The
            // removal below is stored by id and does not need the card.
            if (self) self->videoPending_ = false;
            if (!earned) return;
            DataManager::AddRemoveWaterMark(id);
            ShowTip(kTipRemoveLogo);
        });
    // A request that was turned down must free the button here.
    if (!asked) videoPending_ = false;
}
