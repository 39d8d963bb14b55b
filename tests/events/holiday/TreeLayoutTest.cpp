/*
 * Checks how the tree is laid out, filled and lit. The spirals are measured by their arc length,
 * the gallery by the photos, lights and progress widgets it leaves behind, and the light-up by
 * sampling every frame against the controller's own light clock. Several tests update or rebuild
 * the tree more than once, since a rebuild has to replace the old objects immediately and return
 * the lighting to its waiting state. Items fetched before a rebuild must be looked up again after
 * it.
 */
#include <cmath>

#include "TreeFixture.h"
#include "content/TKGameManager.h"
#include "data/CGraphData.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Collects the positions the generator hands to its callback, and checks on the way that the
// indices run 0, 1, 2 without gaps.
std::vector<Vector3> Placed(TreeVFXController& c, TreeVFXController::SpiralSettings s) {
    std::vector<Vector3> out;
    c.GenerateSpiralSequence(s, [&](Vector3 p, Quaternion, int k) {
        EXPECT_EQ(k, static_cast<int>(out.size()));
        out.push_back(p);
    });
    return out;
}

// Arc length along the spiral from its start to parameter t, finely sampled.
float ArcTo(TreeVFXController& c, const TreeVFXController::SpiralSettings& s, float t) {
    float len = 0;
    Vector3 prev = c.SpiralPoint(s, 0);
    for (int i = 1; i <= 4000; ++i) {
        Vector3 p = c.SpiralPoint(s, t * i / 4000);
        len += Vector3::Distance(p, prev);
        prev = p;
    }
    return len;
}

TEST_F(TreeTest, SpiralPlacesItemsEvenlyAlongItsLength) {
    // A copy, so that changing the count and direction below leaves the controller's own spiral
    // alone.
    auto s = c->ornamentSpiral;
    Vector3 p0 = c->SpiralPoint(s, 0), p200 = c->SpiralPoint(s, 1);
    s.count = 0;
    EXPECT_TRUE(Placed(*c, s).empty());
    s.count = 1;
    auto one = Placed(*c, s);
    ASSERT_EQ(one.size(), 1u);
    // A single item has no spacing to derive. It goes to the end of the curve at t = 1, or to the
    // start when the layout is reversed.
    EXPECT_EQ(one[0], p200);
    s.reverseLayout = true;
    EXPECT_EQ(Placed(*c, s)[0], p0);
    s.reverseLayout = false;
    s.count = 2;
    auto two = Placed(*c, s);
    EXPECT_LT(Vector3::Distance(two[0], p0), 1e-5f);
    EXPECT_EQ(two[1], p200);

    s.count = 40;
    auto forty = Placed(*c, s);
    ASSERT_EQ(forty.size(), 40u);
    // Each item's arc length from the start, found by its height (y grows with t).
    float total = ArcTo(*c, s, 1);
    // Inverts the height, y = startH + t * effH, to get back the parameter t at which an item was
    // placed.
    float startH = s.heightOffset, effH = c->height * s.maxHeightRatio - s.heightOffset;
    for (int k = 0; k < 40; ++k) {
        float t = (forty[k].y - startH) / effH;
        // Forty items leave 39 gaps: item 0 lies at length 0, item 39 at the full length, and item
        // 13 at a third of it. One percent of the total is allowed for sampling error.
        EXPECT_NEAR(ArcTo(*c, s, t), total * k / 39, total * 0.01f) << "item " << k;
    }
    // The default spirals: the ornaments sit on the cone, facing outward, tilted by its slope.
    ASSERT_EQ(c->ballRoot->gameObject()->ChildCount(), 40);
    for (auto& item : c->allItems) {
        if (!item.transform || item.transform->gameObject()->name() != "Ornament") continue;
        // The direction straight away from the trunk, with the height left out.
        Vector3 out = Vector3{item.treePos.x, 0, item.treePos.z}.Normalized();
        Vector3 fwd = item.treeRot * Vector3{0, 0, 1};
        EXPECT_GT(Vector3::Dot(fwd, out), 0.9f);
        // The upward tilt of an item's forward axis equals the angle whose tangent is baseRadius /
        // height, which makes the axis perpendicular to the cone's side.
        EXPECT_NEAR(std::asin(fwd.y) * Mathf::Rad2Deg,
                    std::atan2(c->baseRadius, c->height) * Mathf::Rad2Deg, 0.1f);
    }
}

