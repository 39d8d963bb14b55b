// Rendering a picture's vector layers into one texture.
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "engine/log/Guard.h"
#include "engine/log/Log.h"
#include "framework/TKHelper.h"
#include "framework/TKHelperRender.h"

namespace {

// Render targets and textures are bounded; a bundle claiming more is damaged.
constexpr int kMaxRenderSize = 8192;
constexpr int kDefaultRenderSize = 2048;
// Layers "0" to "99" are read; GetSpriteFrom stops there even if the bundle holds more.
constexpr int kMaxLayers = 100;

// Calls back at most once and releases the bundle exactly once, whatever happens between.
class GraphRender {
  public:
    GraphRender(std::string id, CallBackWithTexture2d callBack)
        : id_(std::move(id)), callBack_(std::move(callBack)) {}
    // Covers the paths that never reach Finish, such as an unknown picture or a request whose
    // callback is discarded: when the last owner lets go, the caller still hears none. After
    // Finish or Drop it calls nobody.
    ~GraphRender() { Finish(nullptr); }

    // Takes over the count that came with the bundle; from here on Finish or the destructor gives
    // it back.
    void Hold(Torvesk::AssetBundle bundle) { bundle_ = std::move(bundle); }
    // The no-connection panel answers instead: the caller hears nothing.
    void Drop() { done_ = true; }
    void Finish(engine::Texture2DPtr texture) {
        if (!done_) {
            done_ = true;
            if (callBack_)
                engine::Guarded("SVGGraphToTexture2d callback", [&] { callBack_(texture); });
        }
        // Released after the callback, so the bundle is still held while the caller handles the
        // texture. The exchange empties bundle_, which keeps the destructor's own Finish from
        // releasing it a second time.
        if (bundle_) TKAssetBundleManager::UnloadBundle(std::exchange(bundle_, nullptr));
    }

  private:
    std::string id_;
    CallBackWithTexture2d callBack_;
    Torvesk::AssetBundle bundle_;
    bool done_ = false;
};

}  // namespace

std::optional<std::pair<int, int>> TKHelper::GraphRenderSize(engine::AssetBundle& bundle) {
    if (bundle.TypeOf("0") != engine::AssetType::Sprite) return std::nullopt;
    auto sprite = bundle.LoadSprite("0");
    if (!sprite) return std::nullopt;
    engine::Vector2 size = sprite->boundsSize() * 100.0f;
    // Rounded, not cut, so float error in the bounds costs no pixel: 5.12 by 2.56 units give 512
    // by 256 even if the product falls just short.
    return std::pair{static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
}

// Each way out of the loop ends the list instead of skipping a layer, so a texture's position is
// its layer number. A bundle with "0", "1" and "3" gives two textures.
std::vector<engine::Texture2DPtr> TKHelper::GetSpriteFrom(engine::AssetBundle& bundle, int width,
                                                          int height,
                                                          const engine::Material* material) {
    std::vector<engine::Texture2DPtr> layers;
    for (int i = 0; i < kMaxLayers; ++i) {
        const std::string name = std::to_string(i);
        // Asked first so that the end of the layers is no error line.
        if (bundle.TypeOf(name) != engine::AssetType::Sprite) break;
        auto sprite = bundle.LoadSprite(name);
        if (!sprite) break;
        // Named after the asset and its index.
        auto texture =
            tkhelper::RenderSprite(*sprite, width, height, material, fmt::format("{}_{}", name, i));
        if (!texture) break;
        layers.push_back(std::move(texture));
    }
    return layers;
}

void TKHelper::SVGGraphToTexture2d(const std::string& id, engine::MaterialPtr material,
                                   CallBackWithTexture2d callBack) {
    auto render = std::make_shared<GraphRender>(id, std::move(callBack));
    std::optional<TKGraphEntry> entry;
    if (GraphSource.FindGraph) entry = GraphSource.FindGraph(id);
    if (!entry || !GraphSource.GetGraphData) return;  // `render` calls back with none

    // The answer may come frames later, when this function's locals are gone, so everything is
    // captured by value. The copy of `render` keeps the pending callback alive until then.
    auto onBundle = [render, id, material,
                     onServer = entry->OnServer](Torvesk::AssetBundle bundle) {
        if (!bundle) {
            if (onServer) {
                engine::Log::Error("SVGGraphToTexture2d GetGraphData " + id + " Internet is null");
                if (GraphSource.CantGetNetWork)
                    engine::Guarded("CantGetNetWork", [] { GraphSource.CantGetNetWork(); });
                // Without this the destructor would still call back with none once `render` is let
                // go.
                render->Drop();
                return;
            }
            render->Finish(nullptr);
            return;
        }
        // Held before any work starts, so the bundle is given back however the rendering below
        // ends.
        render->Hold(bundle);
        engine::Texture2DPtr result;
        engine::Guarded("SVGGraphToTexture2d " + id, [&] {
            auto size = GraphRenderSize(*bundle).value_or(
                std::pair{kDefaultRenderSize, kDefaultRenderSize});
            // Checked before any layer is drawn, since every layer gets a texture of this size. A
            // sprite 100 units wide asks for 10000 pixels and is refused, as is one so small that
            // a side rounds to 0; `result` then stays none.
            if (size.first <= 0 || size.second <= 0 || size.first > kMaxRenderSize ||
                size.second > kMaxRenderSize) {
                engine::Log::Error(fmt::format("SVGGraphToTexture2d {}: render size {}x{} refused",
                                               id, size.first, size.second));
                return;
            }
            // Kept in a named list because MergeAllTextures takes it by reference and empties it
            // as it goes.
            auto layers = GetSpriteFrom(*bundle, size.first, size.second, material.get());
            result = RepareTexture(MergeAllTextures(layers));
        });
        render->Finish(std::move(result));
    };
    GraphSource.GetGraphData(*entry, std::move(onBundle));
}
