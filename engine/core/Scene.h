#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    int RootCount() const { return static_cast<int>(roots_.size()); }
    GameObject* Root(int index) const;
    // A root object by name, or a path "root/child/...".
    GameObject* Find(const std::string& path) const;

  private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;
    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// The result of an asynchronous scene load or unload; done on a later frame. A load of a scene
// that is not registered, or whose builder throws, ends done and failed (logged).
struct AsyncOperation {
    bool isDone = false;
    bool failed = false;
    float progress = 0;
};
using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

enum class LoadSceneMode { Single, Additive };

// Loading a scene, in this order:
//   1. its builder runs, with the Awake and OnEnable of what it makes held back;
//   2. a builder that throws leaves nothing: what it made is destroyed without callbacks, the
//      loaded scenes and the active scene stay as they were, no notice goes out and the
//      operation (if any) ends failed;
//   3. single mode: every other loaded scene unloads (each with its unloaded notice) and the
//      new scene becomes the active one; additive mode: it becomes active only when no scene
//      was;
//   4. the held-back Awake and OnEnable run (Start follows on the next update);
//   5. the loaded notice (scene, mode) goes out; an asynchronous operation is done after it.
// Asynchronous loads and unloads, and single-mode loads asked for during a frame, run at the
// end of the frame after the deferred destroys.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;
    using LoadedListener = std::function<void(Scene&, LoadSceneMode)>;
    using UnloadedListener = std::function<void(Scene&)>;
    SceneManager() { persistent_.loaded_ = true; }

    // Scenes are builder functions registered by build index and name.
    void Register(int buildIndex, std::string name, Builder builder);
    bool IsRegistered(int buildIndex) const;

    // Builds the scene now; null when it is not registered or its builder throws. Single mode
    // unloads every other loaded scene once the builder has run; asked for during a frame
    // (from a component, routine or delayed call) it switches at the end of the frame instead,
    // so that its caller is not destroyed under itself: the scene it returns then is built
    // (isLoaded) from that point on, unless its builder throws.
    Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Builds the scene at the end of this frame; the operation is done from then on. A scene
    // that is not registered gives an operation that is done and failed at once (logged).
    AsyncOperationPtr LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Additive);
    AsyncOperationPtr LoadSceneAsync(const std::string& name,
                                     LoadSceneMode mode = LoadSceneMode::Additive);
    // Unloads at the end of this frame; null when the scene is not loaded.
    AsyncOperationPtr UnloadSceneAsync(int buildIndex);
    AsyncOperationPtr UnloadSceneAsync(Scene* scene);

    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* GetSceneByName(const std::string& name) const;
    Scene* ActiveScene() const;
    void SetActiveScene(Scene* scene);
    std::vector<Scene*> LoadedScenes() const;  // load order; the survivors' scene is not one
    // The scene that holds objects kept across scene changes.
    Scene& Persistent() { return persistent_; }
    // Every scene with objects, the survivors' scene last.
    std::vector<Scene*> AllScenes();
    // Where a new root object goes: the scene being built, else the active scene.
    Scene* CreationScene();

    // Moves a root object into another scene (used to keep objects across scene changes).
    void MoveRoot(GameObject* root, Scene& to);

    // Notices of scenes loaded (after their builder and the Awake and OnEnable of their objects)
    // and unloaded (after their objects are destroyed; the scene is no longer loaded). A
    // listener may add or remove listeners, itself included; the ids are for removing.
    int AddLoadedListener(LoadedListener listener);
    void RemoveLoadedListener(int id);
    int AddUnloadedListener(UnloadedListener listener);
    void RemoveUnloadedListener(int id);

    void ProcessPending();  // run by the frame loop at the end of the frame
    void UnloadAll();

  private:
    struct Entry {
        int buildIndex;
        std::string name;
        Builder builder;
    };
    // Entries are shared, so that a pending load and a running builder keep theirs while
    // registrations change.
    using EntryPtr = std::shared_ptr<const Entry>;
    struct Pending {
        bool load;
        EntryPtr entry;
        Scene* scene;
        LoadSceneMode mode;
        AsyncOperationPtr op;             // null for a deferred synchronous load
        std::unique_ptr<Scene> prepared;  // the scene a deferred synchronous load returned
    };
    EntryPtr FindEntry(int buildIndex) const;
    EntryPtr FindEntry(const std::string& name) const;
    // The built scene, or null when the builder threw.
    Scene* Build(EntryPtr entry, LoadSceneMode mode, std::unique_ptr<Scene> prepared = nullptr);
    Scene* LoadNowOrAtEndOfFrame(EntryPtr entry, LoadSceneMode mode);
    AsyncOperationPtr QueueLoad(EntryPtr entry, LoadSceneMode mode);
    void Unload(Scene* scene, bool notify = true);
    void DestroyRoots(Scene& scene);

    std::vector<EntryPtr> entries_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::vector<std::unique_ptr<Scene>> failed_;
    std::vector<Pending> pending_;
    Scene persistent_{"DontDestroyOnLoad", -1};
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<std::pair<int, LoadedListener>> loadedListeners_;
    std::vector<std::pair<int, UnloadedListener>> unloadedListeners_;
    int nextListenerId_ = 1;
};

}  // namespace engine
