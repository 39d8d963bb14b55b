// The two replays' and the tools' roads through the running game: the main scene with its
// UI root and real templates, on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>

#include "app/Scenes.h"
#include "data/DataManager.h"
#include "data/LocalFileManager.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Paths.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticleSystem.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "painting/CWSVGFill.h"
#include "painting/CWSVGHelper.h"
#include "painting/CWSVGIMAGE.h"
#include "painting/CWSVGManager.h"
#include "painting/ColorRules.h"
#include "painting/TKDrawLine.h"
#include "screens/painting/ColorButton.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/GraphPanel.h"
#include "screens/painting/ToolGuide.h"
#include "screens/painting/UBtnScroll.h"
#include "screens/painting/UImageClickTipsPanel.h"
#include "shell/UIManager.h"
#include "tests/app/NoUpdateNotes.h"
#include "tests/engine/render/RenderFixture.h"

using namespace Calderwyn;

namespace {

constexpr const char* kPicture = "builtin_pear";
// Many regions, so that a stroke crosses several.
constexpr const char* kBrushPicture = "builtin_tiger";

bool Packaged(const std::string& id = kPicture) {
    return std::filesystem::exists(engine::Paths::Current().streamingAssets / "android/svg/svg" /
                                   (id + "s"));
}

// The game booted to its home screen, optionally rendering offscreen at `width` x `height`.
struct Game {
    engine::test::Harness h;
    engine::InjectedInput& input = engine::Input::Get().UseInjected();
    engine::Renderer* renderer = nullptr;
    UIManager* ui = nullptr;
    NoUpdateNotes notes;

    bool Boot(int width = 0, int height = 0) {
        if (width > 0) {
            engine::test::UseOffscreenVideoWithoutDisplay();
            renderer = &h.engine().Service<engine::Renderer>();
            if (!renderer->Start({true, width, height, "test"})) return false;
        }
        RegisterScenes(h.engine().Scenes());
        h.engine().Scenes().LoadScene(0);
        if (!h.StepUntil([] { return UIManager::ShareInstance.Get() != nullptr; }, 600))
            return false;
        ui = UIManager::ShareInstance.Get();
        DataManager::SetGuide(100);  // past the tutorial: the game starts at home
        // Today's gift was taken, so its panel does not cover the home grid.
        DataManager::DailyGiftGet(DailyGiftType::Ordinary);
        if (!h.StepUntil([&] { return ui->uCoverPanel->gameObject()->activeSelf(); }, 600))
            return false;
        h.Step(150);  // the logo has faded
        return true;
    }
    // Opens the picture `id` for painting as the card's "Paint" does and waits until it can
    // be painted and the mask has faded; none when it did not open.
    CWSVGManager* Paint(const std::string& id) {
        CGraphDataPtr entry = UIManager::FindEntry(id);
        if (!entry) return nullptr;
        ui->PlayGraph2(entry, false);
        CWSVGManager* manager = nullptr;
        if (!h.StepUntil(
                [&] {
                    manager = CWSVGManager::ShareInstance.Get();
                    return manager && manager->cGraphData && manager->cGraphData->GraphID == id &&
                           !manager->Opening() && !manager->ListSVG.empty();
                },
                60 * 30))
            return nullptr;
        h.StepSeconds(2);
        return manager;
    }
    // Presses and releases the mouse over the middle of `o`.
    void Click(engine::GameObject* o) {
        engine::RectTransform* rt = engine::RectOf(o);
        const engine::Rect r = rt->rect();
        const engine::Vector3 p = rt->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
        input.Press({p.x, p.y});
        h.Step();
        input.Release({p.x, p.y});
        h.Step();
    }
    // A click on the palette's first colour; false when it shows no button.
    bool ClickFirstColour() {
        UBtnScroll* bar = UBtnScroll::ShareInstance.Get();
        ColorButton* first =
            bar && !bar->ListBtnData.empty() ? bar->ButtonOf(bar->ListBtnData[0]->Group) : nullptr;
        if (!first) return false;
        Click(first->gameObject());
        return true;
    }
};

// Share of the sampled pixels of the screen square [x0, x0 + side) x [y0, y0 + side) that are
// clearly coloured (not a grey, white or black).
double ColouredShare(const engine::Texture2D& f, int x0, int y0, int side) {
    int coloured = 0, all = 0;
    for (int y = y0; y < y0 + side; y += 2)
        for (int x = x0; x < x0 + side; x += 2) {
            const engine::Color32 c = f.GetPixel32(x, y);
            ++all;
            coloured += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 24;
        }
    return all ? static_cast<double>(coloured) / all : 0;
}

}  // namespace

