// The pieces beside the painting flow: the sprite mask probe (checked on the pixels), the
// raster colour model and the clipping prototype.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/MeshFilter.h"
#include "painting/ClipManager.h"
#include "painting/RasterColorModel.h"
#include "painting/SpriteMask.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/engine/ui/UITestScene.h"

using namespace engine;

namespace {

// A 200 x 200 pixel sprite with a centred pivot at `ppu` pixels a unit, from vertices in
// pixels around the pivot.
SpritePtr Fixture(const std::vector<Vector2>& pixels, const std::vector<std::uint32_t>& tris,
                  std::vector<Color32> colours, float ppu) {
    // The pivot is the middle of the 200 pixel square, so vertices given around it only need
    // dividing by ppu: at 100 pixels a unit, (100, -100) becomes (1, -1).
    auto sprite = Sprite::Create("fixture", nullptr, {0, 0, 200, 200}, {100, 100}, ppu);
    std::vector<Vector2> v, uv;
    // The uvs are all zero, so any other uv a test finds was worked out by the code under test.
    for (Vector2 p : pixels) v.push_back(p / ppu), uv.push_back({0, 0});
    EXPECT_TRUE(sprite->SetGeometry(v, uv, tris, std::move(colours)));
    return sprite;
}

class SpriteMaskProbe : public test::RenderTest {};

TEST_F(SpriteMaskProbe, MasksTheWholeLayerSpriteWhereTheLayerDrawsIt) {
    Log::SetEcho(false);
    GameObject* canvas = RootCanvas();
    test::Fill(Box("Back", canvas, {0, 0}, {200, 200}), test::kBack);
    // A triangle in the lower-left quarter and a square near the upper-right corner.
    const Color32 c{200, 30, 30, 255};
    auto* layerRt = Box("Layer", canvas, {0, 0}, {200, 200});
    auto* layer = layerRt->gameObject()->AddComponent<Calderwyn::CWSVGIMAGE>();
    layer->SetSprite(
        Fixture({{-100, -100}, {0, -100}, {-100, 0}, {40, 40}, {90, 40}, {90, 90}, {40, 90}},
                {0, 1, 2, 3, 4, 5, 3, 5, 6}, std::vector<Color32>(7, c), 1));
    layerRt->gameObject()->SetActive(false);  // only the mask draws
    auto* maskRt = Box("Mask", canvas, {0, 0}, {200, 200});
    auto* mask = maskRt->gameObject()->AddComponent<Calderwyn::CWSVGMask>();
    auto* probe = GameObject::Create("Probe")->AddComponent<Calderwyn::SpriteMask>();

    LogCapture log;
    // Both change and target are still null here, and CreateMask reports that by returning false.
    EXPECT_FALSE(probe->CreateMask());  // nothing to mask yet
    probe->change = mask;
    probe->target = layer;
    ASSERT_TRUE(probe->CreateMask());
    EXPECT_TRUE(log.Contains("vertices 7 uvs:7"));
    ASSERT_EQ(mask->vertices.size(), 7u);
    // Mask space is the fixture's pixel position plus 1124 on each axis: (-100, -100) gives 1024,
    // and vertex 5 at (90, 90) gives 1214.
    EXPECT_EQ(mask->vertices[0], (Vector2{1024, 1024}));  // the layer's corner, in mask space
    EXPECT_EQ(mask->vertices[5], (Vector2{1024 + 190, 1024 + 190}));
    EXPECT_EQ(mask->triangles.size(), 9u);
    EXPECT_FALSE(log.Contains("OverrideGeometry Error"));

    // Green differs from the layer's red, so a green pixel can only come from the mask.
    mask->FillColor = Color(test::kGreen);
    auto f = Frame();
    EXPECT_TRUE(test::Near(f->GetPixel32(20, 20), test::kGreen));
    EXPECT_TRUE(test::Near(f->GetPixel32(160, 160), test::kGreen));
    // These two points lie outside both shapes. Green here would mean that the mask filled its
    // bounds instead of its triangles.
    EXPECT_TRUE(test::Near(f->GetPixel32(80, 80), test::kBack));  // beyond the hypotenuse
    EXPECT_TRUE(test::Near(f->GetPixel32(120, 30), test::kBack));
}

TEST(RasterColorModel, AFilledRegionPaintsItsPixelsAndHidesItsLabel) {
    test::Harness harness;
    std::vector<Color32> pixels(4 * 3, Color32{255, 255, 255, 255});
    Calderwyn::ColorGroup group;
    group.color = Color(0.2f, 0.4f, 0.6f, 1);
    auto block = std::make_shared<Calderwyn::ColorBlock>();
    block->Group = &group;
    block->flag_Clean = true;
    group.ListBlock.push_back(block);
    for (auto [row, col] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        auto p = std::make_shared<Calderwyn::ColorPoint>();
        p->Row = row, p->Col = col;
        // Points keep raw pointers into the pixel vector, so it must not be resized while they are
        // in use. The index is row * 4 + col, which makes the three points pixels 0, 1 and 5.
        p->color = &pixels[static_cast<size_t>(row * 4 + col)];
        block->AddPoint(p);
        EXPECT_EQ(p->Block, block.get());
    }
    block->NumberPoint = block->ListPoint[1];
    GameObject* label = GameObject::Create("Label");
    block->NumberObject = label;

    // One call has three effects: it writes the group's colour through the point pointers,
    // deactivates the label object and clears flag_Clean, which was set to true above so that the
    // change shows.
    block->FillColor();
    const Color32 want(group.color);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(pixels[i], (i == 0 || i == 1 || i == 5) ? want : Color32(255, 255, 255, 255))
            << i;
    EXPECT_FALSE(label->activeSelf());
    EXPECT_FALSE(block->flag_Clean);
}

// The clipping prototype over a sprite of 100 pixels a unit: a square of two triangles and a
// separate triangle in the invisible grey.
struct ClipScene {
    test::UIScene scene;
    Calderwyn::CWSVGCult* cult = nullptr;
    // The graphic works on this same sprite object, so geometry that SetClipping writes back can
    // be read here.
    SpritePtr sprite;
    ClipScene() {
        Log::SetEcho(false);
        const Color32 red{200, 30, 30, 255}, grey{191, 191, 191, 255};
        sprite =
            Fixture({{-100, -100}, {100, -100}, {100, 100}, {-100, 100}, {0, 0}, {50, 0}, {0, 50}},
                    {0, 1, 2, 0, 2, 3, 4, 5, 6}, {red, red, red, red, grey, grey, grey}, 100);
        cult = scene.Box("Shape", nullptr, {200, 200})
                   ->gameObject()
                   ->AddComponent<Calderwyn::CWSVGCult>();
        cult->SetSprite(sprite);
        // The record is filled when the graphic builds its mesh, so one step has to pass before a
        // test reads it.
        scene.harness.Step();
    }
};

TEST(ClippingPrototype, RecordsTheGeometryOnceInSpritePixelsUntilCleaned) {
    ClipScene t;
    // A reference, so the later size checks see the live record and not a copy.
    auto& rec = t.cult->ListLocalVert;
    ASSERT_EQ(rec.size(), 7u);
    // Recorded positions are sprite pixels counted from the lower-left corner: unit position * 100
    // + 100. Vertex 5 at unit (0.5, 0) is therefore (150, 100).
    EXPECT_EQ(rec[0].Position, (Vector3{0, 0, 0}));
    EXPECT_EQ(rec[2].Position, (Vector3{200, 200, 0}));
    EXPECT_EQ(rec[5].Position, (Vector3{150, 100, 0}));
    EXPECT_EQ(rec[2].uv, (Vector2{0.5f, 0.5f}));
    // The record does not take over the sprite's colour: this vertex is red in the sprite and all
    // zero here.
    EXPECT_EQ(rec[2].color, (Color{0, 0, 0, 0}));
    EXPECT_EQ(t.cult->ListLocalTriangle, (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6}));
    // Drawn over the graphic's rect; the grey is drawn clear but recorded all the same.
    const MeshData& mesh = t.cult->mesh();
    // The mesh is centred on the rect, so the vertex recorded as (200, 200) is drawn at (100,
    // 100).
    EXPECT_EQ(mesh.positions[2], (Vector3{100, 100, 0}));
    EXPECT_EQ(mesh.colors[0], (Color32{200, 30, 30, 255}));
    EXPECT_EQ(mesh.colors[4].a, 0);

