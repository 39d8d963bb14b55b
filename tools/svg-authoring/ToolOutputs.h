#pragma once
// How the authoring tools write: every output's file name passes the id check, no output is the
// source drawing, an existing output is replaced only when forced, and the files are written
// all or nothing, each atomically.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/picture-import/OutputFiles.h"

namespace svg_authoring {

bool WriteToolOutputs(const std::vector<picture_import::OutputFile>& files,
                      const std::filesystem::path& source, bool force, std::string& error);

}  // namespace svg_authoring
