/*
 * Drives the two authoring components inside a headless UI scene, as a user of the scene would:
 * set the fields, activate the object, step once, then look at the component, the log and the
 * files. ToolScene supplies the scene and reads and writes under its data folder, which is where
 * the components' paths such as "/art/cat.svg" lead. Later steps in each test call the component's
 * methods directly and build on the state that the start left behind.
 */
#include "AuthoringFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UITestScene.h"
#include "tools/svg-authoring/CWSVGSources.h"
#include "tools/svg-authoring/MergeColor.h"

using namespace authoring_test;

namespace {

// Two top-level parts with three fills. The greys of block1, 0x40 and 0x42, are two steps apart,
// so a tolerance of 2/255 joins them, while the black belongs to the line part.
constexpr const char* kDrawing =
    R"(<svg id="cat" width="2048" height="2048" viewBox="0 0 2048 2048" xml:space="preserve">
<g id="block1"><path style="fill:#404040;" d="M0 0H9V9Z"/><path style="fill:#424242;" d="M0 0H9V9Z"/></g>
<g id="line"><path style="fill:#000000;" d="M0 0H9V9Z"/></g>
</svg>)";

struct ToolScene {
    engine::test::UIScene scene;
    fs::path data() const { return scene.harness.dataDir(); }
    void Put(const std::string& name, const std::string& text) {
        fs::create_directories((data() / name).parent_path());
        // ASSERT_TRUE needs a void function and leaves only Put when it fails; the calling test
        // goes on.
        ASSERT_TRUE(engine::WriteFileAtomic(data() / name, text));
    }
    // A file that is absent reads as "<missing>", so a comparison fails with a readable text.
    std::string Get(const std::string& name) {
        return engine::ReadFile(data() / name).value_or("<missing>");
    }
};

// A one-triangle sprite standing for an imported part.
engine::SpritePtr PartSprite() {
    auto s = engine::Sprite::Create("part", nullptr, {0, 0, 2048, 2048}, {1024, 1024}, 1);
    // One position, one UV and one colour for each of the three corners. EXPECT_TRUE is used
    // because ASSERT_TRUE cannot stand in a function that returns a value.
    EXPECT_TRUE(s->SetGeometry({{0, 0}, {100, 0}, {0, 100}}, {{0, 0}, {0, 0}, {0, 0}}, {0, 1, 2},
                               {{0, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}}));
    return s;
}

