#pragma once
// Converts the old progress list, which held each picture's region ids in its JSON, into
// progress records plus one fill file per picture.
#include <optional>
#include <string>

#include "data/GraphData.h"

class Migration {
  public:
    // The new list, or nullopt (nothing stored, the key not set) when the old JSON cannot be
    // read. The old text is kept under "bak_savedata" before anything is converted. The key is
    // set only once every fill file is written; until then each start converts again, taking
    // the region ids from "bak_savedata" for the pictures that still have no fill file.
    static std::optional<SavaData> PerformMigration(const std::string& json,
                                                    const std::string& migration_key);
};
