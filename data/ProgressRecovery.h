#pragma once
// Getting the player's progress back when the stored list is damaged: the records of a list
// whose text no longer parses, and records rebuilt from the fill files that outlived theirs.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/GraphData.h"

class ProgressRecovery {
  public:
    // The text of every record in a progress list that does not parse as a whole, in list
    // order; nullopt when no record can be told apart.
    static std::optional<std::vector<std::string>> RecordTexts(const std::string& text);

    // A record for every fill file without one: its fill order, and its progress from the
    // picture's region count (0 when the count is unknown). Damaged files make no record. The
    // new records go to the head of the list, the most recently painted first. Returns the ids.
    static std::vector<std::string> RebuildFromFillFiles(
        SavaData& data, const std::function<int(const std::string&)>& regionCount);

    // The progress of `record` from its fill file, when the file reads and the region count is
    // known; false otherwise (the record is left as it is).
    static bool ProgressFromFillFile(GraphData& record, int regionCount);
};