TEST_F(TreeTest, PhotosScaleFramesAndFillTheProgress) {
    // A wide artwork known to the catalogue.
    auto wide = std::make_shared<CGraphData>();
    // Matches the name of the second texture from Pictures, so the catalogue's size applies to
    // photos[1] only, although its texture is square.
    wide->GraphID = "pic1";
    wide->SvgWidth = 2048;
    wide->SvgHeight = 1024;
    DataManager::CData = std::make_shared<MainGraphData>();
    DataManager::CData->ListAllData.push_back(wide);
    GameObject* gm = GameObject::Create("TKGameManager");
    gm->AddComponent<TKGameManager>();
    harness->Step();

    c->UpdateGallery(Pictures(5));
    auto photos = Photos();
    // The tree has twelve frames whatever the number of pictures; those without one become empty
    // slots.
    ASSERT_EQ(photos.size(), 12u);
    Vector3 s = photos[0]->transform->localScale();
    // A square picture gives q = 1 / 0.8 = 1.25, and the base scale of 1.5 makes that 1.875 in x
    // while y and z stay at 1.5.
    EXPECT_NEAR(s.x, 1.875f, 1e-4f);
    EXPECT_NEAR(s.y, 1.5f, 1e-4f);
    EXPECT_NEAR(s.z, 1.5f, 1e-4f);
    EXPECT_EQ(photos[0]->originalScale, s);
    auto frameOf = [](TreeVFXController::ItemData* p) {
        return Transform3D::Of(p->transform->gameObject()->Find("Frame"))->localScale();
    };
    // The catalogue's 2048 by 1024 halves the frame's height, 1024 / 2048 = 0.5. Photos without an
    // entry keep a full frame.
    EXPECT_EQ(frameOf(photos[1]), (Vector3{1, 0.5f, 1}));
    EXPECT_EQ(frameOf(photos[0]), (Vector3{1, 1, 1}));
    // The canvas shows its picture through the renderer's own overrides.
    auto* canvas = photos[2]->transform->gameObject()->Find("Canvas")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(canvas->PropertyBlock(0));
    EXPECT_EQ(canvas->PropertyBlock(0)->textures.at("_BaseMap"), c->galleryTextures[2]);
    EXPECT_EQ(canvas->PropertyBlock(0)->vectors.at("_MainTex_ST"), (Vector4{1, 1, 0, 0}));

    int filled = 0, empty = 0;
    // The conditional picks one of the two counters, and the increment applies to the one chosen.
    for (auto* p : photos) (p->isPhoto ? filled : empty)++;
    EXPECT_EQ(filled, 5);
    EXPECT_EQ(empty, 7);
    for (int k = 5; k < 12; ++k) EXPECT_EQ(photos[k]->texture, c->emptySlotTexture);
    // One light for each of the five pictures and one more for the base, which comes last in the
    // list.
    EXPECT_EQ(c->generatedLights.size(), 6u);
    EXPECT_EQ(c->generatedLights.back()->gameObject()->name(), "BaseLight");
    EXPECT_FALSE(c->btnExpand->activeSelf());
    EXPECT_TRUE(c->iconShowProgress->activeSelf());
    EXPECT_EQ(c->textProgress->text(), "5/12");
    EXPECT_FLOAT_EQ(c->iconFillProgress->fillAmount(), 5.0f / 12.0f);
    // No light-up without a full gallery, whatever the signal says: full flicker throughout.
    c->playLightTree = true;
    // Covers 12 s in steps of half a second, longer than a whole light-up would take. A light-up
    // leaves lights dark until their turn, so an intensity that never falls below the flicker's
    // lower bound shows that none began.
    for (int i = 0; i < 12 * 60; i += 30) {
        harness->Step(30);
        for (auto& l : c->generatedLights)
            EXPECT_GE(l->intensity, 0.5f * c->proxyLightIntensity - 1e-3f);
    }
    EXPECT_EQ(c->starRenderer->sharedMaterial(), c->starDormantMat);

    c->UpdateGallery(Pictures(14, 64, 32));
    EXPECT_EQ(Photos().size(), 12u);
    // Fourteen pictures are cut to the twelve frames, which gives twelve photo lights and the base
    // light. With the gallery full, the expand button takes the place of the progress icon.
    EXPECT_EQ(c->generatedLights.size(), 13u);
    EXPECT_TRUE(c->btnExpand->activeSelf());
    EXPECT_FALSE(c->iconShowProgress->activeSelf());
    // A wide texture: q = 2 / 0.8.
    EXPECT_NEAR(Photos()[0]->transform->localScale().x, 2.5f * 1.5f, 1e-4f);
    // The catalogue is static and would otherwise remain set for the tests that follow.
    DataManager::CData = nullptr;
}

