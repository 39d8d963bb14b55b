#include "shell/TemplateSource.h"

#include "engine/ui/Templates.h"

namespace {

// Registered builders are at hand at once; a background load is seen as done by the loader's
// next check, a frame later.
class RegistrySource : public TemplateSource {
  public:
    std::string Load(const std::string& path) override {
        return engine::Templates::Get().IsRegistered(path) ? path : std::string();
    }
    TemplateRequestPtr LoadAsync(const std::string& path) override {
        auto request = std::make_shared<TemplateRequest>();
        request->asset = Load(path);
        request->isDone = true;
        request->progress = 1;
        return request;
    }
    engine::GameObject* Instantiate(const std::string& asset, engine::GameObject* parent) override {
        return engine::Templates::Get().Instantiate(asset, parent);
    }
};

}  // namespace

std::shared_ptr<TemplateSource> TemplateSource::Registry() {
    static auto source = std::make_shared<RegistrySource>();
    return source;
}
