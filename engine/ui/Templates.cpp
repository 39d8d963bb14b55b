/*
 * Keeps a list of builder functions keyed by path and runs them to make game objects, at once or
 * spread over frames. Instantiate is the shared core: it finds the builder, runs it guarded and
 * returns the object or null. Asynchronous requests wait in pending_ until the Input-stage frame
 * hook calls ProcessPending, which passes the due ones to Instantiate and reports through the
 * operation object and the callbacks.
 */
#include "engine/ui/Templates.h"

#include "engine/core/Engine.h"
#include "engine/log/Guard.h"
#include "engine/log/Log.h"

namespace engine {

Templates::Templates(Engine& engine) : engine_(engine) {
    // The hook captures this, so the destructor has to remove it before the object goes.
    hook_ = engine_.AddFrameHook(FrameStage::Input, [this] { ProcessPending(); });
}

Templates::~Templates() {
    engine_.RemoveFrameHook(hook_);
}

Templates& Templates::Get() {
    return Engine::Get().Service<Templates>();
}

void Templates::Register(std::string path, Builder builder) {
    if (path.empty() || !builder) {
        Log::Error("Template without a path or builder is not registered");
        return;
    }
    auto shared = std::make_shared<const Builder>(std::move(builder));
    for (auto& [p, b] : builders_)
        if (p == path) {
            // A second registration replaces the first. Swapping the pointer leaves a builder that
            // is running right now intact, because Instantiate holds its own share of it.
            b = std::move(shared);
            return;
        }
    builders_.emplace_back(std::move(path), std::move(shared));
}

Templates::BuilderPtr Templates::Find(const std::string& path) const {
    for (auto& [p, b] : builders_)
        if (p == path) return b;
    return nullptr;
}

bool Templates::IsRegistered(const std::string& path) const {
    return Find(path) != nullptr;
}

GameObject* Templates::Instantiate(const std::string& path, GameObject* parent) {
    BuilderPtr builder = Find(path);
    if (!builder) {
        Log::Error("Template not found: " + path);
        return nullptr;
    }
    GameObject* made = nullptr;
    bool ok = false;
    {
        Engine::ConstructionScope scope;
        ok = Guarded("Template " + path, [&] { made = (*builder)(parent); });
    }
    // ok is false when the builder did not run through, and true with a null result when it simply
    // returned nothing; the second case gets its own log line.
    if (!ok || !made) {
        if (ok) Log::Error("Template " + path + " built nothing");
        return nullptr;
    }
    return made;
}

InstantiateOperationPtr Templates::InstantiateAsync(const std::string& path, GameObject* parent,
                                                    std::function<void(GameObject*)> onDone,
                                                    std::function<void()> onFailed,
                                                    double timeLimitSeconds) {
    auto op = std::make_shared<InstantiateOperation>();
    // The parent is held as a Ref and may vanish while the request waits. hasParent records that
    // one was given, so a lost parent is not taken for a request without one.
    pending_.push_back({path, Ref<GameObject>(parent), parent != nullptr, std::move(onDone),
                        std::move(onFailed), engine_.Time().realtimeSinceStartup + timeLimitSeconds,
                        engine_.Time().frameCount, op});
    return op;
}

void Templates::Fail(Pending& p, const std::string& why) {
    Log::Error("Template " + p.path + " could not be instantiated: " + why);
    p.op->isDone = true;
    p.op->failed = true;
    if (p.onFailed) Guarded("Template failure callback", p.onFailed);
}

void Templates::ProcessPending() {
    auto& time = engine_.Time();
    int built = 0;
    std::vector<Pending> keep;
    // Taking the whole queue first lets callbacks call InstantiateAsync during the loop: they
    // append to the emptied pending_, not to the vector being walked.
    auto work = std::move(pending_);
    pending_.clear();
    for (auto& p : work) {
        if (p.frame >= time.frameCount) {
            keep.push_back(std::move(p));  // requested this frame: a later one builds it
            continue;
        }
        // Tested before the build limit, so a request held back by that limit can still time out.
        if (time.realtimeSinceStartup > p.deadline) {
            Fail(p, "time limit passed");
            continue;
        }
        if (built >= maxBuildsPerFrame) {
            keep.push_back(std::move(p));
            continue;
        }
        if (p.hasParent && !p.parent) {
            Fail(p, "its parent is gone");
            continue;
        }
        // Counted before the attempt, so failures use up the limit too. With a limit of 4 and six
        // due requests, four are tried and two wait.
        ++built;
        if (!IsRegistered(p.path)) {
            Fail(p, "no such template");
            continue;
        }
        GameObject* made = Instantiate(p.path, p.parent.Get());
        if (!made) {
            Fail(p, "the builder failed");
            continue;
        }
        p.op->isDone = true;
        p.op->result = made;
        if (p.onDone) Guarded("Template callback", [&] { p.onDone(made); });
    }
    for (auto& p : pending_) keep.push_back(std::move(p));  // queued by callbacks
    pending_ = std::move(keep);
}

}  // namespace engine
