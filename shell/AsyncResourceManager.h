#pragma once
// The panel loader: copies a template under a parent, stretched over it at a sibling index,
// at once or in the background under a time limit of game time.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "shell/TemplateSource.h"

class AsyncResourceManager {
  public:
    using Done = std::function<void(engine::GameObject*)>;

    // Seconds of game time a background load may take.
    float timeout = 5;
    // Runs the background loads' routines; none: the loads are refused with a log line.
    engine::Ref<engine::Behaviour> executor;
    std::shared_ptr<TemplateSource> source = TemplateSource::Registry();

    // The copy, active, or null when there is no such template.
    engine::GameObject* LoadSync(const std::string& resourcePath, engine::GameObject* parent,
                                 int Sibling);
    // Calls `onComplete` with the copy, or with null after an error or the time limit. An
    // empty `onComplete` is not called.
    void LoadResourceAsyncWithFullProcessAsync(const std::string& resourcePath,
                                               engine::GameObject* parent, int Sibling,
                                               Done onComplete);
    // Hands over the template itself (its path), or empty after an error or the time limit.
    void LoadResourceAsync(const std::string& resourcePath,
                           std::function<void(const std::string&)> onComplete);

  private:
    // The routines hold what they use by value: the loader may go before they end.
    static engine::Routine FullProcess(std::shared_ptr<TemplateSource> src, float limit,
                                       std::string path, engine::Ref<engine::GameObject> parent,
                                       bool hasParent, int Sibling, Done onComplete);
    static engine::Routine LoadOnly(std::shared_ptr<TemplateSource> src, float limit,
                                    std::string path,
                                    std::function<void(const std::string&)> onComplete);
    bool Start(engine::Routine routine);
};
