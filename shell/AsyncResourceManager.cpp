/*
 * Copies a template under a parent by its resource path, or hands back only the template's path.
 * The immediate load goes straight to the source. The two background loads start a coroutine on
 * `executor`, which asks the source once and then polls the request frame by frame until it is
 * done or the time limit passes. Failure reaches the callback as null or an empty string, whether
 * the routine could not start, the time ran out or the template was not found.
 */
#include "shell/AsyncResourceManager.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace {

void LogTimeout(const std::string& path, float limit) {
    engine::Log::Error(
        fmt::format("Loading resource at {0} timed out after {1} seconds.", path, limit));
}

// The copy stretched over its parent at its sibling index, active.
engine::GameObject* Place(TemplateSource& source, const std::string& asset,
                          engine::GameObject* parent, int Sibling) {
    engine::GameObject* copy = source.Instantiate(asset, parent);
    if (!copy) return nullptr;
    if (copy->Parent() != parent) copy->SetParent(parent);
    if (auto* rt = engine::RectOf(copy)) {
        // Zero offsets put the copy's corners on its anchors. The anchors themselves are left as
        // the template has them, so the copy covers the parent only if they are stretched.
        rt->SetLocalScale({1, 1, 1});
        rt->SetOffsetMin({0, 0});
        rt->SetOffsetMax({0, 0});
    }
    copy->SetSiblingIndex(Sibling);
    copy->SetActive(true);
    return copy;
}

}  // namespace

engine::GameObject* AsyncResourceManager::LoadSync(const std::string& resourcePath,
                                                   engine::GameObject* parent, int Sibling) {
    std::string asset = source->Load(resourcePath);
    if (asset.empty()) return nullptr;
    return Place(*source, asset, parent, Sibling);
}

bool AsyncResourceManager::Start(engine::Routine routine) {
    engine::Behaviour* runner = executor.Get();
    if (!runner) {
        engine::Log::Error("AsyncResourceManager: no executor to load on");
        return false;
    }
    return runner->StartRoutine(std::move(routine)).Valid();
}

void AsyncResourceManager::LoadResourceAsyncWithFullProcessAsync(const std::string& resourcePath,
                                                                 engine::GameObject* parent,
                                                                 int Sibling, Done onComplete) {
    // Whether a parent was asked for travels as its own flag, because a reference to a destroyed
    // parent reads the same as one made from null. When the start is refused, the callback runs
    // before this call returns.
    if (!Start(FullProcess(source, timeout, resourcePath, engine::Ref<engine::GameObject>(parent),
                           parent != nullptr, Sibling, onComplete)) &&
        onComplete)
        onComplete(nullptr);
}

engine::Routine AsyncResourceManager::FullProcess(std::shared_ptr<TemplateSource> src, float limit,
                                                  std::string path,
                                                  engine::Ref<engine::GameObject> parent,
                                                  bool hasParent, int Sibling, Done onComplete) {
    TemplateRequestPtr request = src->LoadAsync(path);
    float waited = 0;
    for (;;) {
        co_await engine::NextFrame();
        // Done is tested before the clock, so a request that finishes on the very frame that
        // passes the limit still counts. A null request never leaves the loop here and ends at the
        // time limit.
        if (request && request->isDone) break;
        waited += engine::Time::deltaTime();
        // With a limit of 5 and frames of 2 seconds, `waited` goes 2, 4, 6 and the third frame
        // gives up.
        if (waited > limit) {
            LogTimeout(path, limit);
            if (onComplete) onComplete(nullptr);
            co_return;
        }
    }
    engine::GameObject* copy = nullptr;
    if (request->asset.empty()) {
        engine::Log::Error("Failed to load resource");
    } else if (hasParent && !parent) {
        engine::Log::Error("Failed to load resource " + path + ": its parent is gone");
    } else {
        copy = Place(*src, request->asset, parent.Get(), Sibling);
        if (!copy) engine::Log::Error("Failed to load resource");
    }
    if (onComplete) onComplete(copy);
}

void AsyncResourceManager::LoadResourceAsync(const std::string& resourcePath,
                                             std::function<void(const std::string&)> onComplete) {
    if (!Start(LoadOnly(source, timeout, resourcePath, onComplete)) && onComplete) onComplete({});
}

engine::Routine AsyncResourceManager::LoadOnly(std::shared_ptr<TemplateSource> src, float limit,
                                               std::string path,
                                               std::function<void(const std::string&)> onComplete) {
    TemplateRequestPtr request = src->LoadAsync(path);
    float waited = 0;
    for (;;) {
        co_await engine::NextFrame();
        if (request && request->isDone) break;
        engine::Log::Info(
            fmt::format("Loading progress: {0}%", request ? request->progress * 100 : 0));
        waited += engine::Time::deltaTime();
        if (waited > limit) {
            LogTimeout(path, limit);
            if (onComplete) onComplete({});
            co_return;
        }
    }
    // An empty path is logged and still passed on, so the callback sees the same value as after a
    // timeout.
    if (request->asset.empty()) engine::Log::Error("Failed to load resource at " + path);
    if (onComplete) onComplete(request->asset);
}
