#pragma once
// The cloud table client. So far it carries the diagnostics dump table; the user and picture
// tables come with the cloud save.
#include <functional>
#include <string>

#include "engine/core/Engine.h"

// One diagnostics dump as the cloud stores it.
struct DumpTable {
    std::string _ID;       // device identifier + " " + date-time text
    std::string _Context;  // the dump file's content
};

class VTASWDBManager : public engine::Behaviour {
  public:
    static inline engine::Ref<VTASWDBManager> ShareInstance;

    // Puts one item into the dump table; answers the error text, empty on success. Set up on
    // first need by `SetupClient`.
    using DumpWriter = std::function<std::string(const DumpTable&)>;
    DumpWriter PutDumpItem;
    // Makes the database client; answers false when it cannot. None: no cloud configured.
    std::function<bool(VTASWDBManager&)> SetupClient;

    void Awake() override { ShareInstance = this; }
    void OnDestroy() override {
        if (ShareInstance == this) ShareInstance.Reset();
    }

    // Saves the record as one item; failures are logged, never passed on.
    void UpdateDumpTable(const DumpTable& table);
};