// A finished picture's card, opened from its catalogue entry through the tips, replays the
// player's fill order: grey when the colouring begins, in colour 8 s later; closing the card
// ends the replay before its end.
TEST(CardReplay, AFinishedBuiltInPictureReplaysOnItsCardAndClosingTheCardStopsIt) {
    if (!Packaged()) GTEST_SKIP() << "the built-in pictures were not imported";
    Game game;
    ASSERT_TRUE(game.Boot(360, 640));
    UIManager* ui = game.ui;
    CGraphDataPtr entry = UIManager::FindEntry(kPicture);
    ASSERT_TRUE(entry);

    // The regions of the picture, from a first look at the card while nothing is painted.
    ASSERT_TRUE(LocalFileManager::SavePaintingProgress(kPicture, {}));
    GraphPanel* card = ui->UGraphPanel();
    ASSERT_NE(card, nullptr);
    card->ShowComplete(entry, {}, {}, nullptr, {}, nullptr);
    CWSVGFill* replay = card->Replay.Get();
    ASSERT_NE(replay, nullptr);
    ASSERT_TRUE(game.h.StepUntil([&] { return replay->Coloring(); }, 600));
    std::vector<int> order;
    for (const GroupPtr& g : replay->ListSVGColorGroup)
        if (IsNumberedColor(g->c))
            for (const BlockPtr& b : g->ListBlock) order.push_back(b->BlockID);
    ASSERT_GT(order.size(), 10u);
    card->Close();
    EXPECT_FALSE(replay->Coloring()) << "closing the card ends the replay";
    game.h.StepSeconds(10);
    EXPECT_FALSE(replay->BtnRecord->gameObject()->activeInHierarchy())
        << "nothing of the closed replay ran on";

    // Finished in a shuffled order, it opens through the tips on the finished card.
    std::shuffle(order.begin(), order.end(), std::mt19937(5));
    ASSERT_TRUE(LocalFileManager::SavePaintingProgress(kPicture, order));
    DataManager::CreateGraphData(kPicture)->CompletePercent = 1;
    ui->ShowCoverPanel();
    game.h.Step();
    ui->ShowGraph(entry, {}, {300, 300}, nullptr, {300, 300});
    game.h.Step(2);
    ASSERT_TRUE(ui->ImageClickTipsPanel->gameObject()->activeSelf());
    ui->ImageClickTipsPanel->OnClickShare();
    ASSERT_TRUE(game.h.StepUntil([&] { return replay->Coloring(); }, 600));
    ASSERT_EQ(card->Current, GraphPanel::View::Complete);
    const double start = engine::Time::time();

    // The picture's square on the screen.
    engine::RectTransform* area = engine::RectOf(replay->gameObject());
    const engine::Vector3 centre = area->position();
    const float side = area->rect().width * area->lossyScale().x;
    const int inner = static_cast<int>(side * 0.8f);
    const int x0 = static_cast<int>(centre.x) - inner / 2,
              y0 = static_cast<int>(centre.y) - inner / 2;
    ASSERT_GT(inner, 100);
    game.h.Step();
    const double s0 = ColouredShare(*game.renderer->CaptureFrame(), x0, y0, inner);
    while (engine::Time::time() - start < 4 - 1e-9) game.h.Step();
    const double s4 = ColouredShare(*game.renderer->CaptureFrame(), x0, y0, inner);
    while (engine::Time::time() - start < 8 + 1.0 / 60 - 1e-9) game.h.Step();
    game.h.Step();
    const double s8 = ColouredShare(*game.renderer->CaptureFrame(), x0, y0, inner);
    EXPECT_LT(s0, 0.01) << "grey when the colouring begins";
    EXPECT_GT(s4, s0);
    EXPECT_GT(s8, s4);
    EXPECT_GT(s8, 0.05) << "in its colours after 8 s";
    EXPECT_FALSE(replay->Coloring());
    game.h.StepSeconds(2);
    EXPECT_TRUE(replay->BtnRecord->gameObject()->activeInHierarchy()) << "the record button";
}

// A player past the tutorial and the tool guides, which keep the brush and area-fill buttons
// hidden otherwise.
void PastToolGuides() {
    DataManager::CompleteGameGuide();
    if (ToolGuide* guide = ToolGuide::ShareInstance.Get()) guide->SetCompleteGuide();
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_ReflashTool);
}

