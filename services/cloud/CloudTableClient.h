#pragma once
// What the cloud controller asks of the tables, as one small interface, so that the sync run
// can be driven by a stand-in in tests. Every answer comes once, on the main thread, now or in
// a later frame; a save reports whether it was seen to succeed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "services/cloud/VTASWDBManager.h"

class CloudTableClient {
  public:
    virtual ~CloudTableClient() = default;

    virtual void EnsureInitialized() = 0;
    virtual void LoadUser(const std::string& uuid, float timeoutSeconds,
                          std::function<void(LoadResult<VTDBUsers>)> done) = 0;
    virtual void LoadGraph(const std::string& uuid, const std::string& graphID,
                           float timeoutSeconds,
                           std::function<void(LoadResult<VTDBGraph>)> done) = 0;
    // None on failure.
    virtual void QueryOnlyGraphIDs(
        const std::string& uuid,
        std::function<void(std::optional<std::vector<GraphMetadata>>)> done) = 0;
    virtual void UpdateUser(const VTDBUsers& user, std::function<void(bool ok)> done) = 0;
    virtual void UpdateGraph(const VTDBGraph& graph, std::function<void(bool ok)> done) = 0;
    virtual void DeleteUser(const VTDBUsers& user, std::function<void(bool ok)> done) = 0;
};

// The tables through the table client component; a client that has gone answers as a failure.
class ASWDBTableClient : public CloudTableClient {
  public:
    explicit ASWDBTableClient(VTASWDBManager* manager) : manager_(manager) {}

    void EnsureInitialized() override;
    void LoadUser(const std::string& uuid, float timeoutSeconds,
                  std::function<void(LoadResult<VTDBUsers>)> done) override;
    void LoadGraph(const std::string& uuid, const std::string& graphID, float timeoutSeconds,
                   std::function<void(LoadResult<VTDBGraph>)> done) override;
    void QueryOnlyGraphIDs(
        const std::string& uuid,
        std::function<void(std::optional<std::vector<GraphMetadata>>)> done) override;
    void UpdateUser(const VTDBUsers& user, std::function<void(bool ok)> done) override;
    void UpdateGraph(const VTDBGraph& graph, std::function<void(bool ok)> done) override;
    void DeleteUser(const VTDBUsers& user, std::function<void(bool ok)> done) override;

    VTASWDBManager* manager() const { return manager_.Get(); }

  private:
    engine::Ref<VTASWDBManager> manager_;
};
