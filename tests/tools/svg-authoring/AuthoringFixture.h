/*
 * Lets a test run a command as a plain function call on files of its own. A test writes its input
 * with Write, passes arguments to Run, and then checks the exit code, the two captured streams and
 * the files, through Read and Files. A leading "@/" in an argument or name list stands for the
 * scratch folder only in Run; the other helpers take names relative to it or full paths.
 */
#pragma once
// A scratch folder for the authoring tools' tests, with the commands run on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/testing/Harness.h"

namespace authoring_test {

namespace fs = std::filesystem;

class ToolTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetEcho(false); }

    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path p = dir_.path() / name;
        fs::create_directories(p.parent_path());
        EXPECT_TRUE(engine::WriteFileAtomic(p, text));
        return p;
    }
    std::string Read(const fs::path& p) { return engine::ReadFile(p).value_or("<missing>"); }
    fs::path Path(const std::string& name) const { return dir_.path() / name; }
    // Paths relative to the folder, sorted because directory iteration has no fixed order. A
    // folder that does not exist gives an empty list, so a check for no output holds whether or
    // not the command created it.
    std::vector<std::string> Files(const std::string& sub) const {
        std::vector<std::string> names;
        const fs::path root = dir_.path() / sub;
        if (!fs::exists(root)) return names;
        for (auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file()) names.push_back(fs::relative(e.path(), root).string());
        std::sort(names.begin(), names.end());
        return names;
    }
    template <class F>
    int Run(F command, std::vector<std::string> args) {
        // The streams hold the text of the latest run only, so a message from an earlier one
        // cannot satisfy a check.
        out_.str("");
        err_.str("");
        for (auto& a : args)
            if (a.rfind("@/", 0) == 0) a = (dir_.path() / a.substr(2)).string();
        return command(args, out_, err_);
    }

    engine::test::TempDir dir_;
    std::ostringstream out_, err_;
};

}  // namespace authoring_test