TEST_F(TreeTest, LightUpRunsLightByLightAndThenTheStarPulses) {
    c->UpdateGallery(Pictures(12));
    ASSERT_EQ(c->generatedLights.size(), 13u);
    c->playLightTree = true;
    // A start of -1 means that the light has not come on yet, so only the first frame with any
    // intensity is recorded.
    std::vector<double> started(13, -1);
    double starAt = -1;
    double t = 0;
    float lastEmission = -1;
    bool pulsed = false;
    while (t < 12) {
        harness->Step();
        // Times are read from the controller's own light clock, so they count from the signal and
        // not from the start of the test.
        t = c->_lightTime;
        for (int k = 0; k < 13; ++k)
            if (started[k] < 0 && c->generatedLights[k]->intensity > 0) started[k] = t;
        if (starAt < 0 && c->starRenderer->sharedMaterial() == c->starActiveMat) starAt = t;
        if (starAt >= 0) {
            MaterialPropertyBlock b;
            c->starRenderer->GetPropertyBlock(b);
            // The emission is read from the renderer's property block, since the pulse is set
            // there as an override. Its red channel must stay between 2 * 1.5 = 3 and 2 * 4 = 8.
            float e = b.colors.at("_EmissionColor").r;
            EXPECT_GE(e, 2 * 1.5f - 1e-3f);
            EXPECT_LE(e, 2 * 4.0f + 1e-3f);
            if (lastEmission >= 0 && e != lastEmission) pulsed = true;
            lastEmission = e;
        }
    }
    // The lights start half a second apart after three seconds: light 0 at 3 s, light 6 at 6 s and
    // the base light, number 12, at 9 s. The star follows at 10 s. The tolerance is one and a half
    // frames.
    for (int k = 0; k < 13; ++k) EXPECT_NEAR(started[k], 3 + 0.5 * k, 1.5 / 60) << "light " << k;
    EXPECT_NEAR(starAt, 10, 1.5 / 60);
    EXPECT_TRUE(pulsed);
    // A rebuild stops it: full flicker, the star dormant, waiting for a new signal.
    c->RebuildSpirals();
    EXPECT_FALSE(c->playLightTree);
    EXPECT_EQ(c->_lightTime, 0);
    // The intensities and the star's material are checked after a frame has run in the reset
    // state.
    harness->Step();
    for (auto& l : c->generatedLights)
        EXPECT_GE(l->intensity, 0.5f * c->proxyLightIntensity - 1e-3f);
    EXPECT_EQ(c->starRenderer->sharedMaterial(), c->starDormantMat);
}

