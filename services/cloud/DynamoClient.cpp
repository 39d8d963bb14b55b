/*
 * Builds the table service's JSON requests and sends them all through Call. Single-item operations
 * are one request each. Query and BatchWriteItem may take several, so their state lives in a
 * shared run object that each reply's callback keeps alive until it either sends the next request
 * or reports the end. Those callbacks also hold the client by reference, so it must outlive a run
 * in progress.
 */
#include "services/cloud/DynamoClient.h"

namespace cloud {

using engine::Json;

DynamoClient::DynamoClient(engine::Engine& engine, std::string endpointUrl, std::string region,
                           std::shared_ptr<CredentialSource> credentials)
    : client_(engine,
              ServiceEndpoint{std::move(endpointUrl), std::move(region), "dynamodb",
                              "DynamoDB_20120810", "application/x-amz-json-1.0"},
              std::move(credentials)) {}

void DynamoClient::Call(const std::string& operation, Json body, double timeoutSeconds, Done done) {
    client_.Call(operation, std::move(body), timeoutSeconds, std::move(done));
}

void DynamoClient::PutItem(const std::string& table, const Item& item, double timeoutSeconds,
                           Done done) {
    Call("PutItem", Json{{"TableName", table}, {"Item", item}}, timeoutSeconds, std::move(done));
}

void DynamoClient::GetItem(const std::string& table, const Item& key, double timeoutSeconds,
                           ItemDone done) {
    Call("GetItem", Json{{"TableName", table}, {"Key", key}}, timeoutSeconds,
         [done = std::move(done)](const CallResult& r) {
             // An ok reply without an Item means the key holds nothing. The result is passed along
             // with the empty optional, so the caller can tell that from a failed call.
             std::optional<Item> item;
             if (r.ok())
                 if (auto it = r.body.find("Item"); it != r.body.end() && it->is_object())
                     item = *it;
             done(r, std::move(item));
         });
}

void DynamoClient::DeleteItem(const std::string& table, const Item& key, double timeoutSeconds,
                              Done done) {
    Call("DeleteItem", Json{{"TableName", table}, {"Key", key}}, timeoutSeconds, std::move(done));
}

namespace {

struct QueryRun {
    Json request;
    double pageTimeout;
    std::vector<Item> items;
    DynamoClient::ItemsDone done;
};

void NextPage(DynamoClient& client, std::shared_ptr<QueryRun> run) {
    client.Call("Query", run->request, run->pageTimeout, [&client, run](const CallResult& r) {
        if (!r.ok()) {
            // Pages already gathered are dropped: a caller gets the complete list or none of it.
            run->done(r, {});
            return;
        }
        if (auto it = r.body.find("Items"); it != r.body.end() && it->is_array())
            for (auto& item : *it)
                if (item.is_object()) run->items.push_back(item);
        // The service ends a page by size, not by matches, so even a page without items can carry
        // this key. Its absence, not an empty page, marks the end.
        auto last = r.body.find("LastEvaluatedKey");
        if (last != r.body.end() && last->is_object() && !last->empty()) {
            // The same request is sent again with only the start key changed, so the next page
            // continues right after the last one.
            run->request["ExclusiveStartKey"] = *last;
            NextPage(client, run);
            return;
        }
        run->done(r, std::move(run->items));
    });
}

struct BatchRun {
    std::string table;
    std::vector<Item> items;
    size_t next = 0;
    std::vector<Json> unprocessed;
    int retries = 0;
    double timeout;
    DynamoClient::Done done;
};

// Sends one batch and calls itself from the reply until nothing is left. Leftovers go first and
// alone, before new items are taken: 60 items with no leftovers make batches of 25, 25 and 10.
void NextBatch(DynamoClient& client, std::shared_ptr<BatchRun> run) {
    Json requests = Json::array();
    if (!run->unprocessed.empty()) {
        for (auto& r : run->unprocessed) requests.push_back(r);
        run->unprocessed.clear();
    } else {
        // 25 is the most the service accepts in one batch write; a larger request would be refused
        // as a whole.
        for (size_t n = 0; n < 25 && run->next < run->items.size(); ++n)
            requests.push_back(Json{{"PutRequest", Json{{"Item", run->items[run->next++]}}}});
    }
    // Reached after the last batch, and also at once for an empty item list. No request is sent
    // then, so the ok result is made here.
    if (requests.empty()) {
        CallResult ok;
        ok.status = CallStatus::Ok;
        ok.body = Json::object();
        run->done(ok);
        return;
    }
    Json body{{"RequestItems", Json{{run->table, requests}}}};
    client.Call(
        "BatchWriteItem", std::move(body), run->timeout, [&client, run](const CallResult& r) {
            if (!r.ok()) {
                run->done(r);
                return;
            }
            if (auto u = r.body.find("UnprocessedItems"); u != r.body.end()) {
                if (auto t = u->find(run->table); t != u->end() && t->is_array())
                    for (auto& e : *t) run->unprocessed.push_back(e);
            }
            // The count covers the whole run, not one batch, and rises only when a reply has
            // leftovers. Three such replies are followed by another attempt; the fourth ends the
            // run as failed, though items from earlier batches stay written.
            if (!run->unprocessed.empty() && ++run->retries > 3) {
                CallResult failed = r;
                failed.status = CallStatus::ServiceError;
                failed.errorType = "UnprocessedItems";
                failed.message =
                    std::to_string(run->unprocessed.size()) + " items were left unprocessed";
                run->done(failed);
                return;
            }
            NextBatch(client, run);
        });
}

}  // namespace

void DynamoClient::Query(const QueryRequest& query, double pageTimeoutSeconds, ItemsDone done) {
    auto run = std::make_shared<QueryRun>();
    run->request = Json{{"TableName", query.table},
                        {"KeyConditionExpression", query.keyConditionExpression},
                        {"ConsistentRead", query.consistentRead}};
    if (!query.expressionAttributeNames.empty())
        run->request["ExpressionAttributeNames"] = query.expressionAttributeNames;
    if (!query.expressionAttributeValues.empty())
        run->request["ExpressionAttributeValues"] = query.expressionAttributeValues;
    if (!query.projection.empty()) {
        // Projected names go through placeholders, so reserved words are safe too.
        std::string projection;
        // A projection of ID and Percent becomes "#p0,#p1", with both names added beside the
        // caller's own. A caller's placeholders must therefore not have the form #p0, or they
        // would be overwritten.
        for (size_t i = 0; i < query.projection.size(); ++i) {
            std::string placeholder = "#p" + std::to_string(i);
            run->request["ExpressionAttributeNames"][placeholder] = query.projection[i];
            projection += (i ? "," : "") + placeholder;
        }
        run->request["Select"] = "SPECIFIC_ATTRIBUTES";
        run->request["ProjectionExpression"] = projection;
    }
    run->pageTimeout = pageTimeoutSeconds;
    run->done = std::move(done);
    NextPage(*this, std::move(run));
}

// The time limit applies to each request, not to the run, so a long list may take several times as
// long.
void DynamoClient::BatchWriteItem(const std::string& table, std::vector<Item> items,
                                  double timeoutSeconds, Done done) {
    auto run = std::make_shared<BatchRun>();
    run->table = table;
    run->items = std::move(items);
    run->timeout = timeoutSeconds;
    run->done = std::move(done);
    NextBatch(*this, std::move(run));
}

}  // namespace cloud