// A mouse stroke across the picture on the brush overlay, opened by the painting screen's
// brush button, fills the open numbered regions it crosses half a second after the release
// and costs one brush.
TEST(BrushOverlay, AMouseStrokeFillsTheRegionsItCrossesHalfASecondAfterTheRelease) {
    if (!Packaged(kBrushPicture)) GTEST_SKIP() << "the built-in pictures were not imported";
    Game game;
    ASSERT_TRUE(game.Boot());
    CWSVGManager* manager = game.Paint(kBrushPicture);
    ASSERT_NE(manager, nullptr);
    PastToolGuides();
    DataManager::SetToolCount(ToolType::Brush, 3);

    engine::GameObject* button =
        GamePanel::ShareInstance->gameObject()->Find("HudBottomFrameRegion/BtnBrush");
    ASSERT_NE(button, nullptr);
    game.Click(button);
    ASSERT_TRUE(manager->UseToolPanel && manager->UseToolPanel->activeSelf());
    game.h.StepSeconds(1.1);  // the zoom fits the picture, then the frame settles on it
    auto* line = manager->UseToolPanel->GetComponentInChildren<TKDrawLine>();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->gameObject()->activeInHierarchy());

    // The frame lies on the picture as it shows.
    engine::RectTransform* frame = engine::RectOf(line);
    engine::RectTransform* picture = engine::RectOf(manager->TargetRoot);
    EXPECT_NEAR(frame->rect().width * frame->lossyScale().x,
                picture->rect().width * picture->lossyScale().x, 1);
    EXPECT_NEAR(frame->position().x, picture->position().x, 1);
    EXPECT_NEAR(frame->position().y, picture->position().y, 1);

    // The open labelled regions of the picture, and the screen to layer conversion.
    engine::RectTransform* layer = manager->ListSVG[0]->rectTransform();
    auto toLayer = [&](engine::Vector2 p) {
        engine::Vector2 local;
        EXPECT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            layer, p, nullptr, local));
        return local;
    };
    std::vector<SVGColorBlock*> open;
    for (CWSVGIMAGE* image : manager->ListSVG)
        if (!image->flag_Line)
            for (const GroupPtr& g : image->ListGroup())
                for (const BlockPtr& b : g->ListBlock)
                    if (b->TextObject && !b->IsDone()) open.push_back(b.get());
    // Layer units per unit of the stroke surface, and a cell of its grid in layer units.
    const float k = frame->lossyScale().x / layer->lossyScale().x;
    const float cell = line->GridSize * k;
    // A region surely reached by the stroke: it holds a whole cell around a point of the line,
    // so the centre of the covered cell there lies inside it.
    auto holdsCellAround = [&](const SVGColorBlock& b, engine::Vector2 p) {
        for (int i = -2; i <= 2; ++i)
            for (int j = -2; j <= 2; ++j)
                if (!CWSVGHelper::PolygonIsContainPoint(
                        p + engine::Vector2{i * cell / 4, j * cell / 4}, b.ListPair))
                    return false;
        return true;
    };

    // A horizontal stroke across 80 % of the picture's width, at the height (of twenty) where
    // it runs through the most regions.
    const engine::Vector3 c = picture->position();
    const float w = picture->rect().width * picture->lossyScale().x;
    const float h = picture->rect().height * picture->lossyScale().y;
    auto strokeAt = [&](float y) {
        std::vector<engine::Vector2> points;
        for (int i = 0; i <= 40; ++i) points.push_back({c.x - 0.4f * w + 0.8f * w * i / 40, y});
        return points;
    };
    auto reached = [&](const std::vector<engine::Vector2>& points) {
        std::vector<SVGColorBlock*> sure;
        for (SVGColorBlock* b : open)
            for (size_t i = 1; i + 1 < points.size(); ++i)
                if (holdsCellAround(*b, toLayer(points[i]))) {
                    sure.push_back(b);
                    break;
                }
        return sure;
    };
    std::vector<engine::Vector2> stroke;
    std::vector<SVGColorBlock*> sure;
    for (int row = 1; row < 20; ++row) {
        auto points = strokeAt(c.y - h / 2 + h * row / 20);
        auto crossed = reached(points);
        if (crossed.size() > sure.size()) sure = std::move(crossed), stroke = std::move(points);
    }
    ASSERT_GE(sure.size(), 3u) << "some line crosses three regions";
    const size_t before = manager->graphData->ListBlock.size();
    game.input.Press(stroke.front());
    game.h.Step();
    for (size_t i = 1; i < stroke.size(); ++i) {
        game.input.Move(stroke[i]);
        game.h.Step();
    }
    game.input.Release(stroke.back());
    game.h.Step();
    const double released = engine::Time::time();
    EXPECT_GT(line->ListPathPosition.size(), 40u) << "the trail was drawn";
    EXPECT_EQ(DataManager::GetToolCount(ToolType::Brush), 3) << "not used before the hand-over";
    while (engine::Time::time() - released < 0.5 - 1.5 / 60) {
        game.h.Step();
        ASSERT_EQ(manager->graphData->ListBlock.size(), before) << "filled before 0.5 s";
    }
    game.h.Step(2);
    EXPECT_EQ(DataManager::GetToolCount(ToolType::Brush), 2) << "one brush used";
    EXPECT_FALSE(manager->UseToolPanel->activeSelf()) << "the overlay closed";
    engine::GameObject* effect = game.ui->Mapping_DropperPanelCompleteParticle.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->activeInHierarchy()) << "the stroke's effect shows";
    EXPECT_EQ(line->CompleteParticle.Get(), effect);

    // Every region the line surely reaches is filled, and nothing far off the line is.
    const std::vector<int> filled(manager->graphData->ListBlock.begin() + static_cast<long>(before),
                                  manager->graphData->ListBlock.end());
    for (const SVGColorBlock* b : sure)
        EXPECT_TRUE(std::find(filled.begin(), filled.end(), b->BlockID) != filled.end())
            << "crossed region " << b->BlockID;
    const float lineY = toLayer(stroke.front()).y;
    const float reach = (line->DotSize / 2 + line->GridSize) * k;
    for (const SVGColorBlock* b : open) {
        if (std::find(filled.begin(), filled.end(), b->BlockID) == filled.end()) continue;
        EXPECT_TRUE(b->IsDone()) << b->BlockID;
        float lo = 1e9f, hi = -1e9f;
        for (const SVGVerticesPair& e : b->ListPair)
            for (const SVGVertices* v : {e.v1, e.v2})
                if (v) lo = std::min(lo, v->vector.y), hi = std::max(hi, v->vector.y);
        EXPECT_TRUE(lo - reach <= lineY && lineY <= hi + reach)
            << "region " << b->BlockID << " is far off the stroke";
    }
}