TEST_F(TreeTest, GridTextureLinesAndClampedDensity) {
    auto grid = c->CreateGridTexture(512, 10, {0, 0, 0, 1}, {1, 1, 1, 1});
    auto isLine = [&](int x, int y) { return grid->GetPixel32(x, y).r == 255; };
    // The cell size is the whole number 512 / 10 = 51, so lines fall at 0, 51, 102 and on to 510,
    // eleven in all, and pixel 511 is background again.
    for (int j = 0; j < 512; ++j) EXPECT_EQ(isLine(j, 200), j % 51 == 0 && j <= 510) << j;
    EXPECT_TRUE(isLine(200, 510));
    EXPECT_FALSE(isLine(200, 511));
    EXPECT_EQ(grid->filterMode, FilterMode::Point);
    // A density of 0 is treated as one cell across all 64 pixels, so a line appears at 0 and none
    // at 30.
    auto one = c->CreateGridTexture(64, 0, {0, 0, 0, 1}, {1, 1, 1, 1});  // no division by zero
    EXPECT_EQ(one->GetPixel32(0, 30).r, 255);
    EXPECT_EQ(one->GetPixel32(30, 30).r, 0);
    auto many = c->CreateGridTexture(64, 1000, {0, 0, 0, 1}, {1, 1, 1, 1});
    EXPECT_EQ(many->GetPixel32(30, 30).r, 255);  // one line a pixel at most
    // The stage's floor uses it, tiled five times, made once per controller.
    GameObject* floor = c->itemsRoot->gameObject()->Find("StageEnvironment/StageFloor");
    ASSERT_TRUE(floor);
    auto mat = floor->GetComponent<MeshRenderer>()->sharedMaterial();
    EXPECT_EQ(mat->GetTexture("_BaseMap"), c->cachedGridTexture);
    EXPECT_EQ(LitMaterial::TextureST(*mat, "_MainTex"), (Vector4{5, 5, 0, 0}));
    EXPECT_TRUE(floor->GetComponent<MeshRenderer>()->receiveShadows);
    auto cached = c->cachedGridTexture;
    c->RebuildSpirals();
    // The texture object is the same after a rebuild, though the floor that shows it is a new
    // object and has to be found again.
    EXPECT_EQ(c->cachedGridTexture, cached);
    floor = c->itemsRoot->gameObject()->Find("StageEnvironment/StageFloor");
    EXPECT_EQ(Transform3D::Of(floor)->localScale(), (Vector3{4, 1, 4}));
    auto* spot =
        c->itemsRoot->gameObject()->Find("StageEnvironment/StageSpotlight")->GetComponent<Light>();
    EXPECT_EQ(spot->type, LightType::Spot);
    EXPECT_EQ(spot->shadows, LightShadows::Soft);
}

TEST_F(TreeTest, RebuildReplacesItsObjectsAtOnceAndSkipsMissingWidgets) {
    c->UpdateGallery(Pictures(3));
    // The second update follows with no frame in between, so objects merely marked for later
    // destruction would still be among the children counted below.
    c->UpdateGallery(Pictures(4));
    GameObject* items = c->itemsRoot->gameObject();
    int stages = 0, lights = 0, photos = 0;
    for (int i = 0; i < items->ChildCount(); ++i) {
        GameObject* o = items->Child(i);
        EXPECT_FALSE(o->IsDestroying()) << o->name();
        stages += o->name() == "StageEnvironment";
        lights += o->name() == "ProxyLight_Photo";
        photos += o->name() == "Photo";
    }
    EXPECT_EQ(stages, 1);
    // Four lights for the four pictures of the second update; leftovers of the first would make it
    // seven.
    EXPECT_EQ(lights, 4);
    EXPECT_EQ(photos, 12);
    EXPECT_EQ(c->ballRoot->gameObject()->ChildCount(), 40);
    EXPECT_EQ(c->gameObject()->ChildCount(), 2);  // the items root and the ball root

    LogCapture log;
    // One widget is taken away to see that the update logs it and carries on: the progress text
    // and the photos must still be brought up to date.
    c->btnExpand = nullptr;
    c->UpdateGallery(Pictures(6));
    EXPECT_TRUE(log.Contains("btnExpand is not assigned"));
    EXPECT_EQ(c->textProgress->text(), "6/12");
    EXPECT_EQ(Photos().size(), 12u);
}

}  // namespace
