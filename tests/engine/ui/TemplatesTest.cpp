#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"

using namespace engine;

namespace {
// Awake sees its sibling component because the builder runs inside a construction scope.
struct NeedsImage : Behaviour {
    bool sawImage = false;
    void Awake() override { sawImage = gameObject()->GetComponent<Image>() != nullptr; }
};
}  // namespace

TEST(TemplatesTest, SyncAndAsyncInstantiation) {
    test::Harness h;
    Log::SetEcho(false);
    LogCapture log;
    auto& t = Templates::Get();
    t.Register("Prefabs/UI/Panel/TipPanel", [](GameObject* parent) {
        GameObject* o = CreateUIObject("TipPanel", parent);
        o->AddComponent<NeedsImage>();
        o->AddComponent<Image>();
        return o;
    });
    t.Register("Prefabs/Broken",
               [](GameObject*) -> GameObject* { throw std::runtime_error("bad"); });
    GameObject* root = CreateUIObject("Root");
    GameObject* made = t.Instantiate("Prefabs/UI/Panel/TipPanel", root);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), root);
    EXPECT_TRUE(made->GetComponent<NeedsImage>()->sawImage);
    EXPECT_EQ(t.Instantiate("Prefabs/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Template not found: Prefabs/Missing"));

    GameObject* asyncMade = nullptr;
    int failures = 0;
    auto op = t.InstantiateAsync("Prefabs/UI/Panel/TipPanel", root,
                                 [&](GameObject* o) { asyncMade = o; });
    t.InstantiateAsync("Prefabs/Broken", root, {}, [&] { ++failures; });
    EXPECT_FALSE(op->isDone) << "never in the calling frame";
    h.Step();
    EXPECT_TRUE(op->isDone);
    ASSERT_NE(asyncMade, nullptr);
    EXPECT_EQ(op->result.Get(), asyncMade);
    EXPECT_TRUE(asyncMade->GetComponent<NeedsImage>()->sawImage);
    EXPECT_EQ(failures, 1);

    // Over the per-frame budget with a time limit shorter than one frame: the late ones fail.
    t.maxBuildsPerFrame = 1;
    std::vector<InstantiateOperationPtr> ops;
    for (int i = 0; i < 3; ++i)
        ops.push_back(t.InstantiateAsync(
            "Prefabs/UI/Panel/TipPanel", root, {}, [&] { ++failures; }, 0.02));
    h.Step(3);
    EXPECT_FALSE(ops[0]->failed);
    EXPECT_TRUE(ops[1]->failed && ops[2]->failed);
    EXPECT_EQ(failures, 3);
    EXPECT_TRUE(log.Contains("time limit passed"));
    Log::SetEcho(true);
}

namespace {
std::weak_ptr<int> gBuilderToken;
bool gBuilderLostWhileRunning = false;
}  // namespace

// A builder may register templates while it runs, itself included (a template that sets up
// its variants on first use): it goes on running as it was, not on a slot that moved.
TEST(TemplatesTest, ABuilderMayRegisterTemplatesWhileItRuns) {
    test::Harness h;
    auto& t = Templates::Get();
    int grown = 0;
    t.Register("Prefabs/Grow", [&grown](GameObject* parent) {
        for (int i = 0; i < 50; ++i)
            Templates::Get().Register("Prefabs/Variant" + std::to_string(i),
                                      [](GameObject* p) { return CreateUIObject("Variant", p); });
        ++grown;  // a capture of the running builder, read after the list grew
        return CreateUIObject("Grow", parent);
    });
    auto token = std::make_shared<int>(7);
    gBuilderToken = token;
    t.Register("Prefabs/Self", [token = std::move(token)](GameObject* parent) {
        Templates::Get().Register("Prefabs/Self",
                                  [](GameObject* p) { return CreateUIObject("Replaced", p); });
        gBuilderLostWhileRunning = gBuilderToken.expired();
        return CreateUIObject("Self", parent);
    });
    ASSERT_NE(t.Instantiate("Prefabs/Grow"), nullptr);
    EXPECT_EQ(grown, 1);
    EXPECT_TRUE(t.IsRegistered("Prefabs/Variant49"));
    GameObject* self = t.Instantiate("Prefabs/Self");
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->name(), "Self");
    EXPECT_FALSE(gBuilderLostWhileRunning) << "the running builder was freed by its replacement";
    EXPECT_TRUE(gBuilderToken.expired()) << "and is freed once it has run";
    EXPECT_EQ(t.Instantiate("Prefabs/Self")->name(), "Replaced");
}
