#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
struct Recorder : Behaviour {
    std::vector<std::string>* out;
    explicit Recorder(std::vector<std::string>* o) : out(o) {}
    void Awake() override { out->push_back(name() + ".Awake"); }
    void OnEnable() override { out->push_back(name() + ".OnEnable"); }
    void Start() override { out->push_back(name() + ".Start"); }
    void Update() override { out->push_back(name() + ".Update"); }
    void LateUpdate() override { out->push_back(name() + ".LateUpdate"); }
    void OnDisable() override { out->push_back(name() + ".OnDisable"); }
    void OnDestroy() override { out->push_back(name() + ".OnDestroy"); }
};
}  // namespace

TEST(Lifecycle, CallbacksInDocumentedOrder) {
    std::vector<std::string> calls;  // outlives the harness, which destroys the recorders
    test::Harness h;
    auto* a = GameObject::Create("A");
    a->AddComponent<Recorder>(&calls);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    h.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update",
                                               "A.LateUpdate"}));
    calls.clear();
    a->SetActive(false);
    h.Step();
    a->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.OnDisable", "A.OnEnable"}));
    calls.clear();
    Destroy(a);
    EXPECT_TRUE(calls.empty()) << "destroy waits for the end of the frame";
    h.Step();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

TEST(Lifecycle, InactiveObjectWakesAtFirstActivation) {
    std::vector<std::string> calls;  // outlives the harness, which destroys the recorders
    test::Harness h;
    auto* parent = GameObject::Create("P");
    parent->SetActive(false);
    auto* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>(&calls);
    h.Step();
    EXPECT_TRUE(calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
    child->GetComponent<Recorder>()->SetEnabled(false);
    h.Step();
    EXPECT_EQ(calls.back(), "C.OnDisable") << "a disabled component gets no Start or Update";
}

namespace {
// Moves its object behind its siblings when shown, as a counter that must stay on top does.
struct ToBack : Recorder {
    using Recorder::Recorder;
    void OnEnable() override {
        Recorder::OnEnable();
        gameObject()->SetAsLastSibling();
    }
};
}  // namespace

TEST(Lifecycle, AChildThatMovesItselfWhenShownMakesTheParentSkipNoSibling) {
    std::vector<std::string> calls;  // outlives the harness, which destroys the recorders
    test::Harness h;
    auto* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject::Create("A", parent)->AddComponent<ToBack>(&calls);
    GameObject::Create("B", parent)->AddComponent<Recorder>(&calls);
    GameObject::Create("C", parent)->AddComponent<Recorder>(&calls);
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable",
                                               "C.Awake", "C.OnEnable"}));
}

TEST(Lifecycle, ConstructionScopeDefersAwakeUntilAllComponentsExist) {
    std::vector<std::string> calls;  // outlives the harness, which destroys the recorders
    test::Harness h;
    struct Needs : Component {
        bool sawPeer = false;
        void Awake() override { sawPeer = gameObject()->GetComponent<Recorder>() != nullptr; }
    };
    Needs* needs;
    {
        Engine::ConstructionScope scope;
        auto* o = GameObject::Create("O");
        needs = o->AddComponent<Needs>();
        o->AddComponent<Recorder>(&calls);
        EXPECT_TRUE(calls.empty());
    }
    EXPECT_TRUE(needs->sawPeer);
    EXPECT_EQ(calls, (std::vector<std::string>{"O.Awake", "O.OnEnable"}));
}

TEST(Lifecycle, RefReadsNullOnceDestroyedAtEndOfFrame) {
    test::Harness h;
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent);
    auto* comp = child->AddComponent<Behaviour>();
    Ref<GameObject> parentRef(parent), childRef(child);
    Ref<Behaviour> compRef(comp);
    Destroy(parent);
    EXPECT_TRUE(childRef) << "still there until the frame ends";
    h.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(compRef.Get(), nullptr);
}

TEST(Lifecycle, ExceptionInUpdateIsReportedAndFrameGoesOn) {
    std::vector<std::string> calls;
    test::Harness h;
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("R")->AddComponent<Recorder>(&calls);
    LogCapture log;
    h.Step();
    auto entries = log.Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].type, LogType::Exception);
    EXPECT_EQ(entries[0].message, "boom");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "R.Update"), calls.end());
}

TEST(Lifecycle, SiblingOrderAndReparenting) {
    std::vector<std::string> calls;  // outlives the harness, which destroys the recorders
    test::Harness h;
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root);
    auto* b = GameObject::Create("b", root);
    auto* c = GameObject::Create("c", root);
    c->SetAsFirstSibling();
    EXPECT_EQ(root->Child(0), c);
    EXPECT_EQ(b->SiblingIndex(), 2);
    auto* other = GameObject::Create("other");
    other->SetActive(false);
    a->AddComponent<Recorder>(&calls);
    a->SetParent(other);
    EXPECT_EQ(calls.back(), "a.OnDisable");
    EXPECT_EQ(other->Find("a"), a);
    EXPECT_EQ(h.engine().Scenes().ActiveScene()->Find("root/b"), b);
    root->SetParent(b);  // refused: b is below root
    EXPECT_EQ(root->Parent(), nullptr);
}

// Refs read object state that only the main thread changes; debug builds stop a worker that
// uses one.
TEST(Lifecycle, RefIsMainThreadOnlyInDebugBuilds) {
#if defined(NDEBUG) && !defined(TESSERA_THREAD_CHECKS)
    GTEST_SKIP() << "checked in debug builds only";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    test::Harness h;
    Ref<GameObject> ref(GameObject::Create("object"));
    EXPECT_TRUE(ref);
    Ref<GameObject> copy;
    std::thread([&] { copy = ref; }).join();  // copies are fine anywhere
    EXPECT_EQ(copy, ref);
    EXPECT_DEATH(std::thread([&] { (void)ref.Get(); }).join(), "Ref used off the main thread");
#endif
}