// The painting screen's bucket button fills the selected colour's open regions for one
// bucket; its area-fill button opens the area overlay, where one tap on the picture fills the
// regions around it for one area fill and closes the overlay.
TEST(ToolButtons, BucketAndAreaFillWorkFromThePaintingScreen) {
    if (!Packaged(kBrushPicture)) GTEST_SKIP() << "the built-in pictures were not imported";
    Game game;
    ASSERT_TRUE(game.Boot());
    CWSVGManager* manager = game.Paint(kBrushPicture);
    ASSERT_NE(manager, nullptr);
    PastToolGuides();
    DataManager::SetToolCount(ToolType::Bucket, 2);
    DataManager::SetToolCount(ToolType::Dropper, 2);
    engine::GameObject* screen = GamePanel::ShareInstance->gameObject();

    ASSERT_TRUE(game.ClickFirstColour());
    ASSERT_NE(manager->GetCurrentSVGColorGroup(), nullptr) << "the palette picked a colour";
    size_t before = manager->graphData->ListBlock.size();
    game.Click(screen->Find("HudBottomFrameRegion/BtnBucket"));
    engine::GameObject* burst = game.ui->Mapping_BucketCompleteParticle.Get();
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->activeInHierarchy()) << "the bucket's effect plays";
    game.h.StepSeconds(1.5);
    EXPECT_EQ(DataManager::GetToolCount(ToolType::Bucket), 1);
    EXPECT_GT(manager->graphData->ListBlock.size(), before) << "the bucket filled regions";
    EXPECT_FALSE(burst->activeSelf()) << "and hides once it has stopped";

    ASSERT_TRUE(screen->Find("HudBottomFrameRegion/BtnArea")->activeInHierarchy());
    game.Click(screen->Find("HudBottomFrameRegion/BtnArea"));
    ASSERT_TRUE(manager->UseToolPanel && manager->UseToolPanel->activeSelf());
    game.h.StepSeconds(1.1);  // the frame settles on the picture
    before = manager->graphData->ListBlock.size();
    // A tap on the label of an open region.
    SVGColorBlock* target = nullptr;
    for (SVGColorGroup* g : manager->NumberedGroups())
        for (const BlockPtr& b : g->ListBlock)
            if (!target && !b->IsDone() && b->TextObject) target = b.get();
    ASSERT_NE(target, nullptr);
    const engine::Vector3 at = manager->ListSVG[0]->rectTransform()->TransformPoint(
        {target->dotPos().x, target->dotPos().y, 0});
    game.input.Press({at.x, at.y});
    game.h.Step();
    game.input.Release({at.x, at.y});
    game.h.Step();
    // The area fill's icon pops up at the tap and the pick follows it.
    game.h.StepSeconds(1.0);
    engine::GameObject* sparks = game.ui->Mapping_DropperPanelCompleteParticle.Get();
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->activeInHierarchy()) << "the area fill's effect plays at the tap";
    EXPECT_NEAR(engine::RectOf(sparks)->position().x, at.x, 1);
    EXPECT_NEAR(engine::RectOf(sparks)->position().y, at.y, 1);
    game.h.StepSeconds(1.5);
    EXPECT_FALSE(sparks->activeSelf());
    EXPECT_EQ(DataManager::GetToolCount(ToolType::Dropper), 1) << "one area fill used";
    EXPECT_GT(manager->graphData->ListBlock.size(), before) << "the area fill filled regions";
    EXPECT_FALSE(manager->UseToolPanel->activeSelf()) << "the overlay closed";
}

