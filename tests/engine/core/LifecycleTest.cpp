#include <gtest/gtest.h>

#include "engine/core/Engine.h"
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
    test::Harness h;
    std::vector<std::string> calls;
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
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Update", "A.LateUpdate", "A.OnDisable",
                                               "A.OnDestroy"}));
}
