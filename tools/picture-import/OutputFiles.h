#pragma once
// Writing a tool's outputs all or nothing: every file is staged beside its target first
// ("<target>.importing"), and only when all are staged do they replace the targets, so a
// failure leaves what was there. Before the renames a journal beside the first target
// ("<target>.journal") lists the set, so that a run killed between two renames is finished by
// the next run (FinishInterruptedWrite) instead of leaving a set that does not belong together.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace picture_import {

using OutputFile = std::pair<std::filesystem::path, std::string>;  // target, bytes

// False with the reason in `error` when any file cannot be written; nothing is replaced then.
bool WriteAll(const std::vector<OutputFile>& files, std::string& error);

// Run before writing `targets` (first target first, as WriteAll gets them): completes the
// renames a killed WriteAll journalled, or, without a journal, removes the stages of a run
// killed before all its files were staged.
void FinishInterruptedWrite(const std::vector<std::filesystem::path>& targets);

// Called after each rename of WriteAll; tests end the process there to play a kill.
void SetRenameHookForTests(std::function<void(const std::filesystem::path&)> hook);

// The authoring tools' rule before writing: no output is the source drawing itself (or
// another name of it), no two outputs share a target, and an existing output is replaced only
// when `force` is set. False with the reason in `error`.
bool CheckOutputs(const std::vector<OutputFile>& files, const std::filesystem::path& source,
                  bool force, std::string& error);

}  // namespace picture_import
