#pragma once
// Writing a tool's outputs all or nothing: every file is staged beside its target first, and
// only when all are staged do they replace the targets, so a failure leaves what was there.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace picture_import {

using OutputFile = std::pair<std::filesystem::path, std::string>;  // target, bytes

// False with the reason in `error` when any file cannot be written; nothing is replaced then.
bool WriteAll(const std::vector<OutputFile>& files, std::string& error);

// The authoring tools' rule before writing: no output is the source drawing itself (or
// another name of it), no two outputs share a target, and an existing output is replaced only
// when `force` is set. False with the reason in `error`.
bool CheckOutputs(const std::vector<OutputFile>& files, const std::filesystem::path& source,
                  bool force, std::string& error);

}  // namespace picture_import
