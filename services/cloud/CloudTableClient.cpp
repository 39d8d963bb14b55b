/*
 * Forwards the controller's table requests to the manager component. Each call looks the component
 * up again, because it may have been destroyed since the last one, and answers with a failure at
 * once if it has. UpdateGraph alone goes past the manager's own save to the client beneath it.
 */
#include "services/cloud/CloudTableClient.h"

void ASWDBTableClient::EnsureInitialized() {
    if (auto* m = manager()) m->EnsureInitialized();
}

void ASWDBTableClient::LoadUser(const std::string& uuid, float timeoutSeconds,
                                std::function<void(LoadResult<VTDBUsers>)> done) {
    auto* m = manager();
    // The callback runs here, before LoadUser returns, so a caller must have its state ready
    // before calling.
    if (!m) return done({LoadOutcome::Failure, std::nullopt});
    m->LoadWithTimeout<VTDBUsers>(uuid, timeoutSeconds, std::move(done));
}

void ASWDBTableClient::LoadGraph(const std::string& uuid, const std::string& graphID,
                                 float timeoutSeconds,
                                 std::function<void(LoadResult<VTDBGraph>)> done) {
    auto* m = manager();
    if (!m) return done({LoadOutcome::Failure, std::nullopt});
    m->LoadGraphDataWithTimeout<VTDBGraph>(uuid, graphID, timeoutSeconds, std::move(done));
}

void ASWDBTableClient::QueryOnlyGraphIDs(
    const std::string& uuid, std::function<void(std::optional<std::vector<GraphMetadata>>)> done) {
    auto* m = manager();
    if (!m) return done(std::nullopt);
    m->QueryOnlyGraphIDs(uuid, std::move(done));
}

void ASWDBTableClient::UpdateUser(const VTDBUsers& user, std::function<void(bool)> done) {
    auto* m = manager();
    if (!m) return done(false);
    m->UpdateUser(user, std::move(done));
}

void ASWDBTableClient::UpdateGraph(const VTDBGraph& graph, std::function<void(bool)> done) {
    auto* m = manager();
    // A null client covers both a manager that is gone and one whose client has not been set up
    // yet.
    auto* client = m ? m->Client() : nullptr;
    if (!client) {
        engine::Log::Error("[AWS] 写入 Graph 失败: the cloud client is not initialised");
        return done(false);
    }
    // The component's own save calls back only on success; the controller needs to see a
    // failure too, so the sized item goes through the client here.
    VTDBGraph sized = graph;
    // Works on the copy, so the caller's record cannot change. Without an item nothing is sent and
    // the save counts as failed.
    auto item = m->SizedGraphItem(sized);
    if (!item) return done(false);
    client->PutItem(VTDBGraph::TableName, *item, m->SaveTimeout,
                    [done](const cloud::CallResult& r) {
                        if (!r.ok()) engine::Log::Error("[AWS] 写入 Graph 失败: " + r.Describe());
                        done(r.ok());
                    });
}

void ASWDBTableClient::DeleteUser(const VTDBUsers& user, std::function<void(bool)> done) {
    auto* m = manager();
    if (!m) return done(false);
    m->DeleteUser(user, std::move(done));
}