    // A rebuild with a record already in place must not append to it; otherwise there would be 14
    // vertices and 18 indices.
    t.cult->SetVerticesDirty();
    t.scene.harness.Step();
    EXPECT_EQ(rec.size(), 7u);
    EXPECT_EQ(t.cult->ListLocalTriangle.size(), 9u);
    t.cult->Clean();
    EXPECT_TRUE(rec.empty());
    // Nothing marks the vertices dirty in between: after Clean, a step alone is enough to record
    // again.
    t.scene.harness.Step();
    EXPECT_EQ(rec.size(), 7u);
    EXPECT_EQ(t.cult->ListLocalTriangle.size(), 9u);
}

TEST(ClippingPrototype, WritesTheRecordBackIntoTheSpriteAndCopiesItIntoAMesh) {
    ClipScene t;
    // Pull the square's upper-right corner in to (100, 200) pixels: the unit point (0, 1).
    t.cult->ListLocalVert[2].Position = {100, 200, 0};
    std::vector<Calderwyn::Vert> shorter(3);
    // Three vertices cannot serve indices up to 6. The call is refused and the sprite keeps (1,
    // 1), although the record itself has already been edited.
    EXPECT_FALSE(t.cult->SetClipping(shorter, t.cult->ListLocalTriangle));
    EXPECT_EQ(t.sprite->vertices()[2], (Vector2{1, 1}));

    ASSERT_TRUE(t.cult->SetClipping(t.cult->ListLocalVert, t.cult->ListLocalTriangle));
    // Writing back reverses the recording: (100 - 100) / 100 = 0 and (200 - 100) / 100 = 1. Vertex
    // 5 was not edited and returns to its old place.
    EXPECT_EQ(t.sprite->vertices()[2], (Vector2{0, 1}));
    EXPECT_EQ(t.sprite->vertices()[5], (Vector2{0.5f, 0}));
    EXPECT_EQ(t.sprite->triangles().size(), 9u);
    EXPECT_EQ(t.cult->ListVert.size(), 7u);
    t.scene.harness.Step();
    EXPECT_EQ(t.cult->mesh().positions[2], (Vector3{0, 100, 0}));
    EXPECT_EQ(t.cult->mesh().colors[0], (Color32{255, 255, 255, 255}));  // colours went

    GameObject* meshObject = GameObject::Create("Mesh");
    auto* fill = meshObject->AddComponent<Calderwyn::MeshFill>();
    auto* clip = GameObject::Create("ClipManager")->AddComponent<Calderwyn::ClipManager>();
    clip->shape = t.cult;
    clip->mf = fill;
    LogCapture log;
    // MeshFill is in place but its object has no MeshFilter yet. Adding one later makes the same
    // call succeed, so the filter need not exist when MeshFill is created.
    EXPECT_FALSE(clip->TextClipping());
    EXPECT_TRUE(log.Contains("has no mesh filter"));
    auto* filter = meshObject->AddComponent<MeshFilter>();
    ASSERT_TRUE(clip->TextClipping());
    ASSERT_TRUE(filter->mesh);
    EXPECT_EQ(filter->mesh->positions.size(), 7u);
    // The mesh receives the record's pixel positions as they are, not the sprite's unit positions.
    EXPECT_EQ(filter->mesh->positions[2], (Vector3{100, 200, 0}));
    EXPECT_EQ(filter->mesh->uv0[2], (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(filter->mesh->indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6}));
    const auto kept = filter->mesh;
    // Seven vertices allow indices 0 to 6, so 7 is one too many. The pointer comparison then shows
    // that the earlier mesh stays in place after a refusal.
    EXPECT_FALSE(fill->SetClipping(t.cult->ListLocalVert, {0, 1, 7}));
    EXPECT_EQ(filter->mesh, kept);

    clip->mask = t.cult;
    clip->Clean();
    // Checked without another step, because a rebuild would fill the record again.
    EXPECT_TRUE(t.cult->ListLocalVert.empty());
}

}  // namespace
