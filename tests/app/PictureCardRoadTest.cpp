// The picture card's finished modes through the running game, rendering offscreen on the
// manual clock: the celebration of a just finished built-in picture and its one reward, the
// share and download of the high-resolution image, the watermark, restart and delete.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/Scenes.h"
#include "data/DataManager.h"
#include "data/LocalFileManager.h"
#include "engine/input/Input.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Paths.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/Localization.h"
#include "painting/CWSVGManager.h"
#include "screens/painting/GraphPanel.h"
#include "screens/painting/TipPanel.h"
#include "screens/widgets/ConfirmPanel.h"
#include "sdk/Gallery.h"
#include "shell/UIManager.h"
#include "tests/app/NoUpdateNotes.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/shell/ScreenshotFiles.h"

namespace fs = std::filesystem;
using Calderwyn::CWSVGManager;

namespace {

// Besides being the picture's ID, this names files: with "s" added it is the packaged drawing,
// with "c.png" the snapshot and with "hdlogo.png" the marked image.
constexpr const char* kPicture = "builtin_pear";

// Looks for builtin_pears under the streaming assets. Without that drawing no picture could open,
// so SetUp skips the test instead of failing it.
bool Packaged() {
    return fs::exists(engine::Paths::Current().streamingAssets / "android/svg/svg" /
                      (std::string(kPicture) + "s"));
}

// Fixture that starts the game for each test and leaves it at home. gtest builds a fresh one per
// test, so the engine and these fields are not carried over. SetUp fills ui and card; both stay
// null when it skips or fails early.
struct CardRoad : ::testing::Test {
    engine::test::Harness h;
    // A derived fixture changes the size and takeGift in its constructor, which runs before SetUp
    // reads them. Once the renderer has started, a new width or height here would change nothing.
    int width = 360, height = 640;
    bool takeGift = false;  // today's gift taken, so that its panel covers nothing
    UIManager* ui = nullptr;
    GraphPanel* card = nullptr;
    fs::path dir;