// The bucket's burst as drawn over a built-in picture: star sprites, each showing where its
// star is and leaving its quad's corners to the picture beneath.
TEST(ToolButtons, TheBucketsBurstDrawsTexturedStarsOverThePicture) {
    if (!Packaged()) GTEST_SKIP() << "the built-in pictures were not imported";
    Game game;
    ASSERT_TRUE(game.Boot(360, 640));
    CWSVGManager* manager = game.Paint(kPicture);
    ASSERT_NE(manager, nullptr);
    PastToolGuides();
    DataManager::SetToolCount(ToolType::Bucket, 2);
    engine::GameObject* screen = GamePanel::ShareInstance->gameObject();
    ASSERT_TRUE(game.ClickFirstColour());
    game.h.StepSeconds(1);
    game.Click(screen->Find("HudBottomFrameRegion/BtnBucket"));
    engine::GameObject* burst = game.ui->Mapping_BucketCompleteParticle.Get();
    ASSERT_TRUE(burst && burst->activeInHierarchy());
    auto* stars = burst->GetComponent<engine::UIParticleSystem>();
    ASSERT_TRUE(stars && stars->sprite()) << "the star sprite of the atlas";
    game.h.StepSeconds(0.4);  // spread out, still opaque
    const auto during = game.renderer->CaptureFrame();
    // Each particle's quad on the screen: its centre and its four corners.
    const engine::UIMesh& mesh = stars->mesh();
    const engine::Affine2D toScreen = engine::RectOf(burst)->LocalToWorld();
    struct Quad {
        engine::Vector2 centre, corner[4];
        float size = 0;
    };
    std::vector<Quad> quads;
    for (size_t i = 0; i + 3 < mesh.positions.size(); i += 4) {
        Quad q;
        for (int k = 0; k < 4; ++k) {
            const engine::Vector3 p = mesh.positions[i + static_cast<size_t>(k)];
            q.corner[k] = toScreen.Apply({p.x, p.y});
            q.centre = q.centre + q.corner[k] * 0.25f;
        }
        const engine::Vector2 d = q.corner[0] - q.corner[2];
        q.size = std::sqrt(d.x * d.x + d.y * d.y);
        quads.push_back(q);
    }
    ASSERT_GT(quads.size(), 30u);
    // The picture beneath, once the burst has gone.
    ASSERT_TRUE(game.h.StepUntil([&] { return !burst->activeSelf(); }, 120));
    game.h.Step();
    const auto after = game.renderer->CaptureFrame();
    auto differs = [&](engine::Vector2 p) {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        const engine::Color32 a = during->GetPixel32(x, y), b = after->GetPixel32(x, y);
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40;
    };
    // Stars alone on their patch of screen, wholly inside it.
    int alone = 0, centres = 0, corners = 0;
    for (const Quad& q : quads) {
        bool inside = true;
        for (const auto& c : q.corner)
            inside = inside && c.x >= 1 && c.y >= 1 && c.x < 359 && c.y < 639;
        bool apart = true;
        for (const Quad& o : quads) {
            if (&o == &q) continue;
            const engine::Vector2 d = o.centre - q.centre;
            apart = apart && std::sqrt(d.x * d.x + d.y * d.y) > (q.size + o.size) / 2;
        }
        if (!inside || !apart) continue;
        ++alone;
        centres += differs(q.centre);
        for (const auto& c : q.corner) corners += differs(q.centre + (c - q.centre) * 0.85f);
    }
    ASSERT_GE(alone, 3) << "some stars have flown apart";
    EXPECT_GE(centres, alone * 9 / 10) << "a star shows at its centre";
    EXPECT_LE(corners, alone * 4 / 10) << "its quad's corners show the picture";
}
