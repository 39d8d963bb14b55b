/*
 * Checks every file name before handing the whole set on, so one bad name stops the run before
 * anything is written.
 */
#include "tools/svg-authoring/ToolOutputs.h"

#include "engine/storage/IdValidator.h"

namespace svg_authoring {

bool WriteToolOutputs(const std::vector<picture_import::OutputFile>& files,
                      const std::filesystem::path& source, bool force, std::string& error) {
    for (const auto& [path, bytes] : files) {
        const std::string name = path.filename().string();
        if (!engine::IdValidator::IsValid(name)) {
            error = "\"" + name + "\" is not a valid file name";
            return false;
        }
    }
    // The order matters: a failed CheckOutputs short-circuits, and WriteAll is not called.
    return picture_import::CheckOutputs(files, source, force, error) &&
           picture_import::WriteAll(files, error);
}

}  // namespace svg_authoring
