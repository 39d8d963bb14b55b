/*
 * Feeds a painting frame with catalogue entries and cached textures, then checks which texture it
 * shows and at what size. The fixture starts the scenes, builds the frame from its template and
 * steps once before a test calls SetPainting. The entry's width and height decide the picture's
 * proportions, while the texture comes from the shared content.
 */
#include "EventFixture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Templates.h"
#include "events/holiday/UI_PaintingLoader.h"

using namespace engine;
using GameAssets::ShowCase::_2025_Christmas::Scripts::UI_PaintingLoader;

namespace {

class LoaderTest : public EventTest {
  protected:
    void SetUp() override {
        StartScenes();
        GameObject* o = Templates::Get().Instantiate(ChristmasTemplates::kFrame, home.Get());
        loader = o->GetComponent<UI_PaintingLoader>();
        h->Step();
    }
    CGraphDataPtr Entry(const std::string& id, float w, float hgt) {
        auto e = std::make_shared<CGraphData>();
        e->GraphID = id;
        e->SvgWidth = w;
        e->SvgHeight = hgt;
        content->mainGraphData->ListAllData.push_back(e);
        return e;
    }
    Vector2 PictureSize() { return RectOf(loader->targetRawImage->gameObject())->sizeDelta(); }
    UI_PaintingLoader* loader = nullptr;
};

TEST_F(LoaderTest, ThePictureCoversTheFramesWindowAndOnlyItsOwnIdCounts) {
    Entry("square", 2048, 2048);
    Entry("wide", 2048, 1024);
    Cache("square");
    Cache("wide");
    // Taken before the first SetPainting, since other objects may be subscribed already.
    const size_t before = content->GraphTextureLoadedCount();
    loader->SetPainting("square");
    EXPECT_EQ(loader->targetRawImage->texture()->name(), "square");
    EXPECT_NEAR(PictureSize().x, 215, 1e-3f);  // 200 x 250 frame, 400 x 500 sprite
    EXPECT_EQ(PictureSize().x, PictureSize().y);
    // Another picture's texture passing by changes nothing.
    content->GetGraphTexture2d("wide", "", false);
    EXPECT_EQ(loader->targetRawImage->texture()->name(), "square");
    loader->SetPainting("wide");
    // At 2:1 a width of 430 goes with a height of 215, the square's side, so the picture overflows
    // sideways instead of shrinking.
    EXPECT_NEAR(PictureSize().x, 430, 1e-3f);
    EXPECT_EQ(content->GraphTextureLoadedCount(), before + 1) << "one subscription per frame";
    Destroy(loader->gameObject());
    h->Step();
    EXPECT_EQ(content->GraphTextureLoadedCount(), before);
}

TEST_F(LoaderTest, AnEmptyIdOrOneWithoutACatalogueEntryLeavesTheFrameEmpty) {
    // The texture is cached, so the missing catalogue entry alone keeps the frame empty.
    Cache("unknown");
    loader->SetPainting("");
    loader->SetPainting("unknown");
    EXPECT_FALSE(loader->targetRawImage->texture());
    EXPECT_EQ(PictureSize(), Vector2(0, 0));
}

}  // namespace