    // The order matters: the environment is ready before the game starts, the scenes are
    // registered before scene 0 loads, and the guide and gift are set once UIManager exists but
    // before home is awaited. Each wait has a step limit, so a stalled start fails the test rather
    // than stepping forever.
    void SetUp() override {
        if (!Packaged()) GTEST_SKIP() << "the built-in pictures were not imported";
        // The process id keeps test programs running side by side out of each other's folder.
        // Tests within one process reuse the name in turn, which works because TearDown deletes
        // the folder.
        dir = fs::temp_directory_path() / ("card-road-" + std::to_string(::getpid()));
        fs::create_directories(dir / "bin");
        fs::create_directories(dir / "pictures");
        // The desktop opener stand-in records what it was handed.
        const fs::path stub = dir / "bin/xdg-open";
        // The script writes opened.tmp and then renames it. A rename within one folder replaces
        // the file in one step, so Opened() sees either no file or the whole path, not half of it.
        std::ofstream(stub) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << (dir / "opened").string()
                            << ".tmp\" && mv \"" << (dir / "opened").string() << ".tmp\" \""
                            << (dir / "opened").string() << "\"\n";
        // The script needs its execute bit to be run, and its folder goes first in PATH so that a
        // lookup of xdg-open finds it before one installed on the machine.
        fs::permissions(stub, fs::perms::owner_all);
        ::setenv("PATH", ((dir / "bin").string() + ":" + std::getenv("PATH")).c_str(), 1);
        ::setenv("XDG_PICTURES_DIR", (dir / "pictures").c_str(), 1);
        engine::test::UseOffscreenVideoWithoutDisplay();
        auto& renderer = h.engine().Service<engine::Renderer>();
        // False at the default width of 360, so only a larger frame installs the text system, and
        // it does so before the renderer starts.
        if (width > 360) engine::TextSystem::Install();
        ASSERT_TRUE(renderer.Start({true, width, height, "test"}));
        RegisterScenes(h.engine().Scenes());
        h.engine().Scenes().LoadScene(0);
        ASSERT_TRUE(h.StepUntil([] { return UIManager::ShareInstance.Get() != nullptr; }, 600));
        ui = UIManager::ShareInstance.Get();
        DataManager::SetGuide(100);  // past the tutorial: the game starts at home
        if (takeGift) DataManager::DailyGiftGet(DailyGiftType::Ordinary);
        // The active cover panel is the sign that home is showing. The 150 steps after it give
        // home time to settle before a test opens anything.
        ASSERT_TRUE(h.StepUntil([&] { return ui->uCoverPanel->gameObject()->activeSelf(); }, 600));
        h.Step(150);
        card = ui->UGraphPanel();
        ASSERT_NE(card, nullptr);
    }
    // gtest runs this after a skipped or failed SetUp too; dir is then possibly empty, which
    // removes nothing. The gallery must be idle before the folder goes, as a save may still be
    // writing there. The error_code overload reports a failed delete without throwing.
    void TearDown() override {
        UIManager::RewardVideo = nullptr;
        sdk::Gallery::Get().WaitIdle();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Steps until the manager holds kPicture, has finished opening it and is playing, then returns
    // it; after 1200 steps without that it returns null. The instance is looked up again at each
    // step because it may not exist yet or may change.
    CWSVGManager* Painting() {
        CWSVGManager* m = nullptr;
        const bool ok = h.StepUntil(
            [&] {
                m = CWSVGManager::ShareInstance.Get();
                return m && m->cGraphData && m->cGraphData->GraphID == kPicture && !m->Opening() &&
                       m->Flag_Playing;
            },
            60 * 20);
        // After a timeout m can still point to a manager that is not ready, so the result follows
        // ok and not m.
        return ok ? m : nullptr;
    }
    // Checks that the panel is visible as well as its Tip value, since the value alone would not
    // tell a showing tip from a hidden one.
    bool TipShown(TipType tip) {
        TipPanel* t = ui->UTipPanel.Get();
        return t && t->gameObject()->activeInHierarchy() && t->Tip == tip;
    }
    // The finished picture on its card, after its replay.
    void OpenFinished() {
        // Declared outside the ASSERT so that the manager stays usable after the check.
        // QuickCompletedGraph finishes the picture without painting block by block, and the card's
        // switch to AnimationComplete ends the wait.
        CWSVGManager* m = nullptr;
        ui->PlayGraph2(UIManager::FindEntry(kPicture), false);
        ASSERT_NE(m = Painting(), nullptr);
        m->QuickCompletedGraph();
        ASSERT_TRUE(h.StepUntil(
            [&] { return card->Current == GraphPanel::View::AnimationComplete; }, 60 * 20));
    }
    // A missing file reads as an empty string, so callers can poll until the result is no longer
    // empty.
    std::string Opened() {
        std::ifstream in(dir / "opened");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Reads one pixel near the corner, at 2, 2, so that two images can be compared at the same
    // spot. An image that cannot be decoded gives a default colour.
    static engine::Color32 Corner(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        auto tex = engine::Texture2D::Create(2, 2);
        if (!engine::ImageConversion::LoadImage(
                *tex, std::vector<std::uint8_t>(bytes.begin(), bytes.end())))
            return {};
        return tex->GetPixel32(2, 2);
    }
};

TEST_F(CardRoad, AFinishedPictureFlipsCelebratesReplaysAndOffersItsRewardOnce) {
    std::vector<std::string> sounds;
    // The hooks are wrapped, not replaced: each wrapper records the call and passes it on, so the
    // card still behaves as in the game.
    auto play = GraphPanel::hooks.PlaySound;
    GraphPanel::hooks.PlaySound = [&](const std::string& s) {
        sounds.push_back(s);
        if (play) play(s);
    };
    int offered = 0;
    auto reward = GraphPanel::hooks.ShowCompleteReward;
    GraphPanel::hooks.ShowCompleteReward = [&](int tokens, int multiple, CallBackFunction done) {
        ++offered;
        EXPECT_EQ(tokens, 5);
        reward(tokens, multiple, std::move(done));
    };
    // Read before the picture is finished, so that the credit shows as a difference: 20 tokens
    // before would have to be 25 after.
    const int tokensBefore = DataManager::GetToken();
    OpenFinished();
    // The mask's x scale tells which side is up: -1 is mirrored, with no texture on the image yet,
    // and 1 is the front with the picture set.
    engine::RectTransform* mask = engine::RectOf(card->TargetGraphMask.Get());
    EXPECT_EQ(mask->localScale().x, -1) << "the card starts turned over";
    EXPECT_EQ(card->GraphImage->texture(), nullptr);
    ASSERT_TRUE(h.StepUntil([&] { return card->CompletePS->activeInHierarchy(); }, 120));
    EXPECT_EQ(mask->localScale().x, 1);
    EXPECT_NE(card->GraphImage->texture(), nullptr) << "the front shows the picture";
    // Compares the whole list, so a second firework or any other sound through the hook by now
    // would fail as well.
    EXPECT_EQ(sounds, (std::vector<std::string>{"firework"}));
    ASSERT_TRUE(h.StepUntil(
        [&] {
            const auto& e = card->AnimationEvents;
            return std::find(e.begin(), e.end(), "idle:start") != e.end();
        },
        120))
        << ::testing::PrintToString(card->AnimationEvents);
    // Each search starts from the previous hit, so other events may lie between these four, but a
    // swapped pair fails: an "in:complete" found only before "in:start" would not be seen.
    const std::vector<std::string> order{"init:start", "in:start", "in:complete", "idle:start"};
    auto at = card->AnimationEvents.begin();
    for (const std::string& event : order) {
        at = std::find(at, card->AnimationEvents.end(), event);
        ASSERT_NE(at, card->AnimationEvents.end()) << event << " in order";
    }
    // The replay runs, then the reward tip.
    ASSERT_TRUE(h.StepUntil([&] { return TipShown(TipType::ManyReward); }, 60 * 15));
    EXPECT_EQ(offered, 1);
    EXPECT_FALSE(DataManager::IsGetCompleteGraphReward(kPicture)) << "not before the credit";
    // Hiding the tip is what lets the credit go ahead; until then the reward has been offered but
    // not recorded.
    ui->UTipPanel->HideTip();
    ASSERT_TRUE(
        h.StepUntil([&] { return DataManager::IsGetCompleteGraphReward(kPicture); }, 60 * 5));
    EXPECT_EQ(DataManager::GetToken(), tokensBefore + 5);
    // Asks for the reward check again by hand. The recorded credit must stop it, so the counter
    // stays at 1.
    card->CheckCompleteGraphReward();
    h.Step(5);
    EXPECT_EQ(offered, 1) << "once per picture";

    // Painted over again from the card, the finished picture does not complete a second time.
    const std::int64_t stamp = DataManager::LoadGraphData(kPicture, false)->completionTimestamp;
    card->OnClickConitnue();
    CWSVGManager* m = Painting();
    ASSERT_NE(m, nullptr);
    h.StepSeconds(3);
    EXPECT_FALSE(m->CompletionRequested());
    EXPECT_EQ(DataManager::LoadGraphData(kPicture, false)->completionTimestamp, stamp);
    // The wrappers refer to this test's local variables while the hooks are static, so the
    // originals go back before those variables end.
    GraphPanel::hooks.PlaySound = play;
    GraphPanel::hooks.ShowCompleteReward = reward;
}

TEST_F(CardRoad, ShareAndDownloadRenderTheImageWithTheWatermarkUntilAVideoRemovesIt) {
    OpenFinished();
    h.StepSeconds(1.5);
    card->OnClickShare();
    ASSERT_TRUE(h.StepUntil([&] { return !Opened().empty(); }, 60 * 10));
    const std::string logo = GraphPanel::HDPath(kPicture, true);
    // The opener must receive the path that HDPath gives for the marked image, and the next check
    // pins its name: builtin_pearhdlogo.png.
    EXPECT_EQ(Opened(), logo);
    EXPECT_EQ(fs::path(logo).filename(), std::string(kPicture) + "hdlogo.png");

    // Two downloads in one second make two files.
    card->OnClickDownLoad();
    card->OnClickDownLoad();
    const fs::path album = dir / "pictures" / "Velantrine";
    ASSERT_TRUE(h.StepUntil(
        [&] {
            // Iterating a folder that does not exist throws, so the poll reports false until the
            // first save has created it.
            if (!fs::exists(album)) return false;
            return std::distance(fs::directory_iterator(album), fs::directory_iterator()) == 2;
        },
        60 * 10));
    ASSERT_TRUE(h.StepUntil([&] { return TipShown(TipType::Download); }, 60 * 2));

    // Plays the part of a video watched to the end. It calls done(true) at once, so the checks
    // after OnClickRemoveLogo need no steps in between.
    UIManager::RewardVideo = [](IR_CALLBACK_RewardVideo done, const std::string&,
                                const std::string& xScene) {
        EXPECT_EQ(xScene, "RemoveLog");
        done(true);
    };
    card->OnClickRemoveLogo();
    EXPECT_TRUE(DataManager::HasRemoveWaterMark(kPicture));
    EXPECT_FALSE(card->BtnRemoveLogo->activeSelf());
    // Without this the wait below would end at once on the path left by the first share.
    fs::remove(dir / "opened");
    card->OnClickShare();
    ASSERT_TRUE(h.StepUntil([&] { return !Opened().empty(); }, 60 * 10));
    const std::string plain = GraphPanel::HDPath(kPicture, false);
    EXPECT_EQ(Opened(), plain);
    // The watermark sits in the lower-left corner of the marked image only.
    const engine::Color32 marked = Corner(logo), clean = Corner(plain);
    // One differing channel is enough, since a mark may leave the others as they were.
    EXPECT_TRUE(marked.r != clean.r || marked.g != clean.g || marked.b != clean.b);
}

TEST_F(CardRoad, APictureThatCannotBeRenderedOrSavedFailsItsDownload) {
    // An entry made by hand with an ID that has no drawing. ShowComplete puts it straight on the
    // card, so the download fails while rendering, before any save.
    auto entry = std::make_shared<CGraphData>();
    entry->GraphID = "nowhere";
    entry->location = GraphLocation::Local;
    card->ShowComplete(entry, {}, {}, nullptr, {}, nullptr);
    h.StepSeconds(1.5);
    card->OnClickDownLoad();
    ASSERT_TRUE(h.StepUntil([&] { return TipShown(TipType::DownloadFailed); }, 60 * 3));
    // The first failure tip must be gone before the second part, or its wait would be met by the
    // old tip.
    ui->UTipPanel->HideTip();
    h.StepSeconds(1);

    // A gallery that cannot take the image is a failed download too.
    std::ofstream(dir / "not-a-folder") << "x";
    ::setenv("XDG_PICTURES_DIR", (dir / "not-a-folder").c_str(), 1);
    // This picture does render, so the failure now comes from saving: no folder can be made
    // beneath a plain file.
    OpenFinished();
    h.StepSeconds(1.5);
    card->OnClickDownLoad();
    ASSERT_TRUE(h.StepUntil([&] { return TipShown(TipType::DownloadFailed); }, 60 * 10));
}

TEST_F(CardRoad, RestartReopensThePictureEmptyDeleteClearsItAndCancelDoesNothing) {
    OpenFinished();
    card->ClosedPanel();
    ASSERT_TRUE(h.StepUntil([&] { return ui->uCoverPanel->gameObject()->activeSelf(); }, 60 * 5));
    ASSERT_FALSE(LocalFileManager::LoadPaintingProgress(kPicture).empty());
    // Waits for the confirm panel and presses one of its buttons. OnClickRestart is its yes for
    // both uses here, the restart and the delete.
    auto confirm = [&](bool yes) {
        ASSERT_TRUE(h.StepUntil(
            [&] { return ui->UConfirmPanel && ui->UConfirmPanel->gameObject()->activeSelf(); },
            60));
        if (yes)
            ui->UConfirmPanel->OnClickRestart();
        else
            ui->UConfirmPanel->OnClickClosed();
    };
    CGraphDataPtr entry = UIManager::FindEntry(kPicture);
    card->ShowComplete(entry, {}, {}, nullptr, {}, nullptr);
    h.StepSeconds(1);
    card->OnClickResetContinue();
    // The progress was checked as non-empty above, so finding it still there afterwards shows that
    // cancelling kept it.
    confirm(false);
    h.StepSeconds(1);
    EXPECT_TRUE(card->gameObject()->activeSelf()) << "cancel runs nothing";
    EXPECT_FALSE(LocalFileManager::LoadPaintingProgress(kPicture).empty());

    card->OnClickResetContinue();
    confirm(true);
    CWSVGManager* m = Painting();
    ASSERT_NE(m, nullptr);
    // The percentage and the blocks are checked separately, because a reset number could still
    // leave coloured blocks behind.
    EXPECT_EQ(m->graphData->CompletePercent, 0);
    for (const auto& g : m->ListSVGColorGroup)
        for (const auto& b : g->ListBlock) EXPECT_FALSE(b->Flag_Color) << "reopened empty";

    // Finished again, then deleted from its card: home shows, progress and snapshot gone.
    m->QuickCompletedGraph();
    ASSERT_TRUE(
        h.StepUntil([&] { return card->Current == GraphPanel::View::AnimationComplete; }, 60 * 20));
    const fs::path snapshot = engine::Paths::Current().data / (std::string(kPicture) + "c.png");
    // The snapshot must exist here, or its absence after the delete would prove nothing.
    ASSERT_TRUE(fs::exists(snapshot));
    card->ShowComplete(entry, {}, {}, nullptr, {}, nullptr);
    h.StepSeconds(1);
    card->OnClickDelete();
    confirm(true);
    h.StepSeconds(0.5);
    EXPECT_TRUE(ui->uCoverPanel->gameObject()->activeSelf());
    EXPECT_FALSE(card->gameObject()->activeSelf());
    GraphDataPtr record = DataManager::LoadGraphData(kPicture, false);
    // A removed record and one set back to 0 percent both count as deleted.
    EXPECT_TRUE(!record || record->CompletePercent == 0);
    EXPECT_TRUE(LocalFileManager::LoadPaintingProgress(kPicture).empty());
    EXPECT_FALSE(fs::exists(snapshot));
}

// Full-size frames of the card in both languages: loading, the unlock offer, the finished
// card after its replay and the celebration. The PNGs go to $TESSERA_SCREENSHOT_DIR (else a
// folder in the system temp folder). Full-size frames are slow to draw here: the test runs
// when a folder is asked for.
struct CardShots : CardRoad {
    NoUpdateNotes noNotes;  // nor do the update notes
    CardShots() { width = 1080, height = 1920, takeGift = true; }
    // Checks the variable before the base SetUp, so a skipped run starts no game and no renderer.
    void SetUp() override {
        if (!std::getenv("TESSERA_SCREENSHOT_DIR")) GTEST_SKIP() << "no TESSERA_SCREENSHOT_DIR";
        CardRoad::SetUp();
    }
    // Steps once more before saving, so that the picture includes changes made since the last
    // frame.
    void Shot(const std::string& name) {
        h.Step();
        shell_test::SaveShot(h.engine().Service<engine::Renderer>(), name);
    }
};

TEST_F(CardShots, LoadingUnlockFinishedAndCelebrationInBothLanguages) {
    // The first element spells out the pair type, and the bare braces of the second take it from
    // there.
    for (auto [language, tag] : {std::pair{"English", "en"}, {"Chinese (Simplified)", "zh"}}) {
        SCOPED_TRACE(tag);
        LocalizationManager::SetCurrentLanguage(language);
        CGraphDataPtr entry = UIManager::FindEntry(kPicture);
        ASSERT_TRUE(entry);
        card->ShowAdsGet(entry, {300, 600}, {300, 300}, nullptr, {300, 300}, nullptr);
        h.StepSeconds(1.2);
        Shot(std::string("card-unlock-") + tag);
        card->ClosedPanel();
        h.StepSeconds(1);
        ui->ShowLoadingGraphPanel();
        // The shot is taken 1.1 seconds into loading, and only afterwards does Painting() wait for
        // the picture to open; waiting first would miss the loading view.
        card->ShowLoading(entry, {300, 600}, {300, 300}, nullptr, {300, 300}, nullptr);
        h.StepSeconds(1.1);
        Shot(std::string("card-loading-") + tag);
        ASSERT_NE(Painting(), nullptr);
        h.StepSeconds(3);
        CWSVGManager::ShareInstance->QuickCompletedGraph();
        ASSERT_TRUE(h.StepUntil([&] { return card->CompletePS->activeInHierarchy(); }, 60 * 20));
        h.StepSeconds(1.3);
        Shot(std::string("card-celebration-") + tag);
        card->ClosedPanel();
        ASSERT_TRUE(h.StepUntil([&] { return ui->uCoverPanel->gameObject()->activeSelf(); }, 600));
        h.StepSeconds(2);
        card->ShowComplete(entry, {300, 600}, {300, 300}, nullptr, {300, 300}, nullptr);
        // The record button turning active serves as the sign that the replay has ended.
        // BottomAnchors and Replay are tested first because they may not be set yet.
        ASSERT_TRUE(h.StepUntil(
            [&] {
                return card->BottomAnchors && card->Replay &&
                       card->Replay->BtnRecord->gameObject()->activeSelf();
            },
            60 * 15));
        h.StepSeconds(0.8);
        Shot(std::string("card-finished-") + tag);
        card->ClosedPanel();
        h.StepSeconds(1);
        // Removes the finished record, so that the second language does not begin with a picture
        // already completed by the first.
        DataManager::DeleteGraphData(kPicture, false);
    }
}

}  // namespace