TEST(CWSVGSources, SplitsOnStartAndPreviewsThePartsAsLineLayers) {
    engine::Log::SetEcho(false);
    ToolScene t;
    t.Put("art/cat.svg", kDrawing);
    std::vector<std::string> asked;
    Calderwyn::CWSVGSources::LoadSprite = [&](const std::string& path) {
        asked.push_back(path);
        return path == "Parts/cat0" ? PartSprite() : nullptr;
    };
    engine::LogCapture log;
    auto* go = engine::CreateUIObject("Sources", t.scene.root);
    // Inactive while the fields are filled in, so that the start, which comes with activation and
    // the step, sees them.
    go->SetActive(false);
    auto* tool = go->AddComponent<Calderwyn::CWSVGSources>();
    tool->Path = "/art/cat.svg";
    // SavePath and LoadPath are prefixes: the part's index is appended, giving parts/cat0.svg on
    // disk and "Parts/cat0", without an extension, for the loader.
    tool->SavePath = "/parts/cat";
    tool->LoadPath = "Parts/cat";
    tool->GraphRoot = t.scene.Box("GraphRoot", nullptr, {2048, 2048})->gameObject();
    go->SetActive(true);
    t.scene.harness.Step();

    EXPECT_EQ(tool->ListPath.size(), 2u);
    EXPECT_NE(t.Get("parts/cat0.svg").find("<g id=\"block1\">"), std::string::npos);
    EXPECT_NE(t.Get("parts/cat1.svg").find("<g id=\"line\">"), std::string::npos);
    EXPECT_TRUE(log.Contains("fileName:" + (t.data() / "parts/cat1.svg").string()));
    EXPECT_EQ(t.Get("art/cat.svg"), kDrawing);  // the source keeps even its markers
    EXPECT_EQ(asked, (std::vector<std::string>{"Parts/cat0", "Parts/cat1"}));
    ASSERT_EQ(tool->listsvg.size(), 2u);
    Calderwyn::CWSVGIMAGE* first = tool->listsvg[0].Get();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->flag_Line);
    EXPECT_TRUE(first->sprite());
    // A part whose sprite could not be loaded still gets its layer, which keeps listsvg in step
    // with the parts.
    EXPECT_FALSE(tool->listsvg[1]->sprite());
    EXPECT_EQ(first->gameObject()->Parent(), tool->GraphRoot.Get());
    EXPECT_FALSE(first->flag_Fill);
    t.scene.harness.StepSeconds(1.1);

    // A second run finds its own parts and leaves them unless forced; a bad drawing keeps them.
    EXPECT_EQ(tool->GetPathCount("/art/cat.svg"), 2);
    EXPECT_TRUE(log.Contains("exists; --force replaces it"));
    t.Put("art/bad.svg", "<svg id=\"x\"><g id=\"block\">");
    // With force on, the existing parts cannot be the reason for the refusal, so it must come from
    // the unclosed elements.
    tool->Flag_Force = true;
    EXPECT_FALSE(tool->LoadXML("/art/bad.svg"));
    EXPECT_TRUE(log.Contains("not an XML document"));
    EXPECT_EQ(tool->ListPath.size(), 2u);
    // The loader is static and its lambda refers to the local list of requests, so it must not
    // outlive this test.
    Calderwyn::CWSVGSources::LoadSprite = nullptr;
}

TEST(MergeColor, MergesOnStartAndWritesOnlyWhenAsked) {
    engine::Log::SetEcho(false);
    ToolScene t;
    t.Put("art/cat.svg", kDrawing);
    engine::LogCapture log;
    auto* go = engine::CreateUIObject("Merge", t.scene.root);
    go->SetActive(false);
    auto* tool = go->AddComponent<Calderwyn::MergeColor>();
    tool->Path = "/art/cat.svg";
    tool->SavePath = "/art/cat-merged.svg";
    tool->offset = 2 / 255.0f;
    go->SetActive(true);
    t.scene.harness.Step();

    // The drawing has three fills, but the black one sits in the line part and is not collected.
    EXPECT_EQ(tool->ListSrcColor.size(), 2u);
    ASSERT_EQ(tool->ListColorGroup.size(), 1u);
    // The log gives the number of colours before merging (2) and after it (1).
    EXPECT_TRUE(log.Contains("合并前 2"));
    EXPECT_TRUE(log.Contains("合并后 1"));
    EXPECT_TRUE(log.Contains("idblock1"));
    EXPECT_FALSE(fs::exists(t.data() / "art/cat-merged.svg"));
    EXPECT_EQ(t.Get("art/cat.svg"), kDrawing);

    // 0x43 is three steps from 0x40 but one from 0x42; being near one member is enough. 0x50 is
    // beyond the tolerance of both.
    EXPECT_EQ(tool->FindGroup(engine::Color32{0x43, 0x43, 0x43}), &tool->ListColorGroup[0]);
    EXPECT_EQ(tool->FindGroup(engine::Color32{0x50, 0x50, 0x50}), nullptr);

    // Until this flag is set the merge stays in memory; now the same call also writes the file,
    // with 0x41 as the mean of 0x40 and 0x42.
    tool->flag_Write = true;
    ASSERT_TRUE(tool->LoadXML("/art/cat.svg"));
    EXPECT_NE(t.Get("art/cat-merged.svg").find("fill:#414141;"), std::string::npos);
    // Output and source are now the same file, which is refused even with force.
    tool->SavePath = tool->Path;
    tool->flag_Force = true;
    EXPECT_FALSE(tool->LoadXML("/art/cat.svg"));
    EXPECT_EQ(t.Get("art/cat.svg"), kDrawing);
}

}  // namespace
