#pragma once
// A stand-in for the cloud tables: items in maps, answers at once, or held back (`hold`) until
// the test releases or drops them; single operations can be made to fail.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "services/cloud/CloudTableClient.h"

class FakeTables : public CloudTableClient {
  public:
    std::map<std::string, VTDBUsers> users;
    std::map<std::pair<std::string, std::string>, VTDBGraph> graphs;
    bool offline = false;              // every call fails
    bool hold = false;                 // answers wait in `held`
    std::set<std::string> failGraphs;  // picture saves that fail
    bool failUserPut = false;
    std::vector<std::function<void()>> held;
    std::vector<std::string>
        calls;  // "LoadUser", "LoadGraph <id>", "PutUser", "PutGraph <id>", ...
    int initialized = 0;

    void EnsureInitialized() override { ++initialized; }
    void LoadUser(const std::string& uuid, float,
                  std::function<void(LoadResult<VTDBUsers>)> done) override {
        calls.push_back("LoadUser");
        Answer([this, uuid, done] {
            if (offline) return done({LoadOutcome::Failure, std::nullopt});
            auto it = users.find(uuid);
            if (it == users.end()) return done({LoadOutcome::NoItem, std::nullopt});
            done({LoadOutcome::Item, it->second});
        });
    }
    void LoadGraph(const std::string& uuid, const std::string& graphID, float,
                   std::function<void(LoadResult<VTDBGraph>)> done) override {
        calls.push_back("LoadGraph " + graphID);
        Answer([this, uuid, graphID, done] {
            if (offline) return done({LoadOutcome::Failure, std::nullopt});
            auto it = graphs.find({uuid, graphID});
            if (it == graphs.end()) return done({LoadOutcome::NoItem, std::nullopt});
            done({LoadOutcome::Item, it->second});
        });
    }
    void QueryOnlyGraphIDs(
        const std::string& uuid,
        std::function<void(std::optional<std::vector<GraphMetadata>>)> done) override {
        calls.push_back("QueryIDs");
        Answer([this, uuid, done] {
            if (offline) return done(std::nullopt);
            std::vector<GraphMetadata> list;
            for (auto& [key, g] : graphs)
                if (key.first == uuid && g.CompletePercent > 0)
                    list.push_back({g.GraphID, g.CompletePercent});
            done(list);
        });
    }
    void UpdateUser(const VTDBUsers& user, std::function<void(bool)> done) override {
        calls.push_back("PutUser");
        Answer([this, user, done] {
            if (offline || failUserPut) return done(false);
            users[user.UUID] = user;
            done(true);
        });
    }
    void UpdateGraph(const VTDBGraph& graph, std::function<void(bool)> done) override {
        calls.push_back("PutGraph " + graph.GraphID);
        Answer([this, graph, done] {
            if (offline || failGraphs.count(graph.GraphID)) return done(false);
            graphs[{graph.UUID, graph.GraphID}] = graph;
            done(true);
        });
    }
    void DeleteUser(const VTDBUsers& user, std::function<void(bool)> done) override {
        calls.push_back("DeleteUser");
        Answer([this, user, done] {
            if (offline) return done(false);
            users.erase(user.UUID);
            done(true);
        });
    }

    void Release() {
        auto pending = std::move(held);
        held.clear();
        for (auto& a : pending) a();
    }
    int Count(const std::string& call) const {
        int n = 0;
        for (auto& c : calls) n += c == call;
        return n;
    }

  private:
    void Answer(std::function<void()> a) {
        if (hold)
            held.push_back(std::move(a));
        else
            a();
    }
};
