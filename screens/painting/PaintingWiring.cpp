#include "screens/painting/PaintingWiring.h"

#include "engine/log/Log.h"
#include "engine/ui/CachedSubtree.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "painting/CWSVGManager.h"
#include "painting/PaintingHooks.h"
#include "painting/ScorllZoom.h"
#include "screens/painting/Cap.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/GraphPanel.h"
#include "screens/painting/ToolGuide.h"
#include "services/CWAdsMediation.h"
#include "services/TKAnalytics.h"

using Calderwyn::PaintingHooks;

void InstallPaintingHooks() {
    PaintingHooks::TakePhoto = [](const std::string& id, const std::string& saveName,
                                  std::function<void(std::optional<std::string>)> done,
                                  float delay) {
        Cap* cap = Cap::ShareInstance.Get();
        if (!cap) {
            engine::Log::Error("TakePhoto: no snapshot camera for " + id);
            if (done) done(std::nullopt);
            return;
        }
        cap->TakePhoto(id, saveName, std::move(done), nullptr, nullptr, delay);
    };
    PaintingHooks::PanelInCapCanvas = [] {
        if (GamePanel* panel = GamePanel::ShareInstance.Get()) panel->PanelInCapCanvas();
    };
    PaintingHooks::HideSettingPanel = [] {
        if (GamePanel* panel = GamePanel::ShareInstance.Get(); panel && panel->SettingPanel)
            panel->SettingPanel->SetActive(false);
    };
    PaintingHooks::HidePaintingPanel = [] {
        if (GamePanel* panel = GamePanel::ShareInstance.Get())
            panel->gameObject()->SetActive(false);
    };
    PaintingHooks::ShowCompleteAnimationGraph = [](const CGraphData& data,
                                                   std::function<void()> closed) {
        GraphPanel* card = GraphPanel::ShareInstance.Get();
        if (!card) {
            engine::Log::Error("ShowCompleteAnimationGraph: no picture card for " +
                               data.GraphID);
            return;
        }
        card->ShowAnimationComplete(data, std::move(closed));
    };
    PaintingHooks::GetCompleteRootPos = []() -> std::optional<engine::Vector3> {
        GraphPanel* card = GraphPanel::ShareInstance.Get();
        if (!card || !card->CompleteRootPos) return std::nullopt;
        return engine::RectOf(card->CompleteRootPos.Get())->position();
    };
    PaintingHooks::StopFinderHelper = [] {
        if (ToolGuide* guide = ToolGuide::ShareInstance.Get()) guide->StopFinderHelper();
    };
    PaintingHooks::EventHint = [](const std::string& id) {
        if (TKAnalytics* a = TKAnalytics::instance.Get()) a->EventHint(id);
    };
    PaintingHooks::EventToolColorFill = [](const std::string& id) {
        if (TKAnalytics* a = TKAnalytics::instance.Get()) a->EventToolColorFill(id);
    };
    PaintingHooks::EventCompleteGraph = [](const std::string& id, const std::string& suffix) {
        if (TKAnalytics* a = TKAnalytics::instance.Get()) {
            a->EventCompleteGraph(id, suffix);
            a->EventCompleteGraphCount(suffix);
            a->EventCompleteGraphCount("all");
        }
    };
    PaintingHooks::HideBanner = [] {
        if (CWAdsMediation* ads = CWAdsMediation::ShareInstance.Get()) ads->HideBanner();
    };
    PaintingHooks::ShowBanner = [] {
        if (CWAdsMediation* ads = CWAdsMediation::ShareInstance.Get()) ads->ShowBanner();
    };
    PaintingHooks::ShowInterstitial = [](const std::string& placement) {
        if (CWAdsMediation* ads = CWAdsMediation::ShareInstance.Get();
            ads && ads->IsInterstitialReady())
            ads->ShowInterstitial(placement);
    };
}

Calderwyn::ScorllZoom* BuildCanvasZoom(engine::GameObject* parent,
                                       Calderwyn::CWSVGManager& manager) {
    engine::GameObject* view = engine::CreateStretchedUIObject("ScorllZoom", parent);
    // An invisible graphic, so that drags and releases anywhere in the view reach it.
    view->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    engine::GameObject* contentObject = engine::CreateUIObject("Content", view);
    engine::RectTransform* content = engine::RectOf(contentObject);
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});
    manager.gameObject()->SetParent(contentObject);
    engine::RectTransform* picture = engine::RectOf(manager.gameObject());
    picture->SetAnchors({0, 0}, {1, 1});
    picture->SetSizeDelta({0, 0});
    picture->SetAnchoredPosition({0, 0});
    // The picture moves as one quad while it is panned, and is drawn again when a zoom settles.
    if (!manager.gameObject()->GetComponent<engine::CachedSubtree>())
        manager.gameObject()->AddComponent<engine::CachedSubtree>();
    engine::RectTransform* target = engine::RectOf(manager.TargetRoot);
    // The picture's rectangle sits over the bottom of the content, where the fit puts it.
    target->SetAnchors({0.5f, 0}, {0.5f, 0});
    engine::GameObject* puzzle = engine::CreateStretchedUIObject("Puzzle", manager.TargetRoot);
    puzzle->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    puzzle->SetAsFirstSibling();

    auto* zoom = view->AddComponent<Calderwyn::ScorllZoom>();
    zoom->content = content;
    zoom->viewport = engine::RectOf(view);
    zoom->TargetRoot = target;
    zoom->Manager = &manager;
    zoom->NumberScale = true;
    zoom->ContextImage = content;
    manager.ScorllZoom = zoom;
    return zoom;
}
