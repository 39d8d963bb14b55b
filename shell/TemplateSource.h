#pragma once
// Where the panel loader finds its templates. The game's own source is the engine's template
// registry; tests hand the loader a source whose loads stall or fail.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"

// One background load: done or not, how far, and what it loaded (empty: nothing).
struct TemplateRequest {
    bool isDone = false;
    float progress = 0;
    std::string asset;  // the template's path once loaded
};
using TemplateRequestPtr = std::shared_ptr<TemplateRequest>;

class TemplateSource {
  public:
    virtual ~TemplateSource() = default;
    // The template at once, or empty when there is none.
    virtual std::string Load(const std::string& path) = 0;
    virtual TemplateRequestPtr LoadAsync(const std::string& path) = 0;
    // A copy of a loaded template under `parent`; null when it builds nothing.
    virtual engine::GameObject* Instantiate(const std::string& asset,
                                            engine::GameObject* parent) = 0;

    // The engine's template registry.
    static std::shared_ptr<TemplateSource> Registry();
};
