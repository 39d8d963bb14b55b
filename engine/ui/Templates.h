#pragma once
// Object templates: builder functions registered under a resource path
// ("Prefabs/UI/Panel/TipPanel") and instantiated under a parent. A synchronous instantiation
// builds inside a construction scope, so every component exists before any Awake runs. An
// asynchronous one builds on a later frame (a few per frame); it fails, with its failure
// callback, when the path is unknown, the builder fails, the parent is gone, or it has not
// been built within its time limit (real seconds).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Engine;
class GameObject;

struct InstantiateOperation {
    bool isDone = false;
    bool failed = false;
    Ref<GameObject> result;
};
using InstantiateOperationPtr = std::shared_ptr<InstantiateOperation>;

class Templates {
  public:
    using Builder = std::function<GameObject*(GameObject* parent)>;
    explicit Templates(Engine& engine);
    ~Templates();
    Templates(const Templates&) = delete;
    Templates& operator=(const Templates&) = delete;
    static Templates& Get();

    void Register(std::string path, Builder builder);
    bool IsRegistered(const std::string& path) const;
    // Null (with a log line) for an unknown path or a failed builder.
    GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
    InstantiateOperationPtr InstantiateAsync(const std::string& path, GameObject* parent,
                                             std::function<void(GameObject*)> onDone,
                                             std::function<void()> onFailed = {},
                                             double timeLimitSeconds = 10);
    int maxBuildsPerFrame = 4;

  private:
    struct Pending {
        std::string path;
        Ref<GameObject> parent;
        bool hasParent;
        std::function<void(GameObject*)> onDone;
        std::function<void()> onFailed;
        double deadline;
        long frame;
        InstantiateOperationPtr op;
    };
    void ProcessPending();
    void Fail(Pending& p, const std::string& why);
    // Shared, so that a running builder stays alive when it registers templates (or itself).
    using BuilderPtr = std::shared_ptr<const Builder>;
    BuilderPtr Find(const std::string& path) const;

    Engine& engine_;
    int hook_ = 0;
    std::vector<std::pair<std::string, BuilderPtr>> builders_;
    std::vector<Pending> pending_;
};

}  // namespace engine
