/*
 * Takes TKHelper's picture pipeline from an in-memory bundle of sprites to one merged texture, and
 * checks what it reports and releases when a step fails. The fixture replaces the GraphSource
 * hooks, so lookups and downloads are answered from a map that the test fills, and opening the
 * no-connection panel becomes a counter. A test fills graphs, calls Render and ends with
 * ExpectReleased; pixels come back only if StartRenderer ran before that. The hooks and the
 * TKAssetBundleManager maps are static, so state would leak from test to test if SetUp and
 * TearDown did not reset them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/bundle/BundleWriter.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "framework/TKAssetBundleManager.h"
#include "framework/TKHelper.h"

using namespace engine;

namespace {

// Merging and repair treat this exact grey as unpainted: it never covers a lower layer, and the
// repair replaces it with a neighbouring colour.
constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kGrey{191, 191, 191, 255};

// Without a display, SDL's offscreen driver gives the GL context.
void UseOffscreenVideoWithoutDisplay() {
    // An empty variable counts as unset. This has to run before the engine starts SDL video, which
    // is why SetUp calls it ahead of creating the harness.
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    if (!(d && *d) && !(w && *w)) setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

// An 8 x 4 pixel layer (100 pixels a unit, pivot at the lower left) made of axis-aligned
// boxes given in pixels.
struct Box {
    float x0, y0, x1, y1;
    Color32 colour;
};
// The rect sets the sprite's pixel size independently of the boxes, so a test can claim a huge
// picture while drawing a small one.
SpritePtr Layer(const std::string& name, std::vector<Box> boxes, Rect rect = {0, 0, 8, 4}) {
    auto sprite = Sprite::Create(name, nullptr, rect, {0, 0}, 100);
    std::vector<Vector2> v, uv;
    std::vector<std::uint32_t> tris;
    std::vector<Color32> colours;
    for (const Box& b : boxes) {
        // Indices count from the first vertex of the whole mesh. For the second box base is 4, so
        // its two triangles are 4,5,6 and 4,6,7.
        auto base = static_cast<std::uint32_t>(v.size());
        for (Vector2 p :
             {Vector2{b.x0, b.y0}, Vector2{b.x1, b.y0}, Vector2{b.x1, b.y1}, Vector2{b.x0, b.y1}}) {
            // Pixels become units here: the corner (8, 4) turns into (0.08, 0.04). The sprite has
            // no texture, so the UVs are fillers and the vertex colours carry the picture.
            v.push_back(p / 100.0f);
            uv.push_back({0, 0});
            colours.push_back(b.colour);
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) tris.push_back(base + i);
    }
    EXPECT_TRUE(sprite->SetGeometry(v, uv, tris, colours));
    return sprite;
}

// Sprites are stored under their own names, and the pipeline finds its layers by the names "0",
// "1" and so on. With textZero the name "0" exists but holds text, so a lookup by name alone would
// succeed where one for a sprite must not.
std::string Bundle(const std::vector<SpritePtr>& sprites, bool textZero = false) {
    BundleWriter w;
    if (textZero) {
        EXPECT_TRUE(w.AddText("0", "not a layer"));
    }
    for (auto& s : sprites) EXPECT_TRUE(w.AddSprite(s->name(), *s));
    return *w.ToMemory();
}

class SVGGraphRender : public ::testing::Test {
  protected:
    void SetUp() override {
        UseOffscreenVideoWithoutDisplay();
        Log::SetEcho(false);
        harness = std::make_unique<test::Harness>();
        TKAssetBundleManager::PathToBundle.clear();
        TKAssetBundleManager::BundleToRef.clear();
        TKHelper::GraphSource.FindGraph =
            [this](const std::string& id) -> std::optional<TKGraphEntry> {
            auto it = graphs.find(id);
            if (it == graphs.end()) return std::nullopt;
            return TKGraphEntry{id, it->second.onServer};
        };
        // Gives three outcomes: a loaded bundle, a null bundle when the bytes do not parse, or a
        // return that never calls cb. In the last case the caller is still expected to answer once
        // with none.
        TKHelper::GraphSource.GetGraphData = [this](const TKGraphEntry& entry,
                                                    std::function<void(Torvesk::AssetBundle)> cb) {
            const Graph& g = graphs.at(entry.GraphID);
            if (g.dropAnswer) return;
            auto bundle = AssetBundle::LoadFromMemory(g.bytes, entry.GraphID + "s");
            // Registration comes before cb because the pipeline runs inside that call, and
            // ExpectReleased later wants these map entries gone.
            if (bundle) TKAssetBundleManager::AddBundle(entry.GraphID + "s", bundle);
            // Keeps a handle outside the manager, so the unloaded state can still be read after
            // the maps are empty.
            given = bundle;
            cb(bundle);
        };
        TKHelper::GraphSource.CantGetNetWork = [this] { ++panels; };
    }
    void TearDown() override {
        // The hooks capture this fixture, so they must be dropped before it is destroyed.
        TKHelper::GraphSource = {};
        TKAssetBundleManager::PathToBundle.clear();
        TKAssetBundleManager::BundleToRef.clear();
        harness.reset();
    }
    void StartRenderer() {
        ASSERT_TRUE(harness->engine().Service<Renderer>().Start({true, 64, 64, "test"}));
    }

    // Renders `id`; the number of callbacks and the texture of the last.
    int Render(const std::string& id, Texture2DPtr& out) {
        // The count is read as soon as the call returns, and the lambda refers to locals, so the
        // callback has to arrive synchronously. If none arrives, out keeps what the caller put
        // there.
        int calls = 0;
        TKHelper::SVGGraphToTexture2d(id, nullptr, [&](Texture2DPtr t) {
            ++calls;
            out = std::move(t);
        });
        return calls;
    }
    void ExpectReleased(const std::string& what) {
        EXPECT_TRUE(TKAssetBundleManager::PathToBundle.empty()) << what;
        EXPECT_TRUE(TKAssetBundleManager::BundleToRef.empty()) << what;
        // No bundle was loaded for damaged, dropped or unknown graphs, so for those only the maps
        // can be checked.
        if (given) {
            EXPECT_TRUE(given->IsUnloaded()) << what;
        }
    }

    struct Graph {
        std::string bytes;
        // Decides how a null bundle is answered: a server picture opens the panel, another one
        // calls back with none.
        bool onServer = false;
        bool dropAnswer = false;
    };
    std::map<std::string, Graph> graphs;
    std::unique_ptr<test::Harness> harness;
    AssetBundlePtr given;
    int panels = 0;
};

}  // namespace

TEST_F(SVGGraphRender, LayersAreRenderedMergedAndRepairedUpToTheFirstMissingOne) {
    StartRenderer();
    // Layer 1 turns columns 4-7 of rows 0 and 1 green, which leaves grey in the same columns of
    // rows 2 and 3 for the repair. Blue anywhere would mean that the search went on past the gap.
    graphs["G1"].bytes = Bundle({
        Layer("0", {{0, 0, 4, 4, kRed}, {4, 0, 8, 4, kGrey}}), Layer("1", {{4, 0, 8, 2, kGreen}}),
        Layer("2", {{0, 0, 4, 4, kGrey}}),  // grey never covers what is below
        Layer("4", {{0, 0, 8, 4, kBlue}}),  // after the gap at "3": not a layer
    });
    Texture2DPtr out;
    ASSERT_EQ(Render("G1", out), 1);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->name(), "FinalMergedTexture");
    ASSERT_EQ(out->width(), 8);
    ASSERT_EQ(out->height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            // The grey top right of layer 0 is repaired from the red beside it.
            Color32 want = (x >= 4 && y < 2) ? kGreen : kRed;
            EXPECT_EQ(out->GetPixel32(x, y), want) << x << "," << y;
        }
    ExpectReleased("rendered");
}

// A failure calls back once with none, except a server picture that cannot be fetched: the
// no-connection panel answers that one. The bundle is released either way.
TEST_F(SVGGraphRender, EveryFailureCallsBackWithNoneOrOpensTheNoConnectionPanel) {
    StartRenderer();
    graphs["noZero"].bytes = Bundle({Layer("1", {{0, 0, 8, 4, kRed}})});
    graphs["textZero"].bytes = Bundle({Layer("1", {{0, 0, 8, 4, kRed}})}, true);
    // The box is ordinary, but the rect asks for a 100000 x 4 target, which is refused by size
    // before anything is drawn.
    graphs["huge"].bytes = Bundle({Layer("0", {{0, 0, 8, 4, kRed}}, {0, 0, 100000, 4})});
    graphs["damaged"].bytes = "PK\3\4 not a zip";
    // Same bytes as "damaged"; the server flag alone turns the callback into the panel.
    graphs["damagedServer"] = {"PK\3\4 not a zip", true};
    graphs["lost"] = {Bundle({Layer("0", {{0, 0, 8, 4, kRed}})}), false, true};
    // In each row either one callback or one panel is expected, not both. A null line means that
    // no log text is checked.
    struct Case {
        const char* id;
        int calls, panels;
        const char* line;
    } cases[] = {
        {"noZero", 1, 0, nullptr},
        {"textZero", 1, 0, nullptr},
        {"huge", 1, 0, "render size 100000x4 refused"},
        {"damaged", 1, 0, nullptr},
        {"damagedServer", 0, 1, "SVGGraphToTexture2d GetGraphData damagedServer Internet is null"},
        {"lost", 1, 0, nullptr},
        {"unknown", 1, 0, nullptr},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // The fixture outlives a pass of this loop, so the previous case's bundle and panel count
        // must be cleared.
        given = nullptr;
        panels = 0;
        // Starting from a real texture makes a later nullptr prove that the callback delivered it.
        Texture2DPtr out = Texture2D::Create(1, 1);
        EXPECT_EQ(Render(c.id, out), c.calls) << c.id;
        if (c.calls) {
            EXPECT_EQ(out, nullptr) << c.id;
        }
        EXPECT_EQ(panels, c.panels) << c.id;
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.line)) << c.id;
        }
        ExpectReleased(c.id);
    }
}

TEST_F(SVGGraphRender, WithoutARendererTheAnswerIsNone) {
    // The bundle is valid and loads, so the failure comes at the drawing step, and the bundle must
    // be released from there too.
    graphs["G1"].bytes = Bundle({Layer("0", {{0, 0, 8, 4, kRed}})});
    Texture2DPtr out = Texture2D::Create(1, 1);
    EXPECT_EQ(Render("G1", out), 1);
    EXPECT_EQ(out, nullptr);
    ExpectReleased("no renderer");
}

TEST_F(SVGGraphRender, OneSpriteRendersWithStraightAlpha) {
    StartRenderer();
    // With alpha 128, a premultiplied result would read back green near 128; straight alpha keeps
    // it at 255.
    auto sprite = Layer("s", {{0, 0, 8, 4, {0, 255, 0, 128}}});
    auto t = TKHelper::TKRenderSpriteToTexture2D(sprite.get(), 8, 4, nullptr);
    ASSERT_TRUE(t);
    Color32 p = t->GetPixel32(3, 2);
    EXPECT_EQ(p.g, 255);
    EXPECT_NEAR(p.a, 128, 1);
    EXPECT_EQ(TKHelper::TKRenderSpriteToTexture2D(sprite.get(), 0, 4, nullptr), nullptr);

    // A copy through a render target reads back the same pixels.
    auto src = Texture2D::Create(2, 2);
    // Four different colours expose a flipped or mirrored copy, which a uniform texture would
    // hide.
    src->SetPixels32({kRed, kGreen, kBlue, kGrey});
    src->filterMode = FilterMode::Point;
    auto copy = TKHelper::CopyTextureWithRenderTexture(src.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetPixels32(), src->GetPixels32());
}

TEST(TKHelperMaterial, FindsTheShaderOrLogsBothFallbacks) {
    LogCapture log;
    Log::SetEcho(false);
    auto m = TKHelper::TKCreateMaterialForShaderName("UI/Default", "pkg", "Shaders/None");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->shader(), "UI/Default");
    // The message puts "Resources/" in front of the third argument, while the second appears as
    // given.
    EXPECT_EQ(TKHelper::TKCreateMaterialForShaderName("No/Such", "pkg/path", "Shaders/None"),
              nullptr);
    EXPECT_TRUE(
        log.Contains("TKCreateMaterialForShaderName failed: Shader 'No/Such' not found, "
                     "and fallback paths 'pkg/path' or 'Resources/Shaders/None' also "
                     "failed."));
}
