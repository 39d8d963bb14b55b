#pragma once
// The table operations the cloud save uses, over the tables' JSON 1.0 protocol. Every answer
// reaches the main thread; errors come back as a CallResult with the service's error name.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/cloud/AttributeValue.h"
#include "services/cloud/AwsJsonClient.h"

namespace cloud {

struct QueryRequest {
    std::string table;
    std::string keyConditionExpression;
    engine::Json expressionAttributeNames = engine::Json::object();
    engine::Json expressionAttributeValues = engine::Json::object();
    std::vector<std::string> projection;  // empty: every attribute
    bool consistentRead = false;
};

class DynamoClient {
  public:
    using Done = std::function<void(const CallResult&)>;
    // The item, none when the table holds no item under the key (only when the call is ok).
    using ItemDone = std::function<void(const CallResult&, std::optional<Item>)>;
    using ItemsDone = std::function<void(const CallResult&, std::vector<Item>)>;

    DynamoClient(engine::Engine& engine, std::string endpointUrl, std::string region,
                 std::shared_ptr<CredentialSource> credentials);

    void PutItem(const std::string& table, const Item& item, double timeoutSeconds, Done done);
    void GetItem(const std::string& table, const Item& key, double timeoutSeconds, ItemDone done);
    void DeleteItem(const std::string& table, const Item& key, double timeoutSeconds, Done done);
    // Fetches every page; `pageTimeoutSeconds` limits each page's call.
    void Query(const QueryRequest& query, double pageTimeoutSeconds, ItemsDone done);
    // Puts the items in batches of 25, sending items the service left unprocessed again (a
    // few times); fails when any item could not be written.
    void BatchWriteItem(const std::string& table, std::vector<Item> items, double timeoutSeconds,
                        Done done);
    // Any other operation (tables, for tests and tools).
    void Call(const std::string& operation, engine::Json body, double timeoutSeconds, Done done);

    AwsJsonClient& transport() { return client_; }

  private:
    AwsJsonClient client_;
};

}  // namespace cloud
