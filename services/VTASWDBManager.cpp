/*
 * Writes a dump record through `PutDumpItem`, noting the attempt and its outcome in the dump
 * context. `SetupClient` is tried on each call until a writer is in place.
 */
#include "services/VTASWDBManager.h"

#include "engine/log/Log.h"
#include "framework/CWDump.h"

void VTASWDBManager::UpdateDumpTable(const DumpTable& table) {
    const std::string line = "VTASWDBManager UpdateDumpTable";
    try {
        CWDump::AddDumpContext(line);
        if (!PutDumpItem && SetupClient) SetupClient(*this);
        std::string error = PutDumpItem ? PutDumpItem(table) : "no database client";
        CWDump::AddDumpContext(error.empty() ? line + " ok" : line + " " + error);
    } catch (const std::exception& e) {
        engine::Log::Error(line + " " + e.what());
    }
}
