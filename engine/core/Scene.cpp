/*
 * Turns registered builder functions into loaded scenes and takes them down again. Immediate and
 * queued loads meet in Build, which runs the builder, unloads the other scenes in single mode and
 * sends the loaded notice. Queued loads and unloads wait in pending_ until ProcessPending runs
 * them in the order they were asked for. loaded_ owns the scenes, while active_ and building_ are
 * plain pointers into that set which tell CreationScene where a new root goes. Teardown goes
 * through Unload and DestroyRoots, which has the engine destroy each root before the scene itself
 * is freed.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Guard.h"
#include "engine/log/Log.h"

namespace engine {

Scene::~Scene() {
    roots_.clear();
}

GameObject* Scene::Root(int index) const {
    if (index < 0 || index >= RootCount()) return nullptr;
    return roots_[static_cast<size_t>(index)].get();
}

// Splits at the first slash: for "ui/panel/ok" the root must be named "ui", and its own Find is
// given "panel/ok".
GameObject* Scene::Find(const std::string& path) const {
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto& root : roots_) {
        if (root->name() != first) continue;
        if (slash == std::string::npos) return root.get();
        // Several roots may share a name, so a miss under one moves on to the next.
        if (auto* found = root->Find(std::string_view(path).substr(slash + 1))) return found;
    }
    return nullptr;
}

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    // Registering a build index again replaces its earlier entry. Names are not compared, so a
    // lookup by name takes the first entry that matches.
    std::erase_if(entries_, [&](const EntryPtr& e) { return e->buildIndex == buildIndex; });
    entries_.push_back(
        std::make_shared<const Entry>(Entry{buildIndex, std::move(name), std::move(builder)}));
}

bool SceneManager::IsRegistered(int buildIndex) const {
    return FindEntry(buildIndex) != nullptr;
}

SceneManager::EntryPtr SceneManager::FindEntry(int buildIndex) const {
    for (auto& e : entries_)
        if (e->buildIndex == buildIndex) return e;
    return nullptr;
}

SceneManager::EntryPtr SceneManager::FindEntry(const std::string& name) const {
    for (auto& e : entries_)
        if (e->name == name) return e;
    return nullptr;
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    EntryPtr entry = FindEntry(buildIndex);
    if (!entry) {
        Log::Error(fmt::format("Scene with build index {} is not registered", buildIndex));
        return nullptr;
    }
    return LoadNowOrAtEndOfFrame(std::move(entry), mode);
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    EntryPtr entry = FindEntry(name);
    if (!entry) {
        Log::Error("Scene '" + name + "' is not registered");
        return nullptr;
    }
    return LoadNowOrAtEndOfFrame(std::move(entry), mode);
}

Scene* SceneManager::LoadNowOrAtEndOfFrame(EntryPtr entry, LoadSceneMode mode) {
    Engine* engine = Engine::Current();
    // Only a single-mode load unloads other scenes, so an additive one can be built at once even
    // in the middle of a frame.
    if (mode != LoadSceneMode::Single || !engine || !engine->InFrame())
        return Build(std::move(entry), mode);
    // The caller gets this pointer now, and Build later fills the same Scene object, so the
    // pointer stays good for the scene that is loaded.
    auto scene = std::make_unique<Scene>(entry->name, entry->buildIndex);
    Scene* raw = scene.get();
    pending_.push_back({true, std::move(entry), nullptr, mode, nullptr, std::move(scene)});
    return raw;
}

Scene* SceneManager::Build(EntryPtr held, LoadSceneMode mode, std::unique_ptr<Scene> prepared) {
    const Entry& entry = *held;
    // The scene joins loaded_ before its builder runs, so lookups by name or index already find it
    // while isLoaded() is still false.
    loaded_.push_back(prepared ? std::move(prepared)
                               : std::make_unique<Scene>(entry.name, entry.buildIndex));
    Scene* scene = loaded_.back().get();
    {
        // The held-back Awake and OnEnable run when this scope closes. The single-mode unloads
        // therefore sit inside the block and the loaded notice after it.
        Engine::ConstructionScope scope;
        // Saved and put back because a builder may load another scene, which nests Build; the
        // outer scene must go on receiving its own roots afterwards.
        Scene* previous = building_;
        building_ = scene;
        bool built = Guarded("scene builder " + entry.name, [&] { entry.builder(*scene); });
        building_ = previous;
        if (!built) {
            // Nothing it made has woken yet, so it goes without a callback.
            Log::Error("Scene '" + entry.name + "' failed to build; it is not loaded");
            DestroyRoots(*scene);
            auto it = std::find_if(loaded_.begin(), loaded_.end(),
                                   [scene](auto& s) { return s.get() == scene; });
            // Kept, never loaded: a deferred load has handed its pointer out already.
            failed_.push_back(std::move(*it));
            loaded_.erase(it);
            return nullptr;
        }
        scene->loaded_ = true;
        if (mode == LoadSceneMode::Single) {
            // LoadedScenes returns a new vector, which Unload needs here because it erases from
            // loaded_ during the loop.
            for (Scene* s : LoadedScenes())
                if (s != scene) Unload(s);
            // Set after the unloads, since Unload points active_ at the first remaining scene when
            // the active one goes.
            active_ = scene;
        } else if (!active_) {
            active_ = scene;
        }
    }
    // Runs over a copy, so a listener that adds or removes listeners does not disturb the loop.
    // One added during the round first hears of the next load, and one removed during it is still
    // called this time.
    for (auto& entry : std::vector(loadedListeners_))
        Guarded("scene loaded notice", [&] { entry.second(*scene, mode); });
    return scene;
}

AsyncOperationPtr SceneManager::QueueLoad(EntryPtr entry, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!entry) {
        op->isDone = op->failed = true;
        return op;
    }
    pending_.push_back({true, std::move(entry), nullptr, mode, op, nullptr});
    return op;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    EntryPtr entry = FindEntry(buildIndex);
    if (!entry) Log::Error(fmt::format("Scene with build index {} is not registered", buildIndex));
    return QueueLoad(std::move(entry), mode);
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    EntryPtr entry = FindEntry(name);
    if (!entry) Log::Error("Scene '" + name + "' is not registered");
    return QueueLoad(std::move(entry), mode);
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(int buildIndex) {
    return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex));
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(Scene* scene) {
    // The persistent scene is marked loaded as well, so it needs its own test to be kept from
    // unloading.
    if (!scene || !scene->loaded_ || scene == &persistent_) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({false, nullptr, scene, LoadSceneMode::Additive, op, nullptr});
    return op;
}

void SceneManager::ProcessPending() {
    // The queue is taken whole first. Builders and callbacks may queue more work, which lands in
    // the emptied pending_ and waits for the next call instead of disturbing this loop.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) {
        bool failed = false;
        if (p.load) {
            failed = Build(p.entry, p.mode, std::move(p.prepared)) == nullptr;
        } else {
            // An earlier entry of this batch may have unloaded the scene already, so the pointer
            // is looked up among the loaded scenes before it is used. An unload that finds nothing
            // to do still ends as a success.
            auto loaded = LoadedScenes();
            if (std::find(loaded.begin(), loaded.end(), p.scene) != loaded.end()) Unload(p.scene);
        }
        if (!p.op) continue;
        p.op->failed = failed;
        // A failed load ends with progress 0 and isDone true, so code that waits for progress to
        // reach 1 would wait forever.
        p.op->progress = failed ? 0 : 1;
        p.op->isDone = true;
    }
}

void SceneManager::DestroyRoots(Scene& scene) {
    Engine& engine = Engine::Get();
    // Callbacks of the dying objects may make new roots; a few rounds take those too, and
    // whatever still stands after them (or is left dead) is dropped, so this always ends.
    constexpr int kRounds = 8;
    // Rounds 0 to 7 destroy what stands at their start; if roots are still left when round reaches
    // 8, the list is simply cleared.
    for (int round = 0; !scene.roots_.empty(); ++round) {
        if (round == kRounds) {
            Log::Error(fmt::format("Scene '{}': {} objects made while it unloaded are dropped",
                                   scene.name_, scene.roots_.size()));
            scene.roots_.clear();
            return;
        }
        // Weak references, because destroying one root can run callbacks that destroy a later one,
        // which then reads null and is skipped.
        std::vector<Ref<GameObject>> roots;
        for (auto& root : scene.roots_) roots.emplace_back(root.get());
        for (auto& root : roots)
            if (GameObject* o = root.Get()) engine.DestroyNow(o);
        std::erase_if(scene.roots_, [](auto& root) { return !root->Alive(); });
    }
}

void SceneManager::Unload(Scene* scene, bool notify) {
    // Cleared first, so callbacks of the dying objects see isLoaded() false and a further
    // UnloadSceneAsync of this scene returns null.
    scene->loaded_ = false;
    DestroyRoots(*scene);
    auto it =
        std::find_if(loaded_.begin(), loaded_.end(), [scene](auto& s) { return s.get() == scene; });
    if (it == loaded_.end()) return;
    // Takes ownership out of loaded_ so that the scene outlives its removal from the list; the
    // listeners below still receive it, and it is freed on return.
    std::unique_ptr<Scene> gone = std::move(*it);
    loaded_.erase(it);
    if (active_ == scene) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
    if (!notify) return;
    for (auto& entry : std::vector(unloadedListeners_))
        Guarded("scene unloaded notice", [&] { entry.second(*gone); });
}

void SceneManager::UnloadAll() {
    pending_.clear();
    // The engine is going: nobody is told.
    while (!loaded_.empty()) Unload(loaded_.back().get(), false);
    // The persistent scene is not in loaded_, so the loop above leaves it alone and its roots are
    // destroyed here, last.
    DestroyRoots(persistent_);
}

int SceneManager::AddLoadedListener(LoadedListener listener) {
    // Both listener lists draw ids from the same counter, so an id is never shared between them.
    loadedListeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void SceneManager::RemoveLoadedListener(int id) {
    std::erase_if(loadedListeners_, [id](auto& l) { return l.first == id; });
}

int SceneManager::AddUnloadedListener(UnloadedListener listener) {
    unloadedListeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void SceneManager::RemoveUnloadedListener(int id) {
    std::erase_if(unloadedListeners_, [id](auto& l) { return l.first == id; });
}

void SceneManager::MoveRoot(GameObject* root, Scene& to) {
    Scene* from = root->GetScene();
    if (from == &to) return;
    auto& list = from->roots_;
    auto it = std::find_if(list.begin(), list.end(), [root](auto& p) { return p.get() == root; });
    // Children are not in roots_, so a call for a non-root object changes nothing.
    if (it == list.end()) return;
    to.roots_.push_back(std::move(*it));
    list.erase(it);
    root->scene_ = &to;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (auto& s : loaded_)
        if (s->buildIndex_ == buildIndex) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (auto& s : loaded_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

Scene* SceneManager::ActiveScene() const {
    return active_;
}
void SceneManager::SetActiveScene(Scene* scene) {
    active_ = scene;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (auto& s : loaded_) scenes.push_back(s.get());
    return scenes;
}

std::vector<Scene*> SceneManager::AllScenes() {
    auto scenes = LoadedScenes();
    scenes.push_back(&persistent_);
    return scenes;
}

Scene* SceneManager::CreationScene() {
    if (building_) return building_;
    if (!active_) {
        // Objects made before any scene was loaded (tests, tools) get a scene of their own.
        loaded_.push_back(std::make_unique<Scene>("Untitled", -1));
        active_ = loaded_.back().get();
        // Marked by hand because Build does not run for this scene; no loaded notice goes out for
        // it either.
        active_->loaded_ = true;
    }
    return active_;
}

}  // namespace engine
